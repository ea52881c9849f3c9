/*
 * Checks the graph that BuildStoryGraph makes of loaded plot tables: which ways join the chapters,
 * what each chapter node carries, and how the options limit depth and label length. Each test
 * loads the same fixture folder through LoadFixture, then compares flattened ways or single nodes
 * looked up by id. The expected values mirror the fixture's rows and the order of the graph's
 * vectors, so fixture and expectations have to change together.
 */
#include "story/graph/StoryGraph.h"

#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace Larkspur::Graph;

namespace {

const std::string kFolder = std::string(OSSEL_FIXTURE_DIR) + "/story-tables/graph";

Larkspur::Storyboard::PlotScriptLoadResult LoadFixture()
{
    return Larkspur::Storyboard::PlotScriptLoader::Load(Larkspur::Storyboard::DirectoryPlotScriptSource(kFolder));
}

using WayRow = std::tuple<std::string, std::string, WayKind, std::string>;

// Turns the ways into tuples so that one EXPECT_EQ covers four fields of each way, their order and
// their number.
std::vector<WayRow> Rows(const StoryGraph& graph)
{
    std::vector<WayRow> rows;
    for (const Way& way : graph.Ways) {
        rows.emplace_back(way.From, way.To, way.Kind, way.Label);
    }
    return rows;
}

// An unknown id fails the test without stopping it and falls back to the first chapter, so the
// graph must hold at least one. The reference points into the graph, which has to outlive it.
const ChapterNode& Node(const StoryGraph& graph, const std::string& id)
{
    const auto found =
        std::find_if(graph.Chapters.begin(), graph.Chapters.end(), [&](const ChapterNode& c) { return c.Id == id; });
    EXPECT_NE(found, graph.Chapters.end()) << id;
    return found == graph.Chapters.end() ? graph.Chapters.front() : *found;
}

} // namespace

TEST(StoryGraph, DrawsEveryWayAChapterLeadsAsTheStoryStateFollowsIt)
{
    const StoryGraph graph = BuildStoryGraph(LoadFixture());
    // A check yields two ways, the passing one first and its complement second: chapter 3 goes to
    // 6 above 0 and to 7 otherwise.
    const std::vector<WayRow> expected{
        {"1", "2", WayKind::Branch, "Left"},
        {"1", "3", WayKind::Branch, "Right"},
        {"1", "4", WayKind::Default, "default"},
        {"2", "5", WayKind::Link, ""},
        {"3", "6", WayKind::FlagCheck, "flag 5 > 0"},
        {"3", "7", WayKind::FlagCheck, "flag 5 \u2264 0"},
        {"4", "8", WayKind::IntimacyCheck, "Brannoc > Sillo"},
        {"4", "6", WayKind::IntimacyCheck, "Brannoc \u2264 Sillo"},
        {"7", "99", WayKind::Link, ""},
    };
    EXPECT_EQ(Rows(graph), expected);

    EXPECT_EQ(Node(graph, "1").Pictures, std::vector<std::string>{"1"});
    EXPECT_EQ(Node(graph, "1").File, "Chapters.csv");
    EXPECT_EQ(Node(graph, "1").Opening, "Hello.");
    EXPECT_EQ(Node(graph, "5").Cutscenes, std::vector<std::string>{"1"});
    EXPECT_EQ(Node(graph, "5").Ending, "1");
    EXPECT_EQ(Node(graph, "5").Opening, "Spliced in by chapter 2.");
    EXPECT_TRUE(Node(graph, "5").Reachable);
    // Chapter 7 links to 99, which the folder lacks. The target still gets a node, marked both
    // missing and reachable.
    EXPECT_TRUE(Node(graph, "99").Missing);
    EXPECT_TRUE(Node(graph, "99").Reachable);
    EXPECT_FALSE(Node(graph, "9").Reachable);
    EXPECT_EQ(Node(graph, "9").Error, "Chapter #9 is not short-circuiting.");
    // Chapters 1 to 9 plus the missing target 99, which comes last.
    EXPECT_EQ(graph.Chapters.size(), 10u);
    EXPECT_EQ(graph.Chapters.back().Id, "99");
}

TEST(StoryGraph, APartKeepsTheChaptersWithinItsDepthAndMarksTheCutWays)
{
    // Truncated marks a kept chapter with ways leading out of the part. From 3 at depth 1, chapter
    // 7 is cut because it leads on to 99, while 6 leads nowhere and stays unmarked. An unknown
    // start gives an empty graph.
    const struct {
        const char* From;
        std::size_t Depth;
        std::vector<std::string> Chapters;
        std::vector<std::string> Truncated;
    } cases[] = {
        {"1", 0, {"1"}, {"1"}},           {"1", 1, {"1", "2", "3", "4"}, {"2", "3", "4"}},
        {"3", 1, {"3", "6", "7"}, {"7"}}, {"3", 5, {"3", "6", "7", "99"}, {}},
        {"no-such-chapter", 3, {}, {}},
    };
    const auto loaded = LoadFixture();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " depth " + std::to_string(c.Depth));
        GraphOptions options;
        options.From = c.From;
        options.Depth = c.Depth;
        const StoryGraph part = BuildStoryGraph(loaded, options);
        std::vector<std::string> chapters;
        std::vector<std::string> truncated;
        for (const ChapterNode& chapter : part.Chapters) {
            chapters.push_back(chapter.Id);
            if (chapter.Truncated) {
                truncated.push_back(chapter.Id);
            }
        }
        EXPECT_EQ(chapters, c.Chapters);
        EXPECT_EQ(truncated, c.Truncated);
        // No way may point outside the part: from 1 at depth 1, the way from 2 to 5 has to be
        // gone.
        for (const Way& way : part.Ways) {
            EXPECT_NE(std::find(chapters.begin(), chapters.end(), way.To), chapters.end()) << way.To;
        }
    }
}

TEST(StoryGraph, LongTextsAreCutToWholeCharacters)
{
    GraphOptions options;
    // The limit counts characters and the ellipsis comes on top. "Fin é" is five characters but
    // six bytes in UTF-8, so a cut after five bytes would split the é.
    options.LabelLength = 5;
    const StoryGraph graph = BuildStoryGraph(LoadFixture(), options);
    EXPECT_EQ(Node(graph, "2").Opening, "Left\u2026");
    EXPECT_EQ(Node(graph, "6").Opening, "Fin \u00e9\u2026");
    EXPECT_EQ(Node(graph, "8").Opening, "Sillo\u2026");
}
