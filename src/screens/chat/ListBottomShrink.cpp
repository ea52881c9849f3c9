/*
 * Switches a list between two rectangles, both worked out in Init, which has to run first because
 * Open does nothing without a list. The names of the open panels decide which rectangle applies,
 * and the routine handles let Close cancel shrinks still waiting.
 */
#include "screens/chat/ListBottomShrink.h"

#include "platform/routine/Waits.h"
#include "platform/scene/RectTransform.h"
#include "ui/UIMaster.h"

#include <algorithm>

namespace Ossel {

void ListBottomShrink::Init(Platform::Component& list, Platform::Vector2 expandRect)
{
    m_List = &list;
    m_ExpandRect = expandRect;
    // With 800 units and a centred pivot, a list 1600 high at y 0 becomes 800 high at y 400, its
    // top still at 800.
    m_ShrinkRect = expandRect + Platform::Vector2{0.0f, UIMaster::KeyboardHeight * 0.5f};
    m_ExpandSize = list.Transform().SizeDelta();
    m_ShrinkSize = m_ExpandSize - Platform::Vector2{0.0f, UIMaster::KeyboardHeight};
    SetPlace(m_ExpandRect, m_ExpandSize);
    m_BottomUIList.clear();
}

void ListBottomShrink::Open(const std::string& uiName, std::function<void()> shrunk)
{
    if (m_List == nullptr) {
        return;
    }
    // A name opened twice is listed once, so one Close releases it, yet its second `shrunk` still
    // gets a routine.
    if (std::find(m_BottomUIList.begin(), m_BottomUIList.end(), uiName) == m_BottomUIList.end()) {
        m_BottomUIList.push_back(uiName);
    }
    m_AnimateBottom.push_back(m_List->StartRoutine(AnimateBottom(std::move(shrunk))));
}

bool ListBottomShrink::Close(const std::string& uiName)
{
    std::erase(m_BottomUIList, uiName);
    if (!m_BottomUIList.empty() || m_List == nullptr) {
        return false;
    }
    // Stopped before the list is restored, or a waiting routine would shrink it again with no
    // panel open.
    for (const auto& routine : m_AnimateBottom) {
        m_List->StopRoutine(routine);
    }
    m_AnimateBottom.clear();
    SetPlace(m_ExpandRect, m_ExpandSize);
    return true;
}

Platform::Routine ListBottomShrink::AnimateBottom(std::function<void()> shrunk)
{
    co_await Platform::WaitSeconds{Delay};
    SetPlace(m_ShrinkRect, m_ShrinkSize);
    if (shrunk) {
        shrunk();
    }
}

void ListBottomShrink::SetPlace(Platform::Vector2 position, Platform::Vector2 size)
{
    auto& rect = m_List->Transform();
    const auto current = rect.LocalPosition();
    rect.SetLocalPosition({position.x, position.y, current.z});
    rect.SetSizeDelta(size);
}

} // namespace Ossel
