#include "screens/chat/classic/InputUI.h"

#include "platform/animation/Animation.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/routine/Waits.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/ReplyScript.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/UINameConfig.h"

namespace Ossel {

namespace {
Larkspur::DateTime GameNow()
{
    auto* clock = TimeMaster::Existing();
    return clock != nullptr ? clock->GameTime() : Larkspur::DateTime{};
}

SystemLanguage DisplayLanguage()
{
    auto* languages = LanguageMaster::Existing();
    return languages != nullptr ? languages->Language : SystemLanguage::English;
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

void SetActive(Platform::GameObject* object, bool active)
{
    if (object != nullptr) {
        object->SetActive(active);
    }
}

bool Shown(const Platform::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
} // namespace

InputUI::InputUI()
    : ChatInputBar("SettingsButton_Inactive",
                   {InputActiveSprite, InputInactiveSprite, SettingsActiveSprite, "SettingsButton_Inactive"})
{
}

const char* InputUI::RestartText(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Recommencer";
    case SystemLanguage::German:
        return "Neustarten";
    case SystemLanguage::Japanese:
        return "リスタート";
    case SystemLanguage::ChineseSimplified:
        return "重新开始";
    case SystemLanguage::ChineseTraditional:
        return "重新開始";
    default:
        return "Restart";
    }
}

void InputUI::OnInit()
{
    m_IsTyping = false;
    m_Message.clear();
    m_Delays.clear();
    LocaliseRestart();
}

void InputUI::LocaliseRestart()
{
    auto* label = Object().Find("RestartButton/Text");
    auto* text = label != nullptr ? label->GetComponent<Platform::Text>() : nullptr;
    if (text != nullptr) {
        SetChatText(*text, RestartText(DisplayLanguage()));
    }
}

void InputUI::OnAwake()
{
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
    m_BookmarkButton = Child("Bookmarks");
    m_RestartButton = Child("RestartButton");
    m_FakeBookmarkButton = Child("BookmarkInactive");
    OnTap(m_BookmarkButton, [] {
        if (auto* panels = UIMaster::Instance()) {
            panels->ShowUI(UINameConfig::BookmarkPanel);
        }
    });
    OnTap(m_AlbumButton, [] {
        if (auto* panels = UIMaster::Instance()) {
            panels->ShowUI(UINameConfig::AlbumPanel);
        }
    });
    OnTap(m_RestartButton, [] {
        if (auto* driver = StateMaster::Existing()) {
            driver->RestartGame();
        }
    });

    ShowBookmarks(false);
    auto* driver = StateMaster::Existing();
    if (driver != nullptr && driver->EndReached()) {
        OpenBonusMenus();
    }
    if (BonusMenus()) {
        ShowBookmarks(true);
    }
    auto* prefs = PlatformServices::Get().Preferences;
    SetActive(m_RestartButton, prefs != nullptr && prefs->GetInt("showRestart", 0) == 1);
    if (auto* animation = m_RestartButton != nullptr ? m_RestartButton->GetComponent<Platform::Animation>() : nullptr) {
        animation->Play("RestartAnimation");
    }
}

void InputUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnSelectChoice, EventID::OnShowBottom, EventID::OnReachEnding,
                                  EventID::OnReconstructState, EventID::OnSwitchLanguage});
}

void InputUI::OnDisable() { EventHandler::Remove(this); }

void InputUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnSelectChoice:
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
        SetActive(m_RestartButton, false);
        break;
    case EventID::OnSwitchLanguage:
        LocaliseRestart();
        break;
    default:
        break;
    }
}

void InputUI::StartReply(const SelectChoiceEvent& choice)
{
    if (choice.Args == nullptr) {
        ShowBottomEvent(false, UINameConfig::ChoicePanel, false).Send();
        return;
    }
    const auto& branches = choice.Args->Decision.Branches;
    if (!choice.OptionID || *choice.OptionID < 0 || static_cast<std::size_t>(*choice.OptionID) >= branches.size()) {
        Platform::Log::Error("chat: a choice names option {} of a decision with {} options",
                             choice.OptionID.value_or(-1), branches.size());
        return;
    }
    const auto& branch = branches[static_cast<std::size_t>(*choice.OptionID)];
    m_Message = ReplyText(branch, DisplayLanguage());
    m_Delays = TypingDelays(branch.Response);
    if (m_IsTyping) {
        return;
    }
    m_IsTyping = true;
    // The font bundles may have arrived after the bar was built.
    GivePrintFontWhereMissing(Object());
    if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        driver->State()->TryRespond(GameNow() + ReplyDuration(branch.Response), choice.Args->ProgressIndex,
                                    *choice.OptionID);
    }
    StartRoutine(TypeReply(branch.Response));
}

Platform::Routine InputUI::TypeReply(Larkspur::Storyboard::Response response)
{
    const auto typing = Effect("Effects/Keyboard2");
    sendingSound = Effect("Effects/MessageSent");
    auto stepClock = GameNow();
    long typed = 0;
    double wait = response.Delays.WaitBeforeInput.TotalSeconds();
    const double waitAfterInput = response.Delays.WaitAfterInput.TotalSeconds();
    if (m_InputBox != nullptr) {
        m_InputBox->ActivateInputField();
    }
    bool typingPhase = true;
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
        const double since = (GameNow() - stepClock).TotalSeconds();
        if (typingPhase && static_cast<std::size_t>(typed) < CharacterCount(m_Message)) {
            if (since > wait) {
                const std::string shown = LeadingCharacters(m_Message, static_cast<std::size_t>(typed) + 1);
                if (m_InputBox != nullptr) {
                    m_InputBox->SetText(shown);
                }
                SetButtonSprite(m_InputButton, InputActiveSprite);
                if (shown != " ") {
                    PlayEffect(typing);
                }
                stepClock = GameNow();
                if (typed >= static_cast<long>(m_Delays.size()) - 1) {
                    typingPhase = false;
                } else {
                    wait = m_Delays[static_cast<std::size_t>(typed)];
                    ++typed;
                }
            }
            if (m_InputBox != nullptr) {
                m_InputBox->MoveTextEnd();
            }
        } else if (since > waitAfterInput) {
            SendMessage();
        }
        co_await Platform::NextFrame{};
    }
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
        driver->AddUnreadMessage();
        Larkspur::Message sent;
        sent.Type = Larkspur::MessageType::Sent;
        sent.Time = GameNow();
        sent.Text = m_Message;
        driver->Messages.push_back(std::move(sent));
    }
    ReloadUIEvent(true).Send();
    m_IsTyping = false;
    PlayEffect(sendingSound);
    if (PlatformServices::Get().Host.DevelopmentBuild) {
        Platform::Log::Info("<<<< S A V I N G  G A M E >>>>");
    }
    if (auto* saves = SaveLoadGame::instance) {
        saves->SaveGameState();
    }
    if (auto* prefs = PlatformServices::Get().Preferences; prefs != nullptr && driver != nullptr) {
        prefs->SetInt("ReadMessageCount", static_cast<int>(driver->Messages.size()));
    }
}

void InputUI::OnApplicationFocus(bool focused)
{
    if (!focused) {
        quitting = true;
        if (m_IsTyping) {
            SendMessage();
        }
        return;
    }
    if (!m_IsTyping) {
        quitting = false;
    }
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
    if (name == InputInactiveSprite) {
        SetButtonSprite(m_InputButton, name);
    }
}

bool InputUI::BonusMenus() const
{
    auto* prefs = PlatformServices::Get().Preferences;
    return prefs != nullptr && prefs->GetInt("bonusMenus", 0) == 1;
}

void InputUI::OpenBonusMenus()
{
    if (auto* prefs = PlatformServices::Get().Preferences) {
        prefs->SetInt("bonusMenus", 1);
        prefs->Save();
    }
}

void InputUI::ShowBookmarks(bool shown)
{
    SetActive(m_BookmarkButton, shown);
    SetActive(m_FakeBookmarkButton, !shown);
}

void InputUI::AfterSettingsPressed()
{
    if (BonusMenus()) {
        ShowBookmarks(true);
    }
}

void InputUI::OnReachEnding()
{
    auto* driver = StateMaster::Existing();
    const bool endReached = driver != nullptr && driver->EndReached();
    if (!Shown(m_BookmarkButton)) {
        if (BonusMenus()) {
            ShowBookmarks(true);
        }
        if (endReached) {
            OpenBonusMenus();
        }
    }
    if (m_RestartButton != nullptr && !m_RestartButton->ActiveSelf()) {
        if ((driver != nullptr && driver->IsDead()) || endReached) {
            m_RestartButton->SetActive(true);
        }
        if (auto* animation = m_RestartButton->GetComponent<Platform::Animation>()) {
            animation->Play("RestartAnimation");
        }
    }
}

} // namespace Ossel
