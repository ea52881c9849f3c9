/*
 * Plays out a picked reply as if it were being typed. StartReply checks the choice, tells the
 * story when the answer is due and starts the TypeReply routine, which fills the box frame by
 * frame and calls SendMessage at the end. m_IsTyping is the switch they share: SendMessage and
 * DropReply clear it from outside the routine, and the routine sees that on its next pass and
 * closes the choice panel. `quitting` stops it in the same way when the focus is lost.
 */
#include "screens/chat/classic/InputUI.h"

#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/ReplyScript.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/DisplayLanguage.h"

namespace Ossel {

namespace {
// Gives the default DateTime when there is no clock, so callers need no check of their own.
Larkspur::DateTime GameNow()
{
    auto* clock = TimeMaster::Existing();
    return clock != nullptr ? clock->GameTime() : Larkspur::DateTime{};
}

void PlayEffect(const std::shared_ptr<const Platform::AudioClip>& clip)
{
    auto* sounds = SoundMaster::Existing();
    if (sounds != nullptr && clip != nullptr) {
        sounds->PlayEffect(clip);
    }
}

std::shared_ptr<const Platform::AudioClip> Effect(const char* path)
{
    auto* sounds = SoundMaster::Existing();
    return sounds != nullptr ? sounds->EffectClip(path) : nullptr;
}

} // namespace

InputUI::InputUI()
    : ChatInputBar("SettingsButton_Inactive",
                   {InputActiveSprite, InputInactiveSprite, SettingsActiveSprite, "SettingsButton_Inactive"})
{
}

void InputUI::OnInit()
{
    m_IsTyping = false;
    m_Message.clear();
    LocaliseRestart();
}

void InputUI::OnAwake()
{
    // The lookups below accept a bar without its widgets; later code checks m_InputBox before it
    // writes to it.
    SetUpBar();
    GivePrintFontWhereMissing(Object());
    m_InputBox = Object().GetComponentInChildren<Platform::InputField>(true);
    if (m_InputBox == nullptr) {
        Platform::Log::Warning("chat: InputPanel has no input box");
    } else {
        m_InputBox->SetHideMobileInput(true);
        m_InputButton = m_InputBox->Object().Find("InputButton");
    }
    m_AlbumButton = Child("Album");
    OnTap(m_AlbumButton, [] {
        if (auto* panels = UIMaster::Instance()) {
            panels->ShowUI(UINameConfig::AlbumPanel);
        }
    });
    SetUpEndingButtons();
}

void InputUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnSelectChoice, EventID::OnShowBottom, EventID::OnReachEnding,
                                  EventID::OnReconstructState, EventID::OnSwitchLanguage, EventID::OnJumpProgress});
}

void InputUI::OnDisable() { EventHandler::Remove(this); }

void InputUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnSelectChoice:
        // The bus passes the base type, so the cast confirms that the event carries a choice
        // before its fields are read.
        if (const auto* choice = dynamic_cast<const SelectChoiceEvent*>(&resp)) {
            StartReply(*choice);
        }
        break;
    case EventID::OnShowBottom:
        if (const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp)) {
            OnShowBottom(*bottom);
        }
        break;
    case EventID::OnReachEnding:
        OnReachEnding();
        break;
    case EventID::OnReconstructState:
        // The reply is dropped before the buttons change, so the typing routine finds m_IsTyping
        // cleared when it next runs.
        DropReply();
        HideRestart();
        break;
    case EventID::OnSwitchLanguage:
        DropReply();
        LocaliseRestart();
        break;
    case EventID::OnJumpProgress:
        DropReply();
        break;
    default:
        break;
    }
}

void InputUI::StartReply(const SelectChoiceEvent& choice)
{
    if (choice.Args == nullptr) {
        // No arguments means that nothing was picked: the panel closes and no reply starts.
        ShowBottomEvent(false, UINameConfig::ChoicePanel, false).Send();
        return;
    }
    const auto& branches = choice.Args->Decision.Branches;
    // The option must be an index into the branches: with three of them, 0 to 2 pass. The sign is
    // tested before the cast, which would turn a negative number into a huge one. A missing option
    // is logged as -1.
    if (!choice.OptionID || *choice.OptionID < 0 || static_cast<std::size_t>(*choice.OptionID) >= branches.size()) {
        Platform::Log::Error("chat: a choice names option {} of a decision with {} options",
                             choice.OptionID.value_or(-1), branches.size());
        return;
    }
    const auto& branch = branches[static_cast<std::size_t>(*choice.OptionID)];
    m_Message = ReplyText(branch, DisplayLanguage());
    // One routine is enough: a second would write into the same box and send again.
    if (m_IsTyping) {
        return;
    }
    m_IsTyping = true;
    // The font bundles may have arrived after the bar was built.
    GivePrintFontWhereMissing(Object());
    if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        // The story hears of the answer before the typing starts, with the time at which the
        // typing should be over, so what follows is timed from the end of the reply and not from
        // the tap.
        driver->State()->TryRespond(GameNow() + ReplyDuration(branch.Response, m_Message), choice.Args->ProgressIndex,
                                    *choice.OptionID);
    }
    StartRoutine(TypeReply(branch.Response));
}

// The response is taken by value because the routine lives on over many frames, while the choice
// event that held it may be gone after the first.
Platform::Routine InputUI::TypeReply(Larkspur::Storyboard::Response response)
{
    const auto typing = Effect("Effects/Keyboard2");
    // Kept in a member because SendMessage plays it and can also be called from OnKey or on a loss
    // of focus.
    sendingSound = Effect("Effects/MessageSent");
    // On the story clock: the companions' answer was timed on it.
    const auto start = GameNow();
    const ReplyTiming timing = TypingTimes(response, m_Message);
    m_SendAt = start + timing.Send;
    std::size_t typed = 0;
    if (m_InputBox != nullptr) {
        m_InputBox->ActivateInputField();
    }
    const bool silent = IsIgnoreReply(response);
    while (m_IsTyping && !quitting) {
        if (silent) {
            SetButtonSprite(m_InputButton, InputInactiveSprite);
            SelectSettingsButton();
            co_await Platform::NextFrame{};
            ReloadUIEvent(true).Send();
            m_IsTyping = false;
            break;
        }
        const double since = (GameNow() - start).TotalSeconds();
        // Counts how many characters should be visible by now. With character times 0.1, 0.2 and
        // 0.5 and 0.25 seconds gone, `due` becomes 2, so a slow frame shows both at once and plays
        // a single key sound.
        std::size_t due = typed;
        while (due < timing.CharacterSeconds.size() && timing.CharacterSeconds[due] <= since) {
            ++due;
        }
        if (due > typed) {
            const std::string shown = LeadingCharacters(m_Message, due);
            if (m_InputBox != nullptr) {
                m_InputBox->SetText(shown);
                m_InputBox->MoveTextEnd();
            }
            SetButtonSprite(m_InputButton, InputActiveSprite);
            // A step that ends in a space makes no key sound.
            if (shown.back() != ' ') {
                PlayEffect(typing);
            }
            typed = due;
        }
        // SendMessage clears m_IsTyping, so the loop ends after the wait below.
        if (GameNow() >= m_SendAt) {
            SendMessage();
        }
        co_await Platform::NextFrame{};
    }
    // Reached by every way out of the loop, so the next reply starts with the flag cleared and the
    // choice panel closes whether the reply was sent or dropped.
    quitting = false;
    SelectSettingsButton();
    ShowBottomEvent(false, UINameConfig::ChoicePanel, false).Send();
}

void InputUI::SendMessage()
{
    SetButtonSprite(m_InputButton, InputInactiveSprite);
    if (m_InputBox != nullptr) {
        m_InputBox->SetText("");
    }
    auto* driver = StateMaster::Existing();
    if (driver != nullptr) {
        // Messages still waiting go into the list first, so the reply lands after them.
        driver->AddUnreadMessage();
        Larkspur::Message sent;
        sent.Type = Larkspur::MessageType::Sent;
        // The planned end of typing, not the current time: a reply sent early by key or focus loss
        // keeps the time the story was given.
        sent.Time = m_SendAt;
        sent.Text = m_Message;
        driver->Messages.push_back(std::move(sent));
    }
    // Sent after the message is in the list, so the reload can show it and scroll to it.
    ReloadUIEvent(true).Send();
    m_IsTyping = false;
    PlayEffect(sendingSound);
    if (driver != nullptr) {
        driver->SaveAfterChoice();
    }
}

// Calling this with no reply under way changes nothing, so the event cases need no check.
void InputUI::DropReply()
{
    if (!m_IsTyping) {
        return;
    }
    // The new story already holds the answer (or, after a restart or a jump,
    // never had it): sending the typed one would show it twice.
    m_IsTyping = false;
    SetButtonSprite(m_InputButton, InputInactiveSprite);
    if (m_InputBox != nullptr) {
        m_InputBox->SetText("");
    }
}

void InputUI::OnApplicationFocus(bool focused)
{
    if (!focused) {
        quitting = true;
        // The reply goes out now because the app may not come back. Sending clears m_IsTyping, so
        // the return of the focus clears `quitting` below.
        if (m_IsTyping) {
            SendMessage();
        }
        return;
    }
    if (!m_IsTyping) {
        quitting = false;
    }
}

// True means the key was used. Return is left to others when no reply is being typed.
bool InputUI::OnKey(Platform::Key key)
{
    if (key != Platform::Key::Return || !m_IsTyping || quitting) {
        return false;
    }
    SendMessage();
    return true;
}

void InputUI::SelectSettingsButton()
{
    if (auto* events = Platform::EventSystem::Current(); events != nullptr && SettingsButton() != nullptr) {
        events->SetSelected(SettingsButton());
    }
}

void InputUI::OnSpriteLoaded(const std::string& name)
{
    ChatInputBar::OnSpriteLoaded(name);
    // The inactive look is the button's resting state, so it is applied as soon as its sprite
    // arrives.
    if (name == InputInactiveSprite) {
        SetButtonSprite(m_InputButton, name);
    }
}

void InputUI::AfterSettingsPressed() { ShowEarnedBookmarks(); }

} // namespace Ossel
