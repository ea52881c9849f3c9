#include "platform/storage/PrivateStorage.h"
#include "runtime/ManagerHarness.h"
#include "runtime/save/SaveFolderRules.h"
#include "runtime/save/SaveLoadGame.h"
#include "story/state/SaveFormat.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;

std::filesystem::path FreshFolder(const std::string& name)
{
    auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The managers saving to a real folder instead of the in-memory storage.
struct FolderGame {
    explicit FolderGame(const std::string& name) : Folder(FreshFolder(name)), Storage(Folder, SaveFolderRules)
    {
        auto services = PlatformServices::Get();
        services.Storage = &Storage;
        PlatformServices::Set(services);
        h.Launch();
    }
    ~FolderGame()
    {
        auto services = PlatformServices::Get();
        services.Storage = &h.Platform.Storage;
        PlatformServices::Set(services);
    }

    OsselTest::ManagerHarness h;
    std::filesystem::path Folder;
    Platform::PrivateStorage Storage;
};

// The save files go through the atomic write, and a file larger than any
// save is refused before it is read.
TEST(SaveFolderTest, ReplacesWholeFilesAndRefusesOversizedOnes)
{
    const auto folder = FreshFolder("folder-storage");
    Platform::PrivateStorage storage(folder, SaveFolderRules);
    const std::string first = {1, 2, 3};
    const std::string second = {9};
    ASSERT_TRUE(storage.WriteKeepingPrevious("/data.bin", first).ok());
    ASSERT_TRUE(storage.WriteKeepingPrevious("/data.bin", second).ok());
    const auto read = storage.Read("/data.bin");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), second);
    // The file and its previous generation; no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
    const auto backup = storage.Read("/data.bin.bak");
    ASSERT_TRUE(backup.ok()) << backup.error();
    EXPECT_EQ(backup.value(), first);

    const auto missing = storage.Read("/missing.bin");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error().empty());

    std::filesystem::resize_file(folder / "data.bin", Larkspur::MaxSaveFileBytes + 1);
    const auto oversized = storage.Read("/data.bin");
    EXPECT_FALSE(oversized.ok());
    EXPECT_NE(oversized.error().find("larger than any save"), std::string::npos) << oversized.error();
}

// A child saves the story over and over while the parent kills it at
// varying moments; whatever moment the kill lands on, the file on disk must
// read back as a whole snapshot.
TEST(SaveInterruptionTest, KillingTheProcessMidSaveNeverLeavesAnUnreadableFile)
{
    FolderGame game("kill");
    auto& h = game.h;
    auto& storage = game.Storage;
    // A longer history makes each save take longer, so kills land inside it.
    h.Skip(TimeSpan::FromHours(3));
    ASSERT_TRUE(SaveLoadGame::SaveState());

    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                SaveLoadGame::SaveState();
                SaveLoadGame::SaveUnlockedChapter();
            }
        }
        usleep(static_cast<useconds_t>(200 + round * 397 % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        auto bytes = storage.Read("/data.bin");
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        EXPECT_NO_THROW(Larkspur::DecodeUserStateData(OsselTest::Bytes(bytes.value()))) << "round " << round;
        if (auto unlock = storage.Read("/unlock.bin")) {
            EXPECT_NO_THROW(Larkspur::DecodeUnlockList(OsselTest::Bytes(unlock.value()))) << "round " << round;
        }
    }
}

// A disk that fills up: a child process may write no file larger than the
// saves already on disk (the kernel refuses the rest, as a full disk does),
// then plays on and saves. The panel must say the save failed, and the story
// file saved before must still be there, whole, with no temporary file left.
TEST(SaveInterruptionTest, FullDiskShowsThePanelAndKeepsTheLastSave)
{
    FolderGame game("full");
    auto& h = game.h;
    auto& storage = game.Storage;
    h.Skip(TimeSpan::FromMinutes(2));
    ASSERT_TRUE(SaveLoadGame::SaveState());
    ASSERT_TRUE(SaveLoadGame::SaveUnlockedChapter());
    const auto before = storage.Read("/data.bin");
    ASSERT_TRUE(before.ok()) << before.error();
    h.Skip(TimeSpan::FromHours(3));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = before.value().size() - 1;
        const rlimit full{limit, limit};
        setrlimit(RLIMIT_FSIZE, &full);
        h.Game->saveGameManager()->SaveGameState();
        const bool shown = h.Panels.IsPanelOpen("SaveError");
        h.Frames(5);
        _exit(shown && h.Panels.SaveError.Reason == SaveLoadGame::BothFailedText ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the panel did not report the failed save";
    const auto after = storage.Read("/data.bin");
    ASSERT_TRUE(after.ok()) << after.error();
    EXPECT_EQ(after.value(), before.value());
    EXPECT_NO_THROW(Larkspur::DecodeUserStateData(OsselTest::Bytes(after.value())));
    for (const auto& entry : std::filesystem::directory_iterator(game.Folder)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST(SaveInterruptionTest, SaveFolderRefusesNamesOutsideTheFolder)
{
    const auto folder = FreshFolder("names");
    Platform::PrivateStorage storage(folder, SaveFolderRules);
    const std::string bytes{1, 2, 3};
    for (const char* name : {"/../escape.bin", "/a/b.bin", "/", "/.."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(storage.WriteKeepingPrevious(name, bytes).ok());
        EXPECT_FALSE(storage.Exists(name));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.bin"));
    EXPECT_TRUE(storage.WriteKeepingPrevious("/data.bin", bytes).ok());
    EXPECT_TRUE(std::filesystem::exists(folder / "data.bin"));
    EXPECT_TRUE(storage.Rename("/data.bin", "/data.bin.damaged-1").ok());
    EXPECT_FALSE(storage.Exists("/data.bin"));
    EXPECT_TRUE(storage.Delete("/data.bin.damaged-1").ok());
}

} // namespace
} // namespace Ossel
