#include "ui/PanelHarness.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "common/LogCapture.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "story/state/SaveFormat.h"
#include "ui/SaveErrorPanel.h"
#include "ui/UIMaster.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
using OsselTest::PanelHarness;

// The save-error template: the four texts and the back button.
Platform::GameObject* SaveErrorTemplate(Platform::World& world)
{
    auto& root = world.CreateObject("SaveError");
    for (const char* name : {"FailureHeading", "Description", "Reason"}) {
        world.CreateObject(name, &root).AddComponent<Platform::Text>();
    }
    auto& back = world.CreateObject("BackButton", &root);
    back.AddComponent<Platform::Button>();
    world.CreateObject("Text", &back).AddComponent<Platform::Text>();
    return &root;
}

class SaveErrorPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.Templates["UI/SaveError"] = SaveErrorTemplate;
        h.Launch();
        h.Frames(60);
    }

    std::string Text(const char* path)
    {
        auto* panel = h.Panels().GetUI("SaveError");
        return panel->Object().Find(path)->GetComponent<Platform::Text>()->GetText();
    }

    SaveLoadGame& Saves() { return *SaveLoadGame::instance; }

    PanelHarness h;
};

TEST_F(SaveErrorPanelTest, StoryFileFailsOnceThenTheRetryRecovers)
{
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
    const auto good = h.Platform.Storage.Files.at("/data.bin");
    h.Skip(TimeSpan::FromMinutes(5));

    LogCapture log;
    h.Platform.Storage.FailWrites = 4;
    Saves().SaveGameState();
    h.Frames(5);
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/data.bin"], 1 + 4);
    EXPECT_TRUE(log.ContainsFragment("SAVE STATE FAILED COMPLETELY :V"));
    EXPECT_TRUE(log.ContainsFragment("SAVE COMPLETELY FAILED PLEASE CONTACT SUPPORT"));
    EXPECT_EQ(Text("Reason"), SaveLoadGame::BothFailedText);
    // The unlocked chapters were not attempted and the old story file stands.
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/unlock.bin"], 1);
    EXPECT_EQ(h.Platform.Storage.Files.at("/data.bin"), good);
    EXPECT_NO_THROW(Larkspur::DecodeUserStateData(h.Platform.Storage.Files.at("/data.bin")));
}

TEST_F(SaveErrorPanelTest, ReadOnlyStorageShowsThePanelAndLosesNothingSaved)
{
    Saves().SaveGameState();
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
    struct Flaky : OsselTest::MemoryStorage {
        Ossel::StorageResult Write(const std::string& name, std::span<const std::uint8_t> bytes) override
        {
            if (name == "/unlock.bin") {
                ++WriteAttempts[name];
                return {"No space left on device"};
            }
            return MemoryStorage::Write(name, bytes);
        }
    } flaky;
    auto services = PlatformServices::Get();
    services.Storage = &flaky;
    PlatformServices::Set(services);
    LogCapture log;
    Saves().SaveGameState();
    h.Frames(5);
    EXPECT_EQ(flaky.WriteAttempts["/unlock.bin"], 4);
    EXPECT_EQ(Text("Reason"), SaveLoadGame::UnlockFailedText);
    EXPECT_TRUE(log.ContainsFragment("ULOCKED CHAPTER SAVE FAILED COMPLETELY :V"));
    EXPECT_TRUE(flaky.Exists("/data.bin"));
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
        {SystemLanguage::French, "Could not Save Game.", "Back"},
        {SystemLanguage::ChineseSimplified, "无法存档", "返回"},
        {SystemLanguage::ChineseTraditional, "無法存檔", "返回"},
        {SystemLanguage::Japanese, "Could not Save Game.", "Back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Language));
        LanguageMaster::Instance()->Language = c.Language;
        h.Panels().ShowUI("SaveError");
        EXPECT_EQ(Text("FailureHeading"), c.Heading);
        EXPECT_EQ(Text("BackButton/Text"), c.Back);
    }
}

TEST_F(SaveErrorPanelTest, BackHidesThePanelButNotTheRetry)
{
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
