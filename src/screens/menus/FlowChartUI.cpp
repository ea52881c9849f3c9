/*
 * Ties a fixed table of chart nodes to the ChapterUI children and switches them by the unlocked
 * chapters. Awake fills the map that Find and Renew read; before it has run, Find returns null and
 * Renew changes nothing.
 */
#include "screens/menus/FlowChartUI.h"

#include "platform/log/Log.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/ChapterUI.h"

#include <algorithm>

namespace Ossel {

const std::array<FlowChartUI::Node, 4>& FlowChartUI::Nodes()
{
    static const std::array<Node, 4> nodes{{
        {"1", "1", {"1", "1", "1"}},
        {"801", "822", {"801", "802", "803"}},
        {"1301", "1323", {"1301", "1302", "1303"}},
        {"1813", "1801", {"1801", "1802", "1813"}},
    }};
    return nodes;
}

void FlowChartUI::Awake()
{
    const auto chapters = Object().GetComponentsInChildren<ChapterUI>(true);
    if (chapters.size() < Nodes().size()) {
        Platform::Log::Warning("bookmarks: the flow chart has {} of its {} nodes", chapters.size(), Nodes().size());
    }
    // Table rows and children are paired by position, so reordering the children gives them other
    // chapters. Surplus children are left alone, and rows without a child stay out of the map.
    for (std::size_t i = 0; i < Nodes().size() && i < chapters.size(); ++i) {
        chapters[i]->SetID(Nodes()[i].ID);
        m_Mapping[Nodes()[i].Key] = chapters[i];
    }
}

ChapterUI* FlowChartUI::Find(const std::string& key) const
{
    auto it = m_Mapping.find(key);
    return it == m_Mapping.end() ? nullptr : it->second;
}

void FlowChartUI::Renew()
{
    // Everything goes off first, so without a StateMaster the mapped nodes all stay disabled.
    for (auto& [key, node] : m_Mapping) {
        node->SetActive(false);
    }
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    const auto& unlocked = driver->UnlockChapters;
    const auto reached = [&unlocked](const char* id) {
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    };
    for (const auto& node : Nodes()) {
        auto* chapter = Find(node.Key);
        // One unlocked chapter is enough: 802 alone enables the node with key 801.
        if (chapter != nullptr && std::any_of(node.Unlocks.begin(), node.Unlocks.end(), reached)) {
            chapter->SetActive(true);
        }
    }
}

} // namespace Ossel
