#pragma once

#include <cstddef>
#include <string>

// A deterministic plot-script-like chapter text of about `bytes` bytes: 7-column rows with
// ids, waits, triggers, English and Japanese lines, some quoted cells with commas, quotes
// and line breaks, CRLF line ends.
std::string GeneratePlotScriptText(std::size_t bytes);
