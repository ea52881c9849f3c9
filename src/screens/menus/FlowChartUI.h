#pragma once

// FlowChartUI: the bookmarks' chart of the four story days. Its ChapterUI
// nodes (the first four under it, in order) are keyed by the first chapter
// that unlocks them; a node is enabled when one of its day's chapters is
// among the story driver's unlocked chapters.

#include "platform/scene/Component.h"

#include <array>
#include <map>
#include <string>

namespace Ossel {

class ChapterUI;

class FlowChartUI : public Platform::Component {
public:
    struct Node {
        const char* Key;
        // The chapter a jump enters.
        const char* ID;
        // Any of these among the unlocked chapters enables the node.
        std::array<const char*, 3> Unlocks;
    };
    static const std::array<Node, 4>& Nodes();

    // Recomputes which nodes are enabled.
    void Renew();
    ChapterUI* Find(const std::string& key) const;
    const std::map<std::string, ChapterUI*>& Mapping() const { return m_Mapping; }

protected:
    void Awake() override;

private:
    std::map<std::string, ChapterUI*> m_Mapping;
};

} // namespace Ossel
