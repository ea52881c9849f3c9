/*
 * Checks that snapshots and unlock lists read back as they were written and that damaged bytes are
 * refused with SaveFileError. Most tests encode the sample snapshot, alter or shorten the bytes
 * and decode them again. The last four bytes are a CRC-32 of everything before them, so a test
 * aiming at a fault inside the payload has to recompute it after the edit, or the checksum would
 * be wrong as well.
 */
#include "story/state/SaveFormat.h"
#include "story/state/Crc32.h"
#include "story/state/SaveFileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

using namespace Larkspur;

namespace {

// Collects the awkward values in one snapshot: a missing answer, a negative counter, a non-ASCII
// chapter id, flags of both values, and an anchor that is the same object as the first progress.
UserStateData SampleSnapshot()
{
    UserStateData data;
    auto first = std::make_shared<Progress>(Progress{DateTime::FromTicks(1000), "1", 1});
    data.Progression = {first, std::make_shared<Progress>(Progress{DateTime::GameEpoch(), "Ünïcode 章", std::nullopt})};
    data.AnchorProgress = first;
    data.States = {{"5", 2}, {"7", -1}};
    data.Endings = {{"1", true}};
    data.CGs = {{"3", true}, {"12", true}};
    data.Intimacies = {{Character::Brannoc, 0}, {Character::Sillo, 4}};
    data.GlobalVariables = {{"1", false}, {"Name", true}};
    return data;
}

// Compares what the progress pointers point at, so callers must check separately whether the
// anchor is shared. The ASSERT leaves this helper alone; the calling test goes on.
void ExpectSameSnapshot(const UserStateData& a, const UserStateData& b)
{
    ASSERT_EQ(a.Progression.size(), b.Progression.size());
    for (std::size_t i = 0; i < a.Progression.size(); ++i) EXPECT_EQ(*a.Progression[i], *b.Progression[i]);
    EXPECT_EQ(*a.AnchorProgress, *b.AnchorProgress);
    EXPECT_EQ(a.States, b.States);
    EXPECT_EQ(a.Endings, b.Endings);
    EXPECT_EQ(a.CGs, b.CGs);
    EXPECT_EQ(a.Intimacies, b.Intimacies);
    EXPECT_EQ(a.GlobalVariables, b.GlobalVariables);
}

// Re-seals a payload edit so only the intended fault remains.
void FixChecksum(std::vector<std::uint8_t>& bytes)
{
    // Covers all but the last four bytes, then stores the result there low byte first: 0xCBF43926
    // would be written as 26 39 F4 CB. The buffer must hold at least those four bytes.
    const std::uint32_t crc = Crc32(std::span(bytes).first(bytes.size() - 4));
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
}

} // namespace

TEST(SaveFormat, SnapshotRoundTripKeepsEveryFieldAndAnchorIdentity)
{
    const UserStateData data = SampleSnapshot();
    const auto bytes = EncodeUserStateData(data);
    const UserStateData back = DecodeUserStateData(bytes);
    ExpectSameSnapshot(data, back);
    // Equal contents would not be enough: the decoder has to hand back one shared object, or an
    // answer recorded in the first progress would not reach the anchor.
    EXPECT_EQ(back.AnchorProgress, back.Progression.front());
    // Encoding the decoded data again must give the same bytes, so encoding may not depend on
    // anything outside the data.
    EXPECT_EQ(EncodeUserStateData(back), bytes);
}

TEST(SaveFormat, SeparateAnchorRoundTrips)
{
    UserStateData data = SampleSnapshot();
    // Same time and chapter as the first progress but without its answer 1, so the two may not be
    // merged on reading.
    data.AnchorProgress = std::make_shared<Progress>(Progress{DateTime::FromTicks(1000), "1", std::nullopt});
    const UserStateData back = DecodeUserStateData(EncodeUserStateData(data));
    ExpectSameSnapshot(data, back);
    EXPECT_NE(back.AnchorProgress, back.Progression.front());
}

TEST(SaveFormat, Crc32MatchesKnownValue)
{
    // The usual check input for CRC-32, whose standard result is the constant compared here.
    const std::string_view text = "123456789";
    EXPECT_EQ(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())), 0xCBF43926U);
}

TEST(SaveFormat, EveryTruncationIsRefused)
{
    const auto bytes = EncodeUserStateData(SampleSnapshot());
    // Runs from the empty input up to one byte short of the whole.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(DecodeUserStateData(std::span(bytes).first(n)), SaveFileError) << "length " << n;
}

TEST(SaveFormat, EverySingleBitFlipIsRefused)
{
    const auto bytes = EncodeUserStateData(SampleSnapshot());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto damaged = bytes;
        // Flips bit 4 of one byte in a fresh copy, so header, payload and the checksum's own bytes
        // are each hit in turn.
        damaged[i] ^= 0x10;
        EXPECT_THROW(DecodeUserStateData(damaged), SaveFileError) << "byte " << i;
    }
}

TEST(SaveFormat, StructuralFaultsAreRefusedWithTheirReason)
{
    const auto good = EncodeUserStateData(SampleSnapshot());
    // Damage edits a copy of the good bytes, and Reason must occur in the error's message. The
    // first three cases leave the checksum stale and still expect their own reason, so those
    // faults have to win over a checksum mismatch.
    struct Case {
        const char* Name;
        std::function<void(std::vector<std::uint8_t>&)> Damage;
        const char* Reason;
    };
    const std::vector<Case> cases = {
        {"other version", [](auto& b) { b[4] = 2; }, "format version 2"},
        {"other kind", [](auto& b) { b[3] = 'U'; }, "not of this kind"},
        {"trailing byte", [](auto& b) { b.push_back(0); }, "trailing"},
        {"huge progression count",
         [](auto& b) {
             // Anchor flag at payload offset 0, progression count right after it.
             std::memset(&b[10 + 1], 0xFF, 4);
             // The count now reads 0xFFFFFFFF, more entries than the remaining bytes could hold;
             // it has to be refused as a count.
             FixChecksum(b);
         },
         "more progression"},
        {"unordered keys",
         [](auto& b) {
             // Swap the one-letter flag keys "5" and "7" so they are out of order.
             const std::vector<std::uint8_t> five = {1, 0, 0, 0, '5'};
             const std::vector<std::uint8_t> seven = {1, 0, 0, 0, '7'};
             auto at5 = std::search(b.begin(), b.end(), five.begin(), five.end());
             auto at7 = std::search(b.begin(), b.end(), seven.begin(), seven.end());
             ASSERT_NE(at5, b.end());
             ASSERT_NE(at7, b.end());
             // Exchanging the two characters leaves lengths and values as they were, so the order
             // of the keys is the fault.
             std::swap(at5[4], at7[4]);
             FixChecksum(b);
         },
         "unordered keys"},
        {"time before the calendar",
         [](auto& b) {
             // First progress time: after the anchor flag and the progression count.
             b[10 + 1 + 4 + 7] = 0x80;
             // The byte just set, at offset 22, is the top byte of the eight-byte time; 0x80 there
             // sets the sign bit, which makes the tick count negative.
             FixChecksum(b);
         },
         "outside the calendar"},
        {"invalid flag byte",
         [](auto& b) {
             // Offset 10 is the anchor flag, the first payload byte, and 7 is neither of the two
             // values a flag may have.
             b[10] = 7;
             FixChecksum(b);
         },
         "invalid flag"},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        c.Damage(bytes);
        try {
            DecodeUserStateData(bytes);
            // Reached when decoding returned normally. An exception of another type is not caught
            // below and fails the test by itself.
            ADD_FAILURE() << c.Name << " was accepted";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << c.Name << ": " << e.what();
        }
    }
}

TEST(SaveFormat, SnapshotsItCouldNotReadBackAreNotWritten)
{
    UserStateData empty = SampleSnapshot();
    empty.Progression.clear();
    // The encoder refuses an empty progression up front, as a caller's mistake and not as a
    // SaveFileError.
    EXPECT_THROW(EncodeUserStateData(empty), std::invalid_argument);
    // A time before the calendar cannot be made any more: it saturates to its first tick,
    // which the reader takes back.
    UserStateData early = SampleSnapshot();
    early.Progression.back()->InitTime = DateTime::FromTicks(-1);
    EXPECT_EQ(early.Progression.back()->InitTime, DateTime::MinValue());
    EXPECT_EQ(DecodeUserStateData(EncodeUserStateData(early)).Progression.back()->InitTime, DateTime::MinValue());
}

TEST(SaveFormat, UnlockListRoundTripsAndRejectsSnapshotBytes)
{
    // The empty id at the end must survive as an entry of its own, and the order must be kept.
    const std::vector<std::string> ids = {"1", "120", "3030", ""};
    EXPECT_EQ(DecodeUnlockList(EncodeUnlockList(ids)), ids);
    EXPECT_TRUE(DecodeUnlockList(EncodeUnlockList({})).empty());
    // Both formats share the file family but not the kind, so intact bytes of one must not be read
    // as the other.
    EXPECT_THROW(DecodeUnlockList(EncodeUserStateData(SampleSnapshot())), SaveFileError);
    auto bytes = EncodeUnlockList(ids);
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(DecodeUnlockList(std::span(bytes).first(n)), SaveFileError);
}
