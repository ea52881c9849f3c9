/*
 * Runs a banner through its whole life: Awake records the template height, plays the entry clip
 * and starts the timer, which later hides and destroys the object. SetData fills the labels and
 * must come after Awake, because it finds no labels and no template height before that.
 */
#include "screens/chat/cells/PushMessageUI.h"

#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/widgets/Text.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/cells/ChatLineCount.h"
#include "ui/DisplayLanguage.h"
#include "ui/UIMaster.h"

#include <cmath>

namespace Ossel {

const char* PushMessageUI::NowText(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::English:
        return "now";
    case SystemLanguage::French:
        return "maintenant";
    case SystemLanguage::German:
        return "jetzt";
    case SystemLanguage::Japanese:
        return "\u4eca";
    case SystemLanguage::ChineseSimplified:
        return "\u73b0\u5728";
    case SystemLanguage::ChineseTraditional:
        return "\u73fe\u5728";
    default:
        return nullptr;
    }
}

void PushMessageUI::Awake()
{
    auto& rect = Transform();
    m_TemplateHeight = rect.SizeDelta().y;
    m_ExpandRect = {0.0f, m_TemplateHeight};
    const auto current = rect.LocalPosition();
    rect.SetLocalPosition({m_ExpandRect.x, m_ExpandRect.y, current.z});
    auto* text = Object().Find("Text");
    auto* time = Object().Find("Time");
    m_Text = text != nullptr ? text->GetComponent<Platform::Text>() : nullptr;
    m_Time = time != nullptr ? time->GetComponent<Platform::Text>() : nullptr;
    GivePrintFontWhereMissing(Object());
    m_Animation = Object().GetComponent<Platform::Animation>();
    if (m_Animation != nullptr) {
        // The template's default clip drops the banner in.
        m_Animation->Play();
    }
    if (m_Text == nullptr || m_Time == nullptr) {
        Platform::Log::Warning("chat: banner {} lacks its Text or Time", Object().Name());
    }
    StartRoutine(Timer());
}

void PushMessageUI::SetData(const std::string& text, const std::string& /*time*/)
{
    const SystemLanguage language = DisplayLanguage();
    if (m_Text != nullptr) {
        SetChatText(*m_Text, text);
    }
    if (const char* now = NowText(language); now != nullptr && m_Time != nullptr) {
        SetChatText(*m_Time, now);
    }
    auto font = ChatPrintFont();
    auto* panels = UIMaster::Instance();
    // Without a font or the canvas size the lines cannot be counted, so the banner keeps its
    // height.
    if (font == nullptr || panels == nullptr) {
        return;
    }
    // The text width is the canvas width less a fixed 248, so a canvas 1080 wide leaves 832.
    const float available = std::floor(panels->CanvasResolution().first) - 248.0f;
    const int lines = ChatLineCount(text, available, *font, WrapsAtWords(language));
    if (lines >= 2) {
        auto& rect = Transform();
        // Computed from the template height, not the current one, so repeated fills do not add up.
        // Three lines add 2 * 61 = 122.
        rect.SetSizeDelta({rect.SizeDelta().x, m_TemplateHeight + LineHeight * static_cast<float>(lines - 1)});
    }
}

void PushMessageUI::Hide()
{
    if (m_Animation != nullptr) {
        m_Animation->CrossFade("HideNotification");
    }
}

Platform::Routine PushMessageUI::Timer()
{
    co_await Platform::WaitSeconds{ShowSeconds};
    Hide();
    // Gives the hide clip time to play before the object goes, about 3.25 seconds after Awake.
    // Destroying it leads to OnDestroy, which tells the owner.
    co_await Platform::WaitSeconds{HideSeconds};
    GetWorld().Destroy(Object());
}

void PushMessageUI::OnDestroy()
{
    // Calling an empty std::function throws, and a banner need not have a listener.
    if (OnDestroyEvent) {
        OnDestroyEvent();
    }
}

} // namespace Ossel
