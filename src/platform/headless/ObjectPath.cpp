/*
 * Finds a scene object from a slash-separated path: the caller's lookup supplies the panel named
 * by the first segment, and the other segments are matched against children, one level each. Split
 * parses the text once, then Walk recurses through the segments by position, returning null when
 * nothing fits.
 */
#include "platform/headless/ObjectPath.h"

#include <charconv>
#include <vector>

#include "platform/scene/GameObject.h"

namespace Platform {
namespace {

struct Segment {
    std::string name; // "*" for any
    int index = -1;   // -1: the first match that leads on
};

std::vector<Segment> Split(std::string_view path)
{
    std::vector<Segment> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        Segment s;
        const std::size_t hash = part.rfind('#');
        int n = -1;
        if (hash != std::string_view::npos) {
            std::string_view digits = part.substr(hash + 1);
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // The suffix must be wholly a non-negative number: "Item#2" gives name "Item" and
            // index 2, while "Item#2b" stays a plain name.
            if (ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty() && n >= 0) {
                part = part.substr(0, hash);
                s.index = n;
            }
        }
        s.name = std::string(part);
        segments.push_back(std::move(s));
        start = end + 1;
    }
    return segments;
}

GameObject* Walk(GameObject& from, const std::vector<Segment>& segments, std::size_t i)
{
    if (i == segments.size()) return &from;
    const Segment& s = segments[i];
    int seen = 0;
    for (GameObject* child : from.Children()) {
        if (child->IsDestroyed()) continue;
        if (s.name != "*" && child->Name() != s.name) continue;
        if (s.index >= 0) {
            // Counts from 0 over live, name-matching children only: among A, B, A, "A#1" takes the
            // third. That choice is final, even if the remaining segments fail below it.
            if (seen++ != s.index) continue;
            return Walk(*child, segments, i + 1);
        }
        // Without an index, a dead end moves on to the next matching sibling.
        if (GameObject* found = Walk(*child, segments, i + 1)) return found;
    }
    return nullptr;
}

} // namespace

GameObject* ObjectPath::Resolve(std::string_view path, const PanelLookup& findPanel)
{
    if (path.empty() || !findPanel) return nullptr;
    const std::vector<Segment> segments = Split(path);
    if (segments.empty() || segments[0].name.empty()) return nullptr;
    GameObject* panel = findPanel(segments[0].name);
    if (!panel) return nullptr;
    return Walk(*panel, segments, 1);
}

} // namespace Platform
