#pragma once

#include "story/graph/StoryGraph.h"

#include <string>

namespace Larkspur::Graph {

// The story map as a Graphviz DOT digraph: a box per chapter with its id and opening text,
// grouped in one cluster per chapter file; endings doubled and gold, pictures and
// cutscenes listed in the box; chapters the entrance never reaches grey and dashed;
// targets no file holds red; a chapter whose rows do not play red-edged, the engine's
// message as its tooltip; a chapter with ways left out of a part marked "more". Ways:
// branches blue with their choice text, defaults dotted, links dashed, flag checks brown
// and intimacy checks purple with their conditions.
std::string ToDot(const StoryGraph& graph);

} // namespace Larkspur::Graph
