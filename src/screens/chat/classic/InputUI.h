#pragma once

// InputUI: the bottom bar of the classic chat ("InputPanel"): an input box
// with a send button and the settings, album, bookmark and restart buttons.
// The player never types here. When a reply is picked in the choice panel,
// the bar tells the story when the companions' answer is due, types the
// reply into the box a character at a time at a readable pace, pausing
// after each piece of it, with keyboard sounds on the story clock, then
// sends it into the chat and saves. The silent "Ignore" reply
// types and sends nothing. Losing focus mid-reply sends it at once.
//
// Bus: OnSelectChoice (start a reply; without a pick, close the choice
// panel), OnShowBottom (slide), OnReachEnding (bookmark and restart
// buttons), OnReconstructState (hide restart), OnSwitchLanguage (restart
// text), registered while enabled. These two and OnJumpProgress drop a
// reply being typed: the story that replaces the old one has its own record
// of the answer.

#include "platform/audio/AudioClip.h"
#include "platform/widgets/InputField.h"
#include "screens/chat/ChatInputBar.h"
#include "story/storyboard/Response.h"
#include "story/time/DateTime.h"

#include <string>
#include <vector>

namespace Ossel {

class InputUI : public ChatInputBar {
public:
    static constexpr const char* InputActiveSprite = "InputButton_Active";
    static constexpr const char* InputInactiveSprite = "InputButton_Inactive";

    InputUI();

    void HandleEvent(const EventData& resp) override;

    bool IsTyping() const { return m_IsTyping; }
    // The reply being typed.
    const std::string& TypedMessage() const { return m_Message; }
    // Return sends the reply being typed at once, stamped as its typing
    // would have ended.
    bool OnKey(Platform::Key key) override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void AfterSettingsPressed() override;
    void OnSpriteLoaded(const std::string& name) override;

private:
    void StartReply(const SelectChoiceEvent& choice);
    Platform::Routine TypeReply(Larkspur::Storyboard::Response response);
    // Empties the box and appends the reply to the chat as sent at the
    // moment its typing would end (the story's record of it, even when it is
    // sent early because the game loses focus), then saves.
    void SendMessage();
    // Ends the reply being typed without sending it, when the story is
    // replaced under it (a language switch, a restart, a jump).
    void DropReply();
    void SelectSettingsButton();

    Platform::InputField* m_InputBox = nullptr;
    Platform::GameObject* m_InputButton = nullptr;
    Platform::GameObject* m_AlbumButton = nullptr;
    bool m_IsTyping = false;
    std::string m_Message;
    Larkspur::DateTime m_SendAt;
    std::shared_ptr<const Platform::AudioClip> sendingSound;
    bool quitting = false;
};

} // namespace Ossel
