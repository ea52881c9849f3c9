#pragma once

#include "story/storyboard/ChapterMap.h"
#include "story/storyboard/CutsceneMap.h"
#include "story/storyboard/DecisionMap.h"
#include "story/storyboard/FlagMap.h"
#include "story/storyboard/IntimacyChangeMap.h"
#include "story/storyboard/IntimacyMap.h"
#include "story/storyboard/PlotScriptSource.h"
#include "story/storyboard/ResponseMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// The seven story tables of one language, shared by the story driver and the story state.
struct PlotScriptTables {
    std::shared_ptr<const ChapterMap> Chapters;
    std::shared_ptr<const DecisionMap> Decisions;
    std::shared_ptr<const ResponseMap> Responses;
    std::shared_ptr<const FlagMap> Flags;
    std::shared_ptr<const IntimacyMap> Intimacies;
    std::shared_ptr<const IntimacyChangeMap> IntimacyChanges;
    std::shared_ptr<const CutsceneMap> Cutscenes;
};

// Something that went wrong while loading a folder.
struct PlotScriptProblem {
    enum class Kind {
        ReadFailure,  // a file could not be read or parsed; it is left out
        ContentError, // a table could not be built (a repeated key); it is left empty
    };
    Kind ProblemKind;
    std::string File;    // the folder-relative path of the file concerned
    std::string Message; // the engine's message
};

// The result of loading one folder: every table is present (a table whose file failed is
// built from no rows) and Problems lists what failed, in loading order.
struct PlotScriptLoadResult {
    PlotScriptTables Tables;
    std::vector<std::string> ChapterFiles;         // the chapter files read, in order
    std::map<std::string, std::string> ReplyFiles; // reply-file key -> the file read for it
    std::vector<PlotScriptProblem> Problems;

    bool Ok() const { return Problems.empty(); }
};

// Reads every table of one plot-script folder exactly as the game does at start-up:
// every "*.csv" directly in the folder is a chapter file (7 columns, ordinal order); every
// "*.csv" in "PlayerResponse/" is a reply file (6 columns) keyed by the digits of its name;
// then "DecisionTree/TestTree.csv" (8), "FlagTree/FlagTree.csv" (3),
// "IntimacyTree/IntimacyTree.csv" (3), "IntimacyTree/IntimacyTrigger.csv" (2) and
// "Cutscene/Cutscene.csv" (4). Each failure is logged and listed; loading goes on so one
// run can report every problem; what a problem means is the caller's decision.
class PlotScriptLoader {
public:
    static constexpr const char* RESPONSE_FOLDER = "PlayerResponse";
    static constexpr const char* DECISION_FILE = "DecisionTree/TestTree.csv";
    static constexpr const char* FLAG_FILE = "FlagTree/FlagTree.csv";
    static constexpr const char* INTIMACY_FILE = "IntimacyTree/IntimacyTree.csv";
    static constexpr const char* INTIMACY_TRIGGER_FILE = "IntimacyTree/IntimacyTrigger.csv";
    static constexpr const char* CUTSCENE_FILE = "Cutscene/Cutscene.csv";

    // Loads the folder `folder` of `source` ("" for the source's root).
    static PlotScriptLoadResult Load(const PlotScriptSource& source, const std::string& folder = "");

    // The reply-file key of a file name: the name without its extension, every character
    // that is not a decimal digit removed ("Response007.csv" gives "007").
    static std::string ResponseKey(const std::string& fileName);
};

} // namespace Larkspur::Storyboard
