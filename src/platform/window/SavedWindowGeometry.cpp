/*
 * Maps a window geometry to five integer preferences and back, all or nothing: one missing value
 * discards the rest. Load and Save both rely on the order of kKeys.
 */
#include "platform/window/SavedWindowGeometry.h"

#include <limits>

#include "platform/prefs/Preferences.h"

namespace Platform {

namespace {
constexpr const char* kKeys[] = {"x", "y", "width", "height", "fullscreen"};
// Window coordinates may be negative or zero, so the smallest integer marks a missing value
// instead.
constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();
} // namespace

std::optional<WindowGeometry> SavedWindowGeometry::Load(const Preferences& prefs)
{
    std::int32_t values[5];
    for (int i = 0; i < 5; ++i) {
        values[i] = prefs.GetInt(kKeys[i], kMissing);
        if (values[i] == kMissing) {
            return std::nullopt;
        }
    }
    if (values[2] <= 0 || values[3] <= 0) {
        return std::nullopt;
    }
    // Any nonzero number reads as fullscreen; Save writes 1 or 0.
    return WindowGeometry{{values[0], values[1], values[2], values[3]}, values[4] != 0};
}

void SavedWindowGeometry::Save(Preferences& prefs, const WindowGeometry& geometry)
{
    const std::int32_t values[5] = {geometry.client.x, geometry.client.y, geometry.client.width, geometry.client.height,
                                    geometry.fullscreen ? 1 : 0};
    for (int i = 0; i < 5; ++i) {
        prefs.SetInt(kKeys[i], values[i]);
    }
    static_cast<void>(prefs.Save());
}

} // namespace Platform
