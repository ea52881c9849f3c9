/*
 * Checks that preferences survive a save and reload, and that a file which cannot be used costs no
 * more than it must. Each test points a PrivateStorage at a temporary folder and reads values back
 * through a Preferences object made on it. Values set after the last Save are lost, so reloading
 * always means building a new object over the same storage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/LogCapture.h"
#include "common/TempDir.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/PrivateStorage.h"

using namespace Platform;

TEST(PreferencesTest, RoundTripThroughSave)
{
    TempDir dir;
    PrivateStorage storage(dir.Path());
    {
        Preferences prefs(storage);
        EXPECT_EQ(prefs.GetInt("Language", 1), 1);
        EXPECT_FALSE(prefs.HasKey("FirstTime"));
        prefs.SetInt("Language", 3);
        prefs.SetInt("CG_7", 1);
        prefs.SetString("FirstTime", "2026-01-01T09:00:00");
        prefs.SetString("Name", "Brannoc \xE2\x9C\xA8");
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
        // before the minus sign is applied.
        prefs.SetInt("skip", -2147483647 - 1);
        ASSERT_TRUE(prefs.Save().ok());
        // Set after Save and then dropped with the object: leaving the scope must not write it.
        prefs.SetInt("unsaved", 5);
    }
    Preferences reread(storage);
    EXPECT_EQ(reread.GetInt("Language", 1), 3);
    EXPECT_EQ(reread.GetInt("CG_7"), 1);
    EXPECT_EQ(reread.GetString("FirstTime"), "2026-01-01T09:00:00");
    EXPECT_EQ(reread.GetString("Name"), "Brannoc \xE2\x9C\xA8");
    EXPECT_EQ(reread.GetInt("skip"), -2147483647 - 1);
    EXPECT_FALSE(reread.HasKey("unsaved"));
    // Reading a key as the other type gives the default.
    EXPECT_EQ(reread.GetInt("FirstTime", 9), 9);
    EXPECT_EQ(reread.GetString("Language", "none"), "none");

    reread.DeleteKey("CG_7");
    EXPECT_FALSE(reread.HasKey("CG_7"));
    reread.DeleteAll();
    EXPECT_FALSE(reread.HasKey("Language"));
    ASSERT_TRUE(reread.Save().ok());
    EXPECT_FALSE(Preferences(storage).HasKey("FirstTime"));
    // Only the preference file and its previous generation are left: the
    // temporary file was renamed over it.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"prefs.json", "prefs.json.bak"}));
    // The backup is the file as it stood before the second Save, so it still holds the Language
    // value that DeleteAll removed.
    EXPECT_NE(dir.Read("prefs.json.bak").find("\"Language\": 3"), std::string::npos) << dir.Read("prefs.json.bak");
}

TEST(PreferencesTest, DamagedFileIsSetAsideAndDefaultsUsed)
{
    // Cut-off JSON, JSON that is not an object, an empty file, and an object whose values member
    // is a number.
    for (const char* damaged : {"{\"values\": {\"Language\": 2", "[1, 2, 3]", "", "{\"version\": 1, \"values\": 7}"}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        dir.Write("prefs.json", damaged);
        // The plain name is already taken, so the newly damaged file has to go to "-1" and the
        // older one must stay as it is.
        dir.Write("prefs.json.damaged", "an older damaged file");
        PrivateStorage storage(dir.Path());
        LogCapture log;
        Preferences prefs(storage);
        EXPECT_EQ(prefs.GetInt("Language", 1), 1);
        EXPECT_TRUE(log.ContainsFragment("damaged"));
        EXPECT_EQ(dir.Read("prefs.json.damaged-1"), damaged);
        EXPECT_EQ(dir.Read("prefs.json.damaged"), "an older damaged file");
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));
        // Setting the bad file aside leaves the store usable: a new file can be saved and read
        // back.
        prefs.SetInt("Language", 2);
        EXPECT_TRUE(prefs.Save().ok());
        EXPECT_EQ(Preferences(storage).GetInt("Language"), 2);
    }
}

TEST(PreferencesTest, UnusableEntriesAreSkippedAndTheRestKept)
{
    TempDir dir;
    dir.Write("prefs.json",
              R"({"version":1,"values":{"music":0,"big":99999999999,"ratio":0.5,"list":[1],"Name":"x"}})");
    PrivateStorage storage(dir.Path());
    Preferences prefs(storage);
    // The default is 1, so getting 0 proves the stored value was read. 99999999999 is beyond the
    // int limit of 2147483647, and the fraction and the list are neither int nor string, so only
    // those keys are missing.
    EXPECT_EQ(prefs.GetInt("music", 1), 0);
    EXPECT_EQ(prefs.GetString("Name"), "x");
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_FALSE(prefs.HasKey("ratio"));
    EXPECT_FALSE(prefs.HasKey("list"));
}
