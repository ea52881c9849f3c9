#include "runtime/ManagerHarness.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/save/SaveNotice.h"

#include "platform/prefs/Preferences.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/save/SaveFolderRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One way a file gets damaged: its old bytes in, the damaged bytes out.
struct Attack {
    const char* Name;
    std::function<std::string(const std::string& file, std::string bytes)> Damage;
};

const Attack kAttacks[] = {
    {"FlippedBit",
     [](const std::string& file, std::string bytes) {
         // The JSON files carry no checksum, so the flip is one that breaks
         // their syntax; the save files' checksum catches a flip anywhere.
         const std::size_t at = file.ends_with(".json") ? 0 : bytes.size() / 2;
         bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
         return bytes;
     }},
    {"Truncated", [](const std::string&, std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"Empty", [](const std::string&, std::string) { return std::string(); }},
    {"ForgedFields",
     [](const std::string& file, std::string bytes) -> std::string {
         if (file == "prefs.json") {
             return R"({"version": 1, "valuez": {"CG_3": 0}})";
         }
         if (file == "achievements.json") {
             return R"("all of them")";
         }
         bytes[0] = 'X';
         return bytes;
     }},
    {"WrongTypes",
     [](const std::string& file, std::string) -> std::string {
         if (file == "prefs.json") {
             return R"({"version": 1, "values": [1, 2, 3]})";
         }
         if (file == "achievements.json") {
             return R"([100, 100])";
         }
         // Another file's content where a save belongs.
         return R"({"version": 1, "values": {"CG_3": 1}})";
     }},
};

const char* const kFiles[] = {"data.bin", "unlock.bin", "prefs.json", "achievements.json"};

using Case = std::tuple<const char*, Attack>;

class DamagedFilesTest : public ::testing::TestWithParam<Case> {
protected:
    DamagedFilesTest() : Folder(Fresh()), Storage(Folder, SaveFolderRules), Files(Folder) {}

    static fs::path Fresh()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fs::path folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "damaged" / info->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }

    void SetUp() override
    {
        auto services = PlatformServices::Get();
        services.Storage = &Storage;
        PlatformServices::Set(services);
        h.Launch();
        // Two generations of everything a player earns: the second one is
        // the newest, the first is kept beside it.
        Platform::Preferences prefs(Files);
        Platform::LocalGameServices achievements(Files);
        for (int generation = 1; generation <= 2; ++generation) {
            h.Skip(TimeSpan::FromMinutes(20));
            h.Driver().State()->Data().States["generation"] = generation;
            h.Driver().UnlockChapters.push_back(std::to_string(generation + 1));
            ASSERT_TRUE(SaveLoadGame::SaveState());
            ASSERT_TRUE(SaveLoadGame::SaveUnlockedChapter());
            prefs.SetInt(generation == 1 ? "CG_3" : "CG_83", 1);
            prefs.SetInt("bonusMenus", 1);
            ASSERT_TRUE(prefs.Save().ok());
            achievements.ReportProgress("AC" + std::to_string(generation), 100.0, nullptr);
        }
    }

    void TearDown() override
    {
        auto services = PlatformServices::Get();
        services.Storage = &h.Platform.Storage;
        PlatformServices::Set(services);
    }

    // The notice of the start that found `file` damaged.
    void ExpectTold(const Platform::DamagedFile& damage, const std::string& file)
    {
        EXPECT_EQ(damage.Name, file);
        EXPECT_TRUE(damage.Restored) << damage.Reason;
        ASSERT_FALSE(damage.KeptAs.empty());
        EXPECT_TRUE(fs::exists(damage.KeptAs)) << damage.KeptAs;
        EXPECT_EQ(ReadAll(damage.KeptAs), Damaged) << "the damaged file is kept as it was, for a bug report";
    }

    fs::path Folder;
    Platform::PrivateStorage Storage;
    Platform::PrivateStorage Files;
    OsselTest::ManagerHarness h;
    std::string Damaged;
};

// Whatever the damage to the newest generation of a file, the start falls
// back to the one before (the quit saved the story files once more, so for
// them that one holds everything; the settings and achievements lose at
// most the last generation's news), keeps the damaged file and tells the
// player.
TEST_P(DamagedFilesTest, TheGenerationBeforeIsRestoredAndThePlayerTold)
{
    const auto& [file, attack] = GetParam();
    const std::string name = file;
    // The game quits (saving) before the damage, which then waits for the next start.
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationQuit();
    h.Game.reset();
    GameMaster::RelaunchManagers();
    const fs::path path = Folder / file;
    Damaged = attack.Damage(file, ReadAll(path));
    ASSERT_NE(Damaged, ReadAll(path));
    WriteAll(path, Damaged);

    if (name == "prefs.json") {
        const Platform::Preferences prefs(Files);
        EXPECT_EQ(prefs.GetInt("CG_3", 0), 1) << "an album picture was lost";
        EXPECT_EQ(prefs.GetInt("bonusMenus", 0), 1) << "the bonus menus were lost";
        ASSERT_TRUE(prefs.LoadDamage());
        ExpectTold(*prefs.LoadDamage(), name);
        return;
    }
    if (name == "achievements.json") {
        Platform::LocalGameServices achievements(Files);
        ASSERT_TRUE(achievements.LoadDamage());
        ExpectTold(*achievements.LoadDamage(), name);
        std::vector<Platform::AchievementProgress> kept;
        achievements.LoadAchievements([&kept](const auto& list) { kept = list; });
        const auto earned = std::find_if(kept.begin(), kept.end(), [](const auto& a) { return a.id == "AC1"; });
        ASSERT_NE(earned, kept.end()) << "an achievement was lost";
        EXPECT_EQ(earned->percent, 100.0);
        return;
    }
    h.Launch();
    const auto* notice = std::any_cast<SaveNotice>(&h.Panels.Params["StorageNotice"]);
    ASSERT_NE(notice, nullptr) << "the player was not told";
    ASSERT_EQ(notice->Files.size(), 1u);
    ExpectTold(notice->Files.front(), name);
    if (name == "data.bin") {
        EXPECT_EQ(h.Driver().State()->Data().States["generation"], 2) << "the story did not continue from its backup";
    } else {
        EXPECT_EQ(h.Driver().UnlockChapters, (std::vector<std::string>{"1", "2", "3"}));
    }
    // Restored in place: the next start reads it without a word.
    h.Panels.Params.clear();
    h.Relaunch();
    EXPECT_EQ(h.Panels.Params.count("StorageNotice"), 0u);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string file = std::get<0>(info.param);
    std::erase(file, '.');
    return file + "_" + std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Attacks, DamagedFilesTest,
                         ::testing::Combine(::testing::ValuesIn(kFiles), ::testing::ValuesIn(kAttacks)), CaseName);

} // namespace
} // namespace Ossel
