#pragma once

#include <string>

namespace Ossel::StoryTool {

// Lays out a DOT graph with Graphviz's dot engine and renders it as SVG, in process
// through the Graphviz library (its layout and core plugins linked in, so no installed
// plugin configuration is read). Returns false with Graphviz's own message in `error`.
bool RenderSvg(const std::string& dot, std::string& svg, std::string& error);

} // namespace Ossel::StoryTool
