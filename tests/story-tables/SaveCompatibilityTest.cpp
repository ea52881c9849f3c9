/*
 * Checks which saves an update of the story would strand. A small release is loaded once as the
 * old state, edited copies of its files are loaded as the new one, and FindStrandedSaves compares
 * the two. The expected lists hold a chapter and a reason for each stranded save, in chapter
 * order. Both sides go through Tables, which also requires the edited files to load without
 * problems, so the differences found come from the story and not from a broken table.
 */
#include "story/storyboard/SaveCompatibility.h"

#include "common/MemoryPlotScriptSource.h"
#include "story/storyboard/PlotScriptLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Larkspur::Storyboard;

namespace Larkspur::Storyboard {
// Has to share the namespace of StrandedSave, or googletest's lookup by argument type would not
// find it.
void PrintTo(const StrandedSave& save, std::ostream* out)
{
    *out << "{\"" << save.Chapter << "\", \"" << save.Reason << "\"}";
}
} // namespace Larkspur::Storyboard

namespace {

// Chapter 1 asks left or right, left asks once more (one branch and a default).
std::map<std::string, std::string> Release()
{
    // Decision 1 leads to chapter 2 or 3 and has no default; decision 2 leads to 4, or to 5 by
    // default. No chapter uses the flag, intimacy and cutscene rows, but a missing table counts as
    // a load problem, so the files have to be there.
    return {
        {"Chapters.csv", "1,,1,1,1001,Which way?,0\n"
                         "2,,1,1,1002,Left.,0\n"
                         "3,,1,1,2001,Right.,0\n"
                         "4,,1,1,2002,On.,0\n"
                         "5,,1,1,2003,Waited.,0"},
        {"PlayerResponse/Response1.csv", "0,0,Left,0,0,Right\n0,0,,0,0,\n0,0,,0,0,"},
        {"PlayerResponse/Response2.csv", "0,0,On,0,0,\n0,0,,0,0,\n0,0,,0,0,"},
        {"DecisionTree/TestTree.csv", "1,2,3,,5,Left,Right,0\n2,4,,5,5,On,,0"},
        {"FlagTree/FlagTree.csv", "500,4,5"},
        {"IntimacyTree/IntimacyTree.csv", "1,4,5"},
        {"IntimacyTree/IntimacyTrigger.csv", "9,8"},
        {"Cutscene/Cutscene.csv", "1,,0,"},
    };
}

PlotScriptTables Tables(const std::map<std::string, std::string>& files)
{
    const auto loaded = PlotScriptLoader::Load(MemorySource(files));
    // A fatal assertion is not possible in a function that returns a value, so after a failure
    // here the test goes on with whatever was loaded.
    EXPECT_TRUE(loaded.Ok());
    return loaded.Tables;
}

} // namespace

TEST(SaveCompatibility, NamesTheSavesAnUpdateCannotRestore)
{
    const std::string gone = " is gone: a save that entered it cannot be restored.";
    const struct {
        const char* Change;
        // An edit replaces a whole file, which is why a case repeats the rows it leaves unchanged.
        std::map<std::string, std::string> Edits;
        // Empty when the update strands nothing. When chapter 3 is removed and its branch led to
        // 4, only 3 is listed: decision 1 still has two branches, so the answers saved for chapter
        // 1 keep their place.
        std::vector<StrandedSave> Expected;
    } cases[] = {
        {"texts edited and a chapter moved to a file of its own (saves name ids, not rows)",
         {{"Chapters.csv", "1,,1,1,1001,Which way now?,0\n2,,1,1,1002,Left.,0\n3,,1,1,2001,Right.,0\n"
                           "5,,1,1,2003,Waited.,0"},
          {"Later.csv", "4,,3,1,2002,On and on.,0"}},
         {}},
        {"a chapter removed, its branch led elsewhere",
         {{"Chapters.csv", "1,,1,1,1001,Which way?,0\n2,,1,1,1002,Left.,0\n4,,1,1,2002,On.,0\n5,,1,1,2003,Waited.,0"},
          {"DecisionTree/TestTree.csv", "1,2,4,,5,Left,Right,0\n2,4,,5,5,On,,0"}},
         {{"3", "Chapter #3" + gone}}},
        {"a second branch added to a decision",
         {{"PlayerResponse/Response2.csv", "0,0,On,0,0,Off\n0,0,,0,0,\n0,0,,0,0,"},
          {"DecisionTree/TestTree.csv", "1,2,3,,5,Left,Right,0\n2,4,5,5,5,On,Off,0"}},
         {{"2",
           "The decision of chapter #2 has 2 branches instead of 1: a save that answered it replays another answer."}}},
        {"a decision replaced by an ending",
         {{"Chapters.csv", "1,,1,1,1001,Which way?,0\n2,,1,1,2004,Left.,0\n3,,1,1,2001,Right.,0\n4,,1,1,2002,On.,0\n"
                           "5,,1,1,2003,Waited.,0"}},
         {{"2", "Chapter #2 no longer ends in a decision: a save that answered it cannot be restored."}}},
        {"a chapter that no longer reads",
         {{"Chapters.csv", "1,,1,1,1001,Which way?,0\n2,,1,1,1002,Left.,0\n3,,1,1,9007,Right.,0\n4,,1,1,2002,On.,0\n"
                           "5,,1,1,2003,Waited.,0"}},
         {{"3",
           "Chapter #3 no longer plays: Chapter #3 links to chapter #7, which does not exist. A save that entered it "
           "cannot be restored."}}},
    };
    const PlotScriptTables before = Tables(Release());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        // A fresh copy for each case keeps the edits of one from reaching the next.
        auto files = Release();
        for (const auto& [path, bytes] : c.Edits) {
            // Overwrites a file of the release or adds a new one, such as Later.csv.
            files[path] = bytes;
        }
        // The order of the arguments matters: the old tables come first, and the reasons describe
        // what changed on the way to the new ones.
        EXPECT_EQ(FindStrandedSaves(before, Tables(files)), c.Expected);
    }
}

TEST(SaveCompatibility, ChaptersLinkedIntoABranchPointShareItsFate)
{
    // 1 links to 2, 2 to 3, and 3 asks with one branch: a save in any of them answered it.
    const auto folder = [](const std::string& chapter3, const std::string& decision) {
        // Starting from the release supplies the tables this story does not use; the row of
        // chapter 3 and the decision table are all that vary between calls.
        auto files = Release();
        files["Chapters.csv"] =
            "1,,1,1,9002,a,0\n2,,1,1,9003,b,0\n" + chapter3 + "\n4,,1,1,2001,One.,0\n5,,1,1,2002,Two.,0";
        files["DecisionTree/TestTree.csv"] = decision;
        files["PlayerResponse/Response1.csv"] = "0,0,One,0,0,Two\n0,0,,0,0,\n0,0,,0,0,";
        // Decision 2 is no longer in the table, so its reply file goes too.
        files.erase("PlayerResponse/Response2.csv");
        return Tables(files);
    };
    const PlotScriptTables before = folder("3,,1,1,1001,Which?,0", "1,4,,,5,One,,0");
    const auto branches = [](const char* id) {
        return StrandedSave{id, "The decision of chapter #" + std::string(id) +
                                    " has 2 branches instead of 1: a save that answered it replays another answer."};
    };
    // The new row adds chapter 5 as a second branch. Chapters 1 and 2 hold no decision row of
    // their own but reach it through their links, so each is listed under its own id.
    EXPECT_EQ(FindStrandedSaves(before, folder("3,,1,1,1001,Which?,0", "1,4,5,,5,One,Two,0")),
              (std::vector<StrandedSave>{branches("1"), branches("2"), branches("3")}));
    const std::string ring =
        " no longer plays: Ring reference between chapters. A save that entered it cannot be restored.";
    // Trigger 9001 sends chapter 3 back to 1, closing the ring 1, 2, 3. The reason given is that
    // the chapters no longer play, not that their decision is gone.
    EXPECT_EQ(FindStrandedSaves(before, folder("3,,1,1,9001,Which?,0", "1,4,,,5,One,,0")),
              (std::vector<StrandedSave>{
                  {"1", "Chapter #1" + ring}, {"2", "Chapter #2" + ring}, {"3", "Chapter #3" + ring}}));
}
