// The game itself, played from a script into the chat and through the
// settings sheet and the help: music off, no links to pages this build does
// not have, the help guide scrolled to its rescue buttons, a restart declined
// and then confirmed; the language panel marks the language in use, before
// and after a switch. Screenshots land in the build folder
// (test-storage/settings-play, language-play) for review.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Compares each element of a JSON array with the name, so it needs an exact and complete panel
// name.
bool Holds(const nlohmann::json& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(SettingsPlay, MusicOffThenARestartAskedForDeclinedAndConfirmed)
{
    const auto prepared = PrepareScript(std::string(OSSEL_SOURCE_DIR) + "/tests/screens-settings/settings-play.json",
                                        std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "settings-play");
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    // Line i reports step i of the script, counted from 0, with one extra line at the end. The
    // fixed indices below depend on this, so a step added to or removed from the script shifts
    // them.
    ASSERT_EQ(play.Lines.size(), prepared.Script["steps"].size() + 1);
    for (const auto& line : play.Lines) {
        EXPECT_FALSE(line.contains("error")) << line.dump();
    }

    const auto& musicOff = play.Lines[9];
    EXPECT_EQ(musicOff["prefs"]["music"], 0);
    EXPECT_EQ(musicOff["objects"]["SettingsPanel/MusicButton/Text"]["text"], "Music (OFF)");
    // This build links to no store or maker's page: the sheet and the guide show none.
    for (const auto& [line, path] :
         {std::pair{&musicOff, "SettingsPanel/RateButton"}, std::pair{&musicOff, "SettingsPanel/Social"},
          std::pair{&play.Lines[18], "HelpPanel/Scroll View/Viewport/Content/RateGameButton"}}) {
        const auto& object = (*line)["objects"][path];
        // An object reported as null counts as not shown, just like one that is there but
        // inactive.
        EXPECT_TRUE(object.is_null() || object["active"] == false) << path << ": " << object.dump();
    }

    const auto& asked = play.Lines[18];
    EXPECT_TRUE(Holds(asked["panels_open"], "ConfirmationPanel"));
    EXPECT_EQ(asked["objects"]["ConfirmationPanel/Heading"]["text"],
              "Restart from the beginning? \nNon-persistent progress will be lost.");

    const auto& declined = play.Lines[20];
    EXPECT_FALSE(Holds(declined["panels_open"], "ConfirmationPanel"));
    EXPECT_TRUE(Holds(declined["panels_open"], "HelpPanel"));
    // The main panel must still be closed after declining. Once the restart is confirmed it is
    // open instead, with the help and the question gone.
    EXPECT_FALSE(Holds(declined["panels_open"], "MainPanel"));

    const auto& restarted = play.Lines[24];
    EXPECT_FALSE(Holds(restarted["panels_open"], "ConfirmationPanel"));
    EXPECT_FALSE(Holds(restarted["panels_open"], "HelpPanel"));
    EXPECT_TRUE(Holds(restarted["panels_open"], "MainPanel"));
    EXPECT_EQ(restarted["prefs"]["showRestart"], 0);
    // Music was switched off before the restart and must still be off: a restart resets the story
    // but keeps this preference.
    EXPECT_EQ(restarted["prefs"]["music"], 0);

    for (const auto& shot : prepared.Shots) {
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
    }
}

TEST(SettingsPlay, TheLanguagePanelMarksTheLanguageInUse)
{
    const auto prepared = PrepareScript(std::string(OSSEL_SOURCE_DIR) + "/tests/screens-settings/language-play.json",
                                        std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "language-play");
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), prepared.Script["steps"].size() + 1);
    for (const auto& line : play.Lines) {
        EXPECT_FALSE(line.contains("error")) << line.dump();
    }
    // The buttons whose mark shows, as a dump lists them.
    const auto marked = [](const nlohmann::json& dump) {
        std::vector<std::string> names;
        for (const auto& [path, object] : dump["objects"].items()) {
            if (object.is_object() && object["active"] == true) {
                names.push_back(path);
            }
        }
        return names;
    };
    // Taken before the switch, when French is in use; the later line is taken after changing to
    // German and also checks the stored preference.
    const auto& french = play.Lines[10];
    EXPECT_TRUE(Holds(french["panels_open"], "LanguagePanel"));
    EXPECT_EQ(marked(french), std::vector<std::string>{"LanguagePanel/French/Current"});
    const auto& german = play.Lines[13];
    EXPECT_EQ(german["prefs"]["Language"], 5);
    EXPECT_EQ(marked(german), std::vector<std::string>{"LanguagePanel/German/Current"});
    // file_size throws when the file is missing, so this fails for a missing screenshot as well as
    // for an empty one.
    EXPECT_GT(std::filesystem::file_size(prepared.Shots.front()), 0u);
}

TEST(SettingsPlay, ReducedMotionIsTappedOnInJapaneseAndKeptOverARelaunch)
{
    const auto dir = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "motion-play";
    // The game's storage lies inside this folder. A reduceMotion value left by an earlier run
    // would break the check that the key is absent before the first tap.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Walks to the settings sheet, reads the motion label, taps the button and reads it again.
    // After the relaunch it takes the same way in, without the notification question, and reads
    // the label once more without tapping.
    const nlohmann::json steps = nlohmann::json::array({
        {{"frames", 5}},
        {{"tap", "NotificationConfirmation/YesButton"}},
        {{"run_s", 9.5}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 2.5}},
        {{"tap", "InputPanel/Option"}},
        {{"run_s", 1.0}},
        {{"dump", {"SettingsPanel/MotionButton/Text"}}},
        {{"tap", "SettingsPanel/MotionButton"}},
        {{"dump", {"SettingsPanel/MotionButton/Text"}}},
        {{"screenshot", (dir / "motion.png").string()}},
        {{"relaunch", true}},
        {{"frames", 5}},
        {{"run_s", 9.5}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 2.5}},
        {{"tap", "InputPanel/Option"}},
        {{"run_s", 1.0}},
        {{"dump", {"SettingsPanel/MotionButton/Text"}}},
    });
    const nlohmann::json script = {{"storage", (dir / "storage").string()},
                                   {"system_language", "Japanese"},
                                   {"wall_start", "2026-01-01T09:00:00"},
                                   {"window", {414, 896}},
                                   {"render", "screenshots"},
                                   {"steps", steps}};
    // The stream is a temporary that closes at the end of this statement, so the script is fully
    // written before the game reads it.
    std::ofstream(dir / "script.json") << script.dump(1);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, dir / "script.json");
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    for (const auto& line : play.Lines) {
        EXPECT_FALSE(line.contains("error")) << line.dump();
    }
    const char* label = "SettingsPanel/MotionButton/Text";
    EXPECT_EQ(play.Lines[7]["objects"][label]["text"], "動き（通常）");
    // The key must not exist until the button is tapped, so the normal label here comes from the
    // default and not from a stored value.
    EXPECT_FALSE(play.Lines[7]["prefs"].contains("reduceMotion"));
    EXPECT_EQ(play.Lines[9]["objects"][label]["text"], "動き（控えめ）");
    EXPECT_EQ(play.Lines[9]["prefs"]["reduceMotion"], 1);
    // Step 18 is the last dump, made after the relaunch. Nothing tapped the button again, so label
    // and preference can only come from what was stored.
    EXPECT_EQ(play.Lines[18]["objects"][label]["text"], "動き（控えめ）");
    EXPECT_EQ(play.Lines[18]["prefs"]["reduceMotion"], 1);
}

} // namespace
