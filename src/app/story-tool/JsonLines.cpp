/*
 * Line breaks inside strings are escaped by the dump, so one value stays on one line.
 */
#include "JsonLines.h"

namespace Ossel::StoryTool {

void WriteJsonLine(std::ostream& out, const nlohmann::json& value)
{
    out << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

} // namespace Ossel::StoryTool
