/*
 * Adds the graph subcommand, which turns a plot-script folder into a story map. RunGraph loads the
 * folder, builds a graph of the whole story or of the part after one chapter, and turns it into
 * DOT text. With --svg that text goes through RenderSvg and is replaced by the picture. The result
 * is sent to the output stream or to a file, and the failures that have a message go through Fail.
 */
#include "GraphCommand.h"

#include "GraphvizSvg.h"
#include "JsonLines.h"
#include "story/graph/StoryGraph.h"
#include "story/graph/StoryGraphDot.h"
#include "story/storyboard/PlotScriptLoader.h"
#include "story/storyboard/PlotScriptSource.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace Ossel::StoryTool {

namespace {

// Graphviz's layout grows much faster than the chapter count: past this a hostile or
// generated folder would keep the tool busy for hours; a part (--from) still renders.
constexpr std::size_t kMaxLaidOutChapters = 2000;

struct GraphArguments {
    std::string Directory;
    std::optional<std::string> From;
    std::size_t Depth = 3;
    bool Svg = false;
    std::string Output;
};

// Returns the exit code along with writing the message, so that a caller can leave with a single
// return.
int Fail(std::ostream& out, const std::string& message)
{
    WriteJsonLine(out, {{"error", message}});
    return 2;
}

int RunGraph(const GraphArguments& arguments, std::ostream& out)
{
    std::error_code error;
    if (!std::filesystem::is_directory(arguments.Directory, error)) {
        return Fail(out, "Plot-script folder not found: " + arguments.Directory);
    }
    const auto loaded = Larkspur::Storyboard::PlotScriptLoader::Load(
        Larkspur::Storyboard::DirectoryPlotScriptSource(arguments.Directory));
    Larkspur::Graph::GraphOptions options;
    options.From = arguments.From;
    options.Depth = arguments.Depth;
    const auto graph = Larkspur::Graph::BuildStoryGraph(loaded, options);
    // An empty graph means an unknown chapter only when --from was given; without it an empty map
    // is still drawn.
    if (arguments.From && graph.Chapters.empty()) {
        return Fail(out, "Chapter #" + *arguments.From + " is not in the folder.");
    }
    std::string text = Larkspur::Graph::ToDot(graph);
    if (arguments.Svg) {
        // The limit applies to the graph as built, so a part of 40 chapters from a folder of 5000
        // is rendered. Exactly 2000 chapters pass and 2001 are refused. DOT output has no such
        // limit, as nothing is laid out for it.
        if (graph.Chapters.size() > kMaxLaidOutChapters) {
            return Fail(out, "The map has " + std::to_string(graph.Chapters.size()) + " chapters, more than the " +
                                 std::to_string(kMaxLaidOutChapters) +
                                 " that are laid out at once: draw a part with --from CHAPTER --depth N.");
        }
        std::string svg;
        std::string message;
        if (!RenderSvg(text, svg, message)) {
            return Fail(out, message);
        }
        text = std::move(svg);
    }
    if (arguments.Output.empty()) {
        out << text;
        // Flushed before the stream is tested, since a write error may show only when the buffered
        // text leaves.
        out.flush();
        return out ? 0 : 2;
    }
    std::ofstream file(arguments.Output, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered and records a failure in the stream. A file that
    // did not open has already set the same state, so the one test below covers opening, writing
    // and closing.
    file.close();
    if (!file) {
        return Fail(out, "Unable to write " + arguments.Output + ".");
    }
    return 0;
}

} // namespace

void RegisterGraphCommand(CLI::App& app, ToolContext& context)
{
    auto arguments = std::make_shared<GraphArguments>();
    CLI::App* command = app.add_subcommand("graph", "Draw the story map of one plot-script folder");
    command->add_option("DIR", arguments->Directory, "plot-script folder")->required();
    command->add_option("--from", arguments->From, "draw only the part onwards from this chapter");
    command->add_option("--depth", arguments->Depth, "how many ways onwards from --from (3)")
        ->check(CLI::Range(0, 1000));
    command->add_flag("--svg", arguments->Svg, "render SVG with Graphviz instead of printing DOT");
    command->add_option("-o,--output", arguments->Output, "write to this file instead of stdout");
    command->callback([arguments, &context] { context.ExitCode = RunGraph(*arguments, context.Out); });
}

} // namespace Ossel::StoryTool
