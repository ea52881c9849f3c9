#pragma once

// RecordSearch: the exact (case-sensitive) search of the message history,
// a Knuth-Morris-Pratt scan with the next-value failure table. Texts are
// UTF-8 and every index is a byte offset: a valid UTF-8 pattern can only
// match on character boundaries, so CJK text needs no decoding.

#include "screens/chat/cells/DetailedMessage.h"
#include "story/state/Message.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ossel {

namespace RecordSearch {

// The colour tags around a match: blue in received bubbles, dark grey in the
// player's; together they are always this long, for every message type.
inline constexpr std::size_t TagLength = 25;
inline constexpr std::string_view ReceivedOpenTag = "<color=#5EA7EAFF>";
inline constexpr std::string_view SentOpenTag = "<color=#4D4D4DFF>";
inline constexpr std::string_view CloseTag = "</color>";

// The failure table of `pattern` (next[0] = -1).
std::vector<int> GetNextVal(std::string_view pattern);
// Start offsets of the non-overlapping occurrences, left to right.
std::vector<std::size_t> KmpIndexesOf(std::string_view text, std::string_view pattern);
// The first start offset, or -1.
long long KmpIndexOf(std::string_view text, std::string_view pattern);

// Every message with at least one occurrence, in order, with its index and
// its text tagged around each occurrence.
std::vector<DetailedMessage> ExactSearch(std::string_view pattern, const std::vector<Larkspur::Message>& messages);

// The text without the colour tags the search put in.
std::string RemoveTags(std::string text);

} // namespace RecordSearch

} // namespace Ossel
