/*
 * Renders DOT text to SVG in steps that depend on each other: set up error collection, create a
 * context with the linked plugins, parse, lay out, render. A failing step skips the later ones,
 * and the messages gathered on the way become the caller's error text.
 */
#include "GraphvizSvg.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>

#include <memory>

extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
extern gvplugin_library_t gvplugin_core_LTX_library;
}

namespace Ossel::StoryTool {

namespace {

// Graphviz reports through one process-wide callback without a context pointer.
std::string& GraphvizMessages()
{
    static std::string messages;
    return messages;
}

// Graphviz may hand over one report in several pieces, so they are appended.
int CollectMessage(char* message)
{
    GraphvizMessages() += message;
    return 0;
}

struct ContextDeleter {
    void operator()(GVC_t* context) const { gvFreeContext(context); }
};
struct GraphDeleter {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

} // namespace

bool RenderSvg(const std::string& dot, std::string& svg, std::string& error)
{
    // The buffer lives as long as the process, so the messages of an earlier call are dropped
    // first.
    GraphvizMessages().clear();
    // Reports below error level are held back and stay out of the text.
    agseterr(AGERR);
    agseterrf(CollectMessage);
    const lt_symlist_t builtins[] = {
        {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
        {"gvplugin_core_LTX_library", &gvplugin_core_LTX_library},
        {nullptr, nullptr},
    };
    const std::unique_ptr<GVC_t, ContextDeleter> context(gvContextPlugins(builtins, 0));
    // Declared after the context, so the graph is closed before the context is freed.
    const std::unique_ptr<Agraph_t, GraphDeleter> graph(agmemread(dot.c_str()));
    bool ok = context && graph && gvLayout(context.get(), graph.get(), "dot") == 0;
    if (ok) {
        char* data = nullptr;
        unsigned int length = 0;
        ok = gvRenderData(context.get(), graph.get(), "svg", &data, &length) == 0 && data != nullptr;
        if (ok) {
            svg.assign(data, length);
        }
        gvFreeRenderData(data);
        // The layout must be released while both graph and context still exist.
        gvFreeLayout(context.get(), graph.get());
    }
    if (!ok) {
        error = GraphvizMessages().empty() ? "Graphviz could not lay out the map." : GraphvizMessages();
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) {
            error.pop_back();
        }
    }
    return ok;
}

} // namespace Ossel::StoryTool
