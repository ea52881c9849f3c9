#pragma once

#include <nlohmann/json.hpp>

#include <ostream>

namespace Ossel::StoryTool {

// Writes `value` as one compact JSON line and flushes, so a reader sees every line as soon
// as it happens. Text that is not valid UTF-8 is written with U+FFFD in its place.
void WriteJsonLine(std::ostream& out, const nlohmann::json& value);

} // namespace Ossel::StoryTool
