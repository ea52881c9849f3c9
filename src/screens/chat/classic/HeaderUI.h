#pragma once

// HeaderUI: the classic chat's title bar ("HeaderPanel"): the name tag
// ("Name": "O S S E L" once the story revealed the messaging application's
// name, else "unknown" in the display language) and the contact's state line
// ("State": online, offline or typing). It follows the bus (online, offline,
// language, name, a new story state) and the story state's typing and
// message events. While the state line still shows its template placeholder
// "State" for more than three seconds of running clock it fast-forwards to
// the next story task, which repairs a story stalled before its first
// message. Development builds add debug tools: force the next message,
// re-anchor the story at a chapter id, and show or hide them by tapping the
// name tag.

#include "platform/core/Signal.h"
#include "platform/core/Vector2.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "story/state/Event.h"
#include "ui/BaseUI.h"

#include <string>
#include <vector>

namespace Platform {
class GameObject;
class InputField;
class Text;
} // namespace Platform

namespace Ossel {

class HeaderUI : public BaseUI, public IEventObserver {
public:
    static constexpr Platform::Vector2 ExpandRect{0.0f, 1200.0f};
    static constexpr const char* Placeholder = "State";
    static constexpr float StallSeconds = 3.0f;

    // The texts of one language.
    struct Texts {
        const char* NameKnown;
        const char* NameUnknown;
        const char* Online;
        const char* Offline;
        const char* Typing;
    };
    // English for any language without texts of its own.
    static const Texts& TextsFor(SystemLanguage language);

    void HandleEvent(const EventData& resp) override;

    // Shows the name tag by the story's "Name" variable or the "OsselName"
    // preference.
    void RefreshName();
    // The debug re-anchoring: a new story state entering `chapterId` now.
    void Reanchor(const std::string& chapterId);

    bool IsOnline() const { return m_isOnline; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AttachStory();
    void SetState(const char* text);
    void ShowOnlineState(bool online);
    void ToggleDebug();

    Platform::Vector2 m_ExpandRect = ExpandRect;
    Platform::GameObject* m_Button = nullptr;
    Platform::Text* m_StateText = nullptr;
    Platform::Text* m_NameTag = nullptr;
    Platform::GameObject* m_ReanchorButton = nullptr;
    Platform::InputField* m_ReanchorInput = nullptr;
    Platform::GameObject* ac15Degbugtext = nullptr;
    bool m_isOnline = false;
    float ffCheck = 0.0f;
    bool hidden = false;
    std::vector<Platform::Connection> m_Taps;
    Larkspur::ScopedConnection m_Typing;
    Larkspur::ScopedConnection m_Received;
};

} // namespace Ossel
