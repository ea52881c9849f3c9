#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

class GameObject;

// Finds scene objects by the paths of automation scripts: the name of an open
// panel followed by a child path, "ChoicePanel/OptionUI/Button". A segment "*"
// matches any one name; "NAME#N" picks the N-th child of that name (from 0)
// instead of the first. Inactive children are found too (a dump reports them).
class ObjectPath {
public:
    using PanelLookup = std::function<GameObject*(const std::string& panelName)>;

    // The object at `path`, or null. `findPanel` resolves the first segment.
    static GameObject* Resolve(std::string_view path, const PanelLookup& findPanel);
};

} // namespace Platform
