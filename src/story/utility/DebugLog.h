#pragma once

#include <functional>
#include <string_view>

namespace Corvel::Utility {

// The story engine's debug log. The engine depends on the standard library only, so it
// writes its diagnostics through this hook; the game routes it into its own logger, tools
// and tests may capture it. Without a sink the lines go to standard error.
class DebugLog {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level level, std::string_view message)>;

    // Replaces the sink (an empty function restores the standard-error default).
    // Returns the previous sink so a caller can put it back.
    static Sink SetSink(Sink sink);
    // Writes one diagnostic line.
    static void Write(Level level, std::string_view message);
};

} // namespace Corvel::Utility
