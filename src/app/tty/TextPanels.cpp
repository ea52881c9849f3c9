#include "app/tty/TextPanels.h"

#include "platform/routine/Waits.h"
#include "platform/scene/World.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/game/GameMaster.h"
#include "runtime/save/SaveNotice.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/menus/CutsceneUI.h"
#include "screens/menus/EndingUI.h"
#include "screens/menus/GameOverPanel.h"
#include "screens/menus/MainUI.h"
#include "screens/menus/TransitionPanel.h"
#include "ui/DisplayLanguage.h"
#include "ui/StorageNoticePanel.h"

namespace Ossel::Tty {

namespace {
int Pref(const char* key)
{
    auto* prefs = PlatformServices::Get().Preferences;
    return prefs != nullptr ? prefs->GetInt(key, 0) : 0;
}

// A panel that speaks through the chat.
class TextPanel : public BaseUI {
public:
    void SetChat(TextChat& chat) { m_Chat = &chat; }

protected:
    TextChat& Chat() { return *m_Chat; }

private:
    TextChat* m_Chat = nullptr;
};

// The splash screens and the first-run notice: the managers start, then
// the title, which the terminal passes at once.
class StartPanel : public TextPanel {
protected:
    void OnShow(const std::any&) override
    {
        StartRoutine([](StartPanel* self) -> Platform::Routine {
            co_await Platform::NextFrame{};
            GameMaster::InitScrollScene();
            self->Chat().Attach();
            if (auto* panels = UIMaster::Instance()) {
                panels->ShowUI(UINameConfig::MainPanel);
            }
        }(this));
    }
};

// The title: enters the chat of the current look, saving first when it
// comes after the credits, as the title screen's tap does.
class TitlePanel : public TextPanel {
public:
    bool fromCredits = false;

protected:
    void OnShow(const std::any&) override
    {
        if (auto* clock = TimeMaster::Existing()) {
            clock->Hold();
        }
        StartRoutine([](TitlePanel* self) -> Platform::Routine {
            co_await Platform::NextFrame{};
            const bool afterCredits = self->fromCredits;
            self->fromCredits = false;
            // Destroys this panel too: nothing after it touches its members.
            MainUI::EnterChat(self->GetWorld(), afterCredits);
        }(this));
    }
};

// An ending: its line, then the game-over card's words; the ending counts as
// read at once (the window's tap on the ending screen).
class EndingPanel : public TextPanel {
protected:
    void OnShow(const std::any& param) override
    {
        std::string ending;
        if (const auto* id = std::any_cast<std::string>(&param)) {
            ending = *id;
        } else if (const auto* literal = std::any_cast<const char*>(&param); literal != nullptr && *literal) {
            ending = *literal;
        }
        UIMaster::Instance()->ScreenEffectIntensity = 0;
        const SystemLanguage language = DisplayLanguage();
        Chat().Say("— " + WithoutTags(EndingUI::TextFor(language)) + " —");
        ReachEndingEvent(ending).Send();
        const auto card = GameOverPanel::TextsFor(language);
        Chat().Say(WithoutTags(std::string(card.Title) + " " + card.Body));
        Chat().Say("(ending " + ending + "; /restart plays again)");
        Chat().NoteEnding();
        Hide();
    }
};

// The credits of the true ending, told; then the title, as the window's
// credits end.
class CreditsPanel : public TextPanel, public ICreditsScreen {
public:
    void PlaybackCredits() override
    {
        Chat().Say("— Ossel — the end. Credits roll. —");
        StartRoutine([](CreditsPanel* self) -> Platform::Routine {
            co_await Platform::WaitSeconds{TransitionPanel::CreditsSeconds};
            self->Finish();
        }(this));
    }

private:
    void Finish()
    {
        TransitionPanel::CloseTrueEnding();
        Chat().Say("(ending 3; /restart plays again)");
        Chat().NoteEnding();
        if (auto* title = dynamic_cast<TitlePanel*>(UIMaster::Instance()->ShowUI(UINameConfig::MainPanel))) {
            title->fromCredits = true;
        }
        Hide();
    }
};

// The cutscene: the runes gather, the circle waits for taps (Enter), and
// once the story's performances are through the fantasy look begins, as the
// window's magic circle leads there.
class CutscenePanel : public TextPanel, public ICutsceneScreen, public IEventObserver {
public:
    void StartCutscene(const Larkspur::CutsceneEventArgs& args) override
    {
        m_CutsceneID = args.CutsceneId;
        m_Performances = args.Performances;
        Chat().Say("A magic circle burns in the middle of the chat. Press Enter to touch it.");
        Chat().SetTapTarget([this] { TryCutscene(); });
        TryCutscene();
        if (auto* clock = TimeMaster::Existing()) {
            clock->Timing = false;
        }
    }
    void CancelRunes() override {}
    void HandleEvent(const EventData& resp) override
    {
        if (resp.eid == EventID::OnTransferRune && !m_RunesTold) {
            m_RunesTold = true;
            Chat().Say("Runes flicker across the screen.");
        }
    }

protected:
    void OnEnable() override { EventHandler::Register(this, EventID::OnTransferRune); }
    void OnDisable() override { EventHandler::Remove(this); }
    void OnShow(const std::any&) override
    {
        m_Count = 0;
        if (Pref("atEnding") == 1) {
            Hide();
        }
    }
    void OnPanelDestroy() override { Chat().SetTapTarget({}); }

private:
    void TryCutscene()
    {
        if (m_Performances == nullptr || m_Finishing) {
            return;
        }
        ++m_Count;
        auto* driver = StateMaster::Existing();
        auto* clock = TimeMaster::Existing();
        if (driver == nullptr || driver->State() == nullptr || clock == nullptr) {
            return;
        }
        if (!driver->State()->TryCutscene(clock->GameTime(), m_CutsceneID, m_Count)) {
            return;
        }
        m_Count = 0;
        Chat().Say("The circle brightens.");
        if (m_Performances->empty()) {
            m_Finishing = true;
            Chat().SetTapTarget({});
            auto* sound = SoundMaster::Existing();
            if (sound == nullptr) {
                StartRoutine(Finale());
                return;
            }
            Platform::Ref<CutscenePanel> self(this);
            sound->FadeCompleteCallback.push_back([self] {
                if (auto* panel = self.Get()) {
                    panel->StartRoutine(panel->Finale());
                }
            });
        }
    }

    // The window's light-up takes twelve seconds before the circle closes.
    Platform::Routine Finale()
    {
        Chat().Say("Light floods out of the circle.");
        co_await Platform::WaitSeconds{12.0};
        if (Pref("showRestart") == 1) {
            Hide();
            co_return;
        }
        Chat().Say("The chat turns to parchment and handwriting: the other world.");
        // Destroys this panel too: nothing after it touches its members.
        CutsceneUI::EnterFantasyLook(GetWorld());
    }

    std::string m_CutsceneID;
    std::shared_ptr<std::vector<Larkspur::Storyboard::Performance>> m_Performances;
    std::int32_t m_Count = 0;
    bool m_RunesTold = false;
    bool m_Finishing = false;
};

// The storage notice (damaged files, another instance) and the save error.
class NoticePanel : public TextPanel, public ISaveErrorView {
public:
    void UpdateErrorText(const std::string& text) override { Chat().Say("(" + text + ")"); }

protected:
    void OnShow(const std::any& param) override
    {
        if (const auto* notice = std::any_cast<SaveNotice>(&param)) {
            // Appended in steps: GCC 12 at -O3 reports a false -Wrestrict on "(" + text + ")".
            std::string line = "(";
            line += WithoutTags(StorageNoticePanel::BodyFor(*notice, DisplayLanguage()));
            line += ')';
            Chat().Say(line);
            if (notice->OnClose) {
                notice->OnClose();
            }
        }
        Hide();
    }
};

template <class T> void Register(UIMaster& panels, const char* name, TextChat& chat)
{
    panels.RegisterPanel(name, [&chat](Platform::GameObject& object) -> BaseUI& {
        auto& panel = object.AddComponent<T>();
        panel.SetChat(chat);
        return panel;
    });
}
} // namespace

std::string WithoutTags(const std::string& text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            const std::string tag = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
            const std::string name =
                tag.substr(tag.starts_with('/') ? 1 : 0, tag.find_first_of("= ") - (tag.starts_with('/') ? 1 : 0));
            if (name == "b" || name == "i" || name == "size" || name == "color") {
                i = close + 1;
                continue;
            }
        }
        out += text[i] == '\n' ? ' ' : text[i];
        ++i;
    }
    // The line breaks of a card become single spaces.
    std::string collapsed;
    for (char c : out) {
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') {
            continue;
        }
        collapsed += c;
    }
    while (!collapsed.empty() && collapsed.back() == ' ') {
        collapsed.pop_back();
    }
    return collapsed;
}

void RegisterTextPanels(UIMaster& panels, TextChat& chat)
{
    for (const char* name : {UINameConfig::NotificationConfirmation, UINameConfig::SplashScreenPanel}) {
        Register<StartPanel>(panels, name, chat);
    }
    Register<TitlePanel>(panels, UINameConfig::MainPanel, chat);
    Register<EndingPanel>(panels, UINameConfig::EndingPanel, chat);
    Register<CreditsPanel>(panels, UINameConfig::TransitionPanel, chat);
    Register<CutscenePanel>(panels, UINameConfig::CutscenePanel, chat);
    Register<NoticePanel>(panels, UINameConfig::StorageNotice, chat);
    Register<NoticePanel>(panels, UINameConfig::SaveError, chat);
    // Languages are a command here; the window's panel would look for its buttons.
    panels.RegisterPanel<BaseUI>(UINameConfig::LanguagePanel);
}

} // namespace Ossel::Tty
