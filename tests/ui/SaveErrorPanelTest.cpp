/*
 * Makes storage writes fail in chosen ways and checks both sides of the result: what the save
 * error panel tells the player and what is left in storage. SaveGameState tries once and opens the
 * panel on failure; later frames carry the retries, so a test has to run frames before it looks at
 * the outcome. The story file is written before the unlock list, and each has its own final text.
 * Some tests swap the storage service and must put the harness's own back before they end.
 */
#include "ui/PanelHarness.h"

#include "common/LogCapture.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "story/state/SaveFormat.h"
#include "ui/SaveErrorPanel.h"
#include "ui/UIMaster.h"

#include "platform/storage/PrivateStorage.h"
#include "runtime/game/GameMaster.h"
#include "runtime/save/SaveFolderRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
using OsselTest::PanelHarness;

const std::string kContent = std::string(OSSEL_SOURCE_DIR) + "/content";

// The panel is built from the template the game ships.
class SaveErrorPanelTest : public ::testing::Test {
protected:
    SaveErrorPanelTest() : Assets(kContent), Library(kContent, &Assets) {}

    void SetUp() override
    {
        // The template is made anew from the library on each request; a failed load becomes null,
        // which the harness passes on as a missing panel.
        h.Templates["UI/SaveError"] = [this](Platform::World& world) -> Platform::GameObject* {
            auto made = Library.Instantiate("UI/SaveError", world, nullptr);
            return made.ok() ? made.value() : nullptr;
        };
        h.Launch();
        h.Frames(60);
    }

    // Reads a label by its path inside the panel. A missing panel, child or text component gives a
    // marker string with the path in it, so a wrong path shows up as a readable mismatch and not
    // as a crash.
    std::string Text(const char* path)
    {
        auto* panel = h.Panels().GetUI("SaveError");
        auto* child = panel != nullptr ? panel->Object().Find(path) : nullptr;
        auto* text = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + std::string(path) + ">";
    }

    // Must stay ahead of Library: members are built in declaration order, and Library is given a
    // pointer to this one.
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;

    SaveLoadGame& Saves() { return *SaveLoadGame::Current(); }

    // Declared last so that it is destroyed first, while the library its template function uses
    // still exists.
    PanelHarness h;
};

TEST_F(SaveErrorPanelTest, StoryFileFailsOnceThenTheRetryRecovers)
{
    // Fails just the first write, that of the story file. The retry one frame later then writes
    // both files.
    h.Platform.Storage.FailWrites = 1;
    Saves().SaveGameState();
    ASSERT_TRUE(h.Panels().IsUIOpen("SaveError"));
    EXPECT_EQ(Text("FailureHeading"), "Could not Save Game.");
    EXPECT_EQ(Text("BackButton/Text"), "Back");
    EXPECT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    h.Frames(1);
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    EXPECT_TRUE(h.Platform.Storage.Exists("/unlock.bin"));
    EXPECT_EQ(Text("Reason"), SaveLoadGame::RecoveredText);
    EXPECT_FALSE(Saves().RetryRunning());
}

TEST_F(SaveErrorPanelTest, FullDiskKeepsTheLastGoodSaveAndSaysSo)
{
    Saves().SaveGameState();
    // A copy of the bytes, taken before the failing save, to compare with what storage holds
    // afterwards.
    const auto good = h.Platform.Storage.Files.at("/data.bin");
    h.Skip(TimeSpan::FromMinutes(5));

    LogCapture log;
    h.Platform.Storage.FailWrites = 4;
    Saves().SaveGameState();
    h.Frames(5);
    // One write from the good save, then the failed first try and its three retries.
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/data.bin"], 1 + 4);
    EXPECT_TRUE(log.ContainsFragment("SAVE STATE FAILED COMPLETELY :V"));
    EXPECT_TRUE(log.ContainsFragment("SAVE COMPLETELY FAILED PLEASE CONTACT SUPPORT"));
    EXPECT_EQ(Text("Reason"), SaveLoadGame::BothFailedText);
    // The unlocked chapters were not attempted and the old story file stands.
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/unlock.bin"], 1);
    EXPECT_EQ(h.Platform.Storage.Files.at("/data.bin"), good);
    // Equal bytes prove that nothing was written; decoding proves that what stayed is a readable
    // save.
    EXPECT_NO_THROW(Larkspur::DecodeUserStateData(h.Platform.Storage.Files.at("/data.bin")));
}

TEST_F(SaveErrorPanelTest, ReadOnlyStorageShowsThePanelAndLosesNothingSaved)
{
    Saves().SaveGameState();
    // Copies the whole file map, so the later comparison also notices a file that was added or
    // removed.
    const auto saved = h.Platform.Storage.Files;
    h.Platform.Storage.ReadOnly = true;
    LogCapture log;
    Saves().SaveGameState();
    EXPECT_TRUE(h.Panels().IsUIOpen("SaveError"));
    h.Frames(5);
    EXPECT_EQ(Text("Reason"), SaveLoadGame::BothFailedText);
    EXPECT_EQ(h.Platform.Storage.Files, saved);
    EXPECT_TRUE(log.ContainsFragment("State save failed: Read-only file system"));
    // Once writable again, the next guarded save goes through without retry.
    h.Platform.Storage.ReadOnly = false;
    Saves().SaveGameState();
    EXPECT_FALSE(Saves().RetryRunning());
}

TEST_F(SaveErrorPanelTest, UnlockListFailingFourTimesEndsAfterThreeRetries)
{
    // Refuses just the unlock list and counts the attempts; other names go to the normal memory
    // storage. This way the story file succeeds while the unlock list runs out of retries.
    struct Flaky : Platform::MemoryStorage {
        Platform::Status Write(std::string_view name, std::string_view bytes,
                               Platform::Durability durability) const override
        {
            if (name == "/unlock.bin") {
                ++WriteAttempts[std::string(name)];
                return Platform::Error{"No space left on device"};
            }
            return MemoryStorage::Write(name, bytes, durability);
        }
    } flaky;
    auto services = PlatformServices::Get();
    services.Storage = &flaky;
    PlatformServices::Set(services);
    LogCapture log;
    Saves().SaveGameState();
    h.Frames(5);
    // The first try plus three retries.
    EXPECT_EQ(flaky.WriteAttempts["/unlock.bin"], 4);
    EXPECT_EQ(Text("Reason"), SaveLoadGame::UnlockFailedText);
    EXPECT_TRUE(log.ContainsFragment("ULOCKED CHAPTER SAVE FAILED COMPLETELY :V"));
    EXPECT_TRUE(flaky.Exists("/data.bin"));
    // flaky lives on this test's stack, so the services must stop pointing to it before the
    // fixture is torn down.
    services.Storage = &h.Platform.Storage;
    PlatformServices::Set(services);
}

TEST_F(SaveErrorPanelTest, TextsFollowTheDisplayLanguage)
{
    struct Case {
        SystemLanguage Language;
        std::string Heading;
        std::string Back;
    };
    const std::vector<Case> cases = {
        {SystemLanguage::English, "Could not Save Game.", "Back"},
        {SystemLanguage::French, "Impossible de sauvegarder la partie.", "Retour"},
        {SystemLanguage::German, "Spiel konnte nicht gespeichert werden.", "Zurück"},
        {SystemLanguage::Japanese, "セーブできませんでした", "戻る"},
        {SystemLanguage::ChineseSimplified, "无法存档", "返回"},
        {SystemLanguage::ChineseTraditional, "無法存檔", "返回"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Language));
        LanguageMaster::Instance()->Language = c.Language;
        // The language is set before the panel is shown, and the panel is hidden at the end of
        // each round, so the next ShowUI opens it again with the new language.
        h.Panels().ShowUI("SaveError");
        EXPECT_EQ(Text("FailureHeading"), c.Heading);
        EXPECT_EQ(Text("BackButton/Text"), c.Back);
        // Compared with the panel's own table, so this checks that the right language's entry is
        // shown, not its wording.
        EXPECT_EQ(Text("Description"), SaveErrorPanel::TextsFor(c.Language).Description);
        h.Panels().HideUI("SaveError");
    }
}

// A storage folder that cannot be made (a file stands where it should be)
// is reported at start, before anything is played.
TEST_F(SaveErrorPanelTest, AStorageFolderThatCannotBeMadeIsReportedAtStart)
{
    const auto blocker = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "folder-blocked";
    std::filesystem::create_directories(blocker.parent_path());
    // Removes what an earlier run left, so the path is free for the plain file.
    std::filesystem::remove_all(blocker);
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // storage is made on a folder beneath it.
    std::ofstream(blocker) << "a file, not a folder";
    Platform::PrivateStorage storage(blocker / "Ossel", SaveFolderRules);
    auto services = PlatformServices::Get();
    services.Storage = &storage;
    PlatformServices::Set(services);
    LogCapture log;
    // Hidden first, so that finding the panel open below can only come from the start of the game.
    h.Panels().HideUI("SaveError");
    GameMaster game;
    game.Create();
    EXPECT_TRUE(h.Panels().IsUIOpen("SaveError"));
    EXPECT_NE(Text("Reason").find(SaveLoadGame::NoFolderText), std::string::npos) << Text("Reason");
    // The message has to name the folder, so the player can tell which path is blocked.
    EXPECT_NE(Text("Reason").find((blocker / "Ossel").string()), std::string::npos) << Text("Reason");
    // The harness's storage goes back in before the local one is destroyed.
    services.Storage = &h.Platform.Storage;
    PlatformServices::Set(services);
}

TEST_F(SaveErrorPanelTest, BackHidesThePanelButNotTheRetry)
{
    // Two failures cover the first try and the first retry, so the retry is still pending when
    // Back is pressed; the second retry succeeds within the three frames.
    h.Platform.Storage.FailWrites = 2;
    Saves().SaveGameState();
    auto* back = h.Panels().GetUI("SaveError")->Object().Find("BackButton")->GetComponent<Platform::Button>();
    back->OnClick().Emit();
    EXPECT_FALSE(h.Panels().IsUIOpen("SaveError"));
    EXPECT_TRUE(Saves().RetryRunning());
    h.Frames(3);
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
}

} // namespace
} // namespace Ossel
