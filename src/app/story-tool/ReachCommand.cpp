/*
 * Searches a plot-script folder for answer lists that reach its chapters, endings and pictures,
 * and works out which runs together earn each achievement. RunReach loads the folder and either
 * prints one shortest way (--to) or takes a full report from the search. For the achievements,
 * ReadsOf finds what a rule looks at and RunsEarning picks runs until the rule is met. With
 * --verify, Disagreement replays each run in the simulator. Whatever goes wrong after the search
 * is gathered in one problem list, which is printed before the summary and decides the exit code.
 */
#include "ReachCommand.h"

#include "JsonLines.h"
#include "SimulateCommand.h"
#include "achievements/AchievementRules.h"
#include "story/reach/StorySearch.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Ossel::StoryTool {

namespace {

using json = nlohmann::json;
using Larkspur::Reach::ReachReport;
using Larkspur::Reach::Run;

struct ReachArguments {
    std::string Directory;
    std::string From = "1";
    std::string To;
    bool Verify = false;
    // The default is read from a fresh SearchOptions, so the tool follows the search when its
    // limit changes.
    std::size_t MaxStates = Larkspur::Reach::SearchOptions{}.MaxStates;
};

// An empty answer becomes null instead of being left out, so later answers keep their place in the
// list. Disagreement feeds this same form to the simulator.
json AnswersOf(const Run& run)
{
    json answers = json::array();
    for (const auto& answer : run.Answers) {
        answers.push_back(answer ? json(*answer) : json(nullptr));
    }
    return answers;
}

// The progress of the chosen play-throughs together, as the achievement rules read it.
class RunsProgress : public IAchievementProgress {
public:
    void Add(const Run& run)
    {
        m_Chapters.insert(run.Chapters.begin(), run.Chapters.end());
        m_Pictures.insert(run.Pictures.begin(), run.Pictures.end());
    }
    bool Check(const std::string& chapterId) const override { return m_Chapters.count(chapterId) != 0; }
    // The rules ask by number but the runs hold picture ids as text, so picture 7 is looked up as
    // "7".
    bool CheckCG(int pictureId) const override { return HasPicture(std::to_string(pictureId)); }
    bool HasPicture(const std::string& pictureId) const { return m_Pictures.count(pictureId) != 0; }
    bool FantasySceneLoaded() const override { return false; }

private:
    std::set<std::string> m_Chapters;
    std::set<std::string> m_Pictures;
};

// Notes every chapter and picture a rule asks about. It answers yes to all but the ones
// it is told to deny: all yes, all no, and all yes but one of each asked about, repeated
// until nothing new is asked, make a rule ask about every one it could need (an "any of"
// behind an "and" asks about its second only when the first is denied).
class ReadRecorder : public IAchievementProgress {
public:
    // An empty denied name denies nothing, because the names compared with it start with "c" or
    // "p".
    ReadRecorder(bool answer, std::string denied) : m_Answer(answer), m_Denied(std::move(denied)) {}
    bool Check(const std::string& chapterId) const override
    {
        // The prefix keeps chapter 12 ("c12") apart from picture 12 ("p12") in the one set.
        Reads.insert("c" + chapterId);
        return m_Answer && m_Denied != "c" + chapterId;
    }
    bool CheckCG(int pictureId) const override
    {
        Reads.insert("p" + std::to_string(pictureId));
        return m_Answer && m_Denied != "p" + std::to_string(pictureId);
    }
    bool FantasySceneLoaded() const override { return false; }

    // Mutable because the interface's questions are const, and asking them is what fills this set.
    mutable std::set<std::string> Reads;

private:
    bool m_Answer;
    std::string m_Denied;
};

// What achievement n reads: "c<chapter>" and "p<picture>".
std::set<std::string> ReadsOf(int n)
{
    std::set<std::string> reads;
    // The two plain passes give the first names to probe; the rule's verdict does not matter here,
    // only what it asks.
    for (const bool answer : {true, false}) {
        ReadRecorder recorder(answer, "");
        (void)AchievementRules::Earned(n, recorder);
        reads.insert(recorder.Reads.begin(), recorder.Reads.end());
    }
    std::set<std::string> probed;
    // Take a rule "A and (B or C)". All yes asks A and B, all no asks A. Denying B then makes it
    // ask C, so another round follows; denying C brings nothing new and the loop ends with A, B
    // and C.
    for (bool grew = true; grew;) {
        grew = false;
        // Walks over a copy, because the loop body inserts into reads. Names found in this round
        // are probed in the next.
        for (const std::string& read : std::set<std::string>(reads)) {
            if (!probed.insert(read).second) {
                continue;
            }
            ReadRecorder recorder(true, read);
            (void)AchievementRules::Earned(n, recorder);
            for (const std::string& more : recorder.Reads) {
                // The insert stands first so that it is carried out even when grew is already
                // true.
                grew = reads.insert(more).second || grew;
            }
        }
    }
    return reads;
}

// The play-throughs that together earn achievement n, chosen from the report's runs by
// the game's own rules: each time the run that adds most of what the rule reads.
// Nothing when no choice of runs earns it.
std::optional<std::vector<std::size_t>> RunsEarning(int n, const ReachReport& report, std::string& missing)
{
    std::set<std::string> chapters;
    std::set<std::string> pictures;
    // Splits the names again by their prefix: "c12" puts "12" among the chapters and "p12" puts it
    // among the pictures.
    for (const std::string& read : ReadsOf(n)) {
        (read[0] == 'c' ? chapters : pictures).insert(read.substr(1));
    }

    // Per run, what of the reads it holds.
    std::vector<std::vector<std::string>> holds(report.Runs.size());
    // Only what the rule reads is kept for each run, so a long run through unrelated chapters
    // gains nothing by its length.
    for (std::size_t i = 0; i < report.Runs.size(); ++i) {
        std::set<std::string> held;
        for (const std::string& chapter : report.Runs[i].Chapters) {
            if (chapters.count(chapter) != 0) {
                held.insert("c" + chapter);
            }
        }
        for (const std::string& picture : report.Runs[i].Pictures) {
            if (pictures.count(picture) != 0) {
                held.insert("p" + picture);
            }
        }
        holds[i].assign(held.begin(), held.end());
    }
    RunsProgress progress;
    std::set<std::string> have;
    std::vector<std::size_t> chosen;
    // Say the rule needs c5, c9 and p2, and three runs hold {c5}, {c5, c9} and {p2}. The first
    // round sees gains of 1, 2 and 1 and takes the second run; the next sees 0, 0 and 1 and takes
    // the third. Each round either adds a new name or returns, so the loop ends.
    while (!AchievementRules::Earned(n, progress)) {
        std::size_t best = report.Runs.size();
        std::size_t bestGain = 0;
        for (std::size_t i = 0; i < report.Runs.size(); ++i) {
            const auto gain = static_cast<std::size_t>(std::count_if(
                holds[i].begin(), holds[i].end(), [&](const std::string& r) { return have.count(r) == 0; }));
            // A strict comparison: on equal gains the earlier run wins, and a gain of 0 is never
            // chosen.
            if (gain > bestGain) {
                best = i;
                bestGain = gain;
            }
        }
        // No run adds anything and the rule is still not met. The message names all that the rule
        // reads and the chosen runs lack, which for an "any of" can be more than it needs.
        if (best == report.Runs.size()) {
            std::vector<std::string> unheld;
            for (const std::string& chapter : chapters) {
                if (!progress.Check(chapter)) {
                    unheld.push_back("chapter #" + chapter);
                }
            }
            for (const std::string& picture : pictures) {
                if (!progress.HasPicture(picture)) {
                    unheld.push_back("picture #" + picture);
                }
            }
            // At most eight are named: with 11 unheld the text ends in "and 3 more".
            for (std::size_t i = 0; i < unheld.size() && i < 8; ++i) {
                missing += (i == 0 ? "" : ", ") + unheld[i];
            }
            if (unheld.size() > 8) {
                missing += " and " + std::to_string(unheld.size() - 8) + " more";
            }
            return std::nullopt;
        }
        chosen.push_back(best);
        progress.Add(report.Runs[best]);
        have.insert(holds[best].begin(), holds[best].end());
    }
    // A run taken early may hold nothing that the later ones do not: play-throughs an
    // author would make for nothing.
    for (std::size_t i = chosen.size(); i-- > 0;) {
        // Runs holding {1,2,3,4}, {1,2,5} and {3,4,6} are chosen in that order when 1 to 6 are
        // needed, yet the last two are enough, so the first is dropped. Going from the back keeps
        // the indexes still to be visited valid after an erase.
        RunsProgress without;
        for (std::size_t j = 0; j < chosen.size(); ++j) {
            if (j != i) {
                without.Add(report.Runs[chosen[j]]);
            }
        }
        if (AchievementRules::Earned(n, without)) {
            chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return chosen;
}

// Plays the run with the simulator and says how it differs from the search, or "".
std::string Disagreement(const Run& run, const std::filesystem::path& folder,
                         const Larkspur::Storyboard::PlotScriptTables& tables, const std::string& entrance)
{
    // Replays the answers as a fixed list from the entrance the search used; another start chapter
    // would make the two differ from the first step.
    const json scenario = {{"scripts", folder.string()},
                           {"start_chapter", entrance},
                           {"until_s", 3000000},
                           {"answer", {{"policy", "list"}, {"list", AnswersOf(run)}, {"delay_s", 2.0}}}};
    std::ostringstream out;
    const int status = RunScenario(scenario, folder.root_path(), out, &tables);
    std::vector<std::string> chapters;
    std::vector<std::string> endings;
    std::set<std::string> pictures;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Most lines are messages without a picture: not worth parsing.
        if (line.find("\"ChapterChanged\"") == std::string::npos &&
            line.find("\"EndingReached\"") == std::string::npos && line.find("\"cg\":\"") == std::string::npos) {
            continue;
        }
        // Exceptions are switched off, so a line that does not parse gives a value that is no
        // object, gets an empty kind and is passed over.
        const json event = json::parse(line, nullptr, false);
        const std::string kind = event.is_object() ? event.value("ev", "") : "";
        if (kind == "ChapterChanged") {
            chapters.push_back(event.value("chapter", ""));
        } else if (kind == "EndingReached") {
            endings.push_back(event.value("ending", ""));
        } else if (kind == "MessageReceived" && event.contains("cg") && event["cg"].is_string()) {
            // Pictures go into a set: a picture shown twice counts once, and the order of showing
            // is not compared.
            pictures.insert(event["cg"].get<std::string>());
        }
    }
    // Tested before the comparisons, since a simulation that stopped would otherwise be reported
    // as a mere difference in chapters.
    if (status != 0) {
        return "the simulator stopped with exit status " + std::to_string(status);
    }
    // The entrance is entered before anyone listens, as in the game.
    const std::vector<std::string> expected(run.Chapters.begin() + 1, run.Chapters.end());
    if (chapters != expected) {
        // The form with both ends copes with lists of different length. If the simulator enters 2,
        // 5 and the search 2, 5, 7, the message says it enters nothing more where the search
        // enters chapter #7.
        const auto [a, b] = std::mismatch(chapters.begin(), chapters.end(), expected.begin(), expected.end());
        return "the simulator enters " + (a == chapters.end() ? std::string("nothing more") : "chapter #" + *a) +
               " where the search enters " + (b == expected.end() ? std::string("nothing more") : "chapter #" + *b);
    }
    // A run has one ending or none. Comparing lists also catches a simulator that reaches a second
    // ending or the same one twice.
    const std::vector<std::string> ending =
        run.Ending ? std::vector<std::string>{*run.Ending} : std::vector<std::string>{};
    if (endings != ending) {
        return "the simulator reaches other endings";
    }
    if (pictures != std::set<std::string>(run.Pictures.begin(), run.Pictures.end())) {
        return "the simulator shows other pictures";
    }
    return "";
}

int RunReach(const ReachArguments& arguments, std::ostream& out)
{
    std::error_code error;
    if (!std::filesystem::is_directory(arguments.Directory, error)) {
        WriteJsonLine(out, {{"error", "Plot-script folder not found: " + arguments.Directory}});
        return 2;
    }
    const Larkspur::Storyboard::DirectoryPlotScriptSource source(arguments.Directory);
    const auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(source);
    if (!loaded.Ok()) {
        // A folder that does not load plays differently in the game; `check` says why.
        for (const auto& problem : loaded.Problems) {
            // Read failures name their file already; a table that failed to build does not.
            const bool nameFile = problem.ProblemKind == Larkspur::Storyboard::PlotScriptProblem::Kind::ContentError &&
                                  !problem.File.empty();
            WriteJsonLine(out, {{"error", nameFile ? problem.File + ": " + problem.Message : problem.Message}});
        }
        return 2;
    }
    Larkspur::Reach::SearchOptions options;
    options.MaxStates = arguments.MaxStates;
    options.Entrance = arguments.From;
    // With --to the command ends here: the full search, the achievements and --verify play no
    // part. A way that is not found exits with 1, while a folder that cannot be used exits with 2.
    if (!arguments.To.empty()) {
        std::string problem;
        const auto way = Larkspur::Reach::ShortestWay(loaded.Tables, options, arguments.To, problem);
        if (!way) {
            WriteJsonLine(out, {{"error", problem}});
            return 1;
        }
        // The bare answers are wrapped in a Run with its other fields empty, just so that
        // AnswersOf can write them.
        WriteJsonLine(out, {{"chapter", arguments.To}, {"answers", AnswersOf(Run{*way, {}, {}, {}})}});
        return 0;
    }
    for (const int picture : AchievementRules::Pictures()) {
        options.Pictures.push_back(std::to_string(picture));
    }
    const ReachReport report = Larkspur::Reach::FindWays(loaded.Tables, options);
    // Copied because the list grows below with unearned achievements and failed replays.
    std::vector<std::string> problems = report.Problems;

    // The report's entries hold indexes into Runs, so several goals can share one run and print
    // the same answers.
    for (const auto& [chapter, run] : report.ChapterRuns) {
        WriteJsonLine(out, {{"chapter", chapter}, {"answers", AnswersOf(report.Runs[run])}});
    }
    for (const auto& [ending, run] : report.EndingRuns) {
        WriteJsonLine(out, {{"ending", ending}, {"answers", AnswersOf(report.Runs[run])}});
    }
    for (const auto& [picture, run] : report.PictureRuns) {
        WriteJsonLine(out, {{"picture", picture}, {"answers", AnswersOf(report.Runs[run])}});
    }
    std::size_t achievements = 0;
    for (int n = 1; n <= AchievementRules::Count; ++n) {
        std::string missing;
        const auto runs = RunsEarning(n, report, missing);
        if (!runs) {
            // An achievement that cannot be earned becomes a problem and is left out of the count
            // in the summary.
            problems.push_back("Achievement " + std::to_string(n) + " cannot be earned: no run reaches " + missing +
                               ".");
            continue;
        }
        json list = json::array();
        for (const std::size_t run : *runs) {
            list.push_back(AnswersOf(report.Runs[run]));
        }
        WriteJsonLine(out, {{"achievement", n}, {"runs", list}});
        ++achievements;
    }
    json summary = {{"chapters", report.Chapters},
                    {"reachable", report.ChapterRuns.size()},
                    {"states", report.States},
                    {"runs", report.Runs.size()},
                    {"achievements", achievements}};
    if (arguments.Verify) {
        // The replay gets an absolute folder, because Disagreement also takes the root path from
        // it.
        const std::filesystem::path folder = std::filesystem::absolute(arguments.Directory);
        // Goes over the runs and not over the goals, so a run that serves several goals is
        // replayed once.
        for (const Run& run : report.Runs) {
            const std::string disagreement = Disagreement(run, folder, loaded.Tables, arguments.From);
            if (!disagreement.empty()) {
                problems.push_back("The run " + AnswersOf(run).dump() + " does not play as searched: " + disagreement +
                                   ".");
            }
        }
        // Counts the runs replayed, including those that disagreed; the disagreements show up
        // under problems.
        summary["verified"] = report.Runs.size();
    }
    for (const std::string& problem : problems) {
        WriteJsonLine(out, {{"error", problem}});
    }
    // Set only now, when the achievements and the replays can add no more problems.
    summary["problems"] = problems.size();
    WriteJsonLine(out, summary);
    return problems.empty() ? 0 : 1;
}

} // namespace

void RegisterReachCommand(CLI::App& app, ToolContext& context)
{
    auto arguments = std::make_shared<ReachArguments>();
    CLI::App* command =
        app.add_subcommand("reach", "Find answers that reach every chapter, ending, picture and achievement");
    command->add_option("DIR", arguments->Directory, "plot-script folder")->required();
    command->add_flag("--verify", arguments->Verify, "replay every run through simulate");
    command->add_option("--from", arguments->From, "the chapter the play-throughs start at (default 1)");
    command->add_option("--to", arguments->To, "print only the answers of a shortest way into this chapter");
    // CLI11 refuses 0 and values above the upper bound while parsing, so RunReach gets a limit of
    // at least one state from the command line.
    command->add_option("--max-states", arguments->MaxStates, "stop the search after this many story states")
        ->check(CLI::Range(std::size_t{1}, std::size_t{50'000'000}));
    command->callback([arguments, &context] { context.ExitCode = RunReach(*arguments, context.Out); });
}

} // namespace Ossel::StoryTool
