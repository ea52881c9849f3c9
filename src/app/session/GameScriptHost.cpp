#include "app/session/GameScriptHost.h"

#include "app/session/DesktopServices.h"
#include "platform/scene/World.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {
std::string Stamp(Larkspur::DateTime time) { return TimeMaster::FormatDateTime(time); }

// The bus is made anew by a relaunch: register on the current one.
void RegisterForChoices(IEventObserver* observer)
{
    EventHandler::Register(observer, {EventID::OnCreateChoice, EventID::OnSelectChoice,
                                      EventID::OnReconstructState, EventID::OnJumpProgress});
}
} // namespace

GameScriptHost::GameScriptHost(Platform::ScriptHost& inner, const Platform::IWallClock& clock,
                               Platform::RecordingNotificationService& notifications, GameSession::Options options)
    : m_Inner(inner), m_Clock(clock), m_Notifications(notifications), m_Options(std::move(options))
{
    Start();
}

GameScriptHost::~GameScriptHost() { m_Session.reset(); }

void GameScriptHost::Start()
{
    m_Choices.clear();
    m_Session = std::make_unique<GameSession>(m_Inner.GetWorld(), m_Clock, m_Notifications, m_Options);
    RegisterForChoices(this);
}

bool GameScriptHost::Relaunch(std::string&)
{
    m_Inner.SetFocus(false);
    m_Inner.GetWorld().NotifyQuit();
    m_Session.reset();
    // A new process starts with an empty scene.
    for (auto* root : m_Inner.GetWorld().Roots()) {
        m_Inner.GetWorld().Destroy(*root);
    }
    m_Inner.GetWorld().RunEndOfFrame();
    m_Inner.SetFocus(true);
    Start();
    return true;
}

Platform::GameObject* GameScriptHost::FindPanel(const std::string& name)
{
    auto* panels = UIMaster::Existing();
    if (panels != nullptr && panels->IsUIOpen(name)) {
        return &panels->GetUI(name)->Object();
    }
    return nullptr;
}

void GameScriptHost::HandleEvent(const EventData& resp)
{
    if (const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp); create != nullptr && create->Args) {
        m_Choices.clear();
        for (const auto& branch : create->Args->Decision.Branches) {
            m_Choices.push_back(branch.Text);
        }
        return;
    }
    if (resp.eid != EventID::OnCreateChoice) {
        m_Choices.clear();
    }
}

void GameScriptHost::AddDumpFields(nlohmann::ordered_json& dump)
{
    auto* clock = TimeMaster::Existing();
    auto* driver = StateMaster::Existing();
    if (clock != nullptr) {
        dump["game_time"] = Stamp(clock->GameTime());
        dump["timing"] = clock->Timing;
        dump["online"] = clock->Online;
    }
    if (auto* panels = UIMaster::Existing()) {
        dump["panels_open"] = panels->OpenPanels();
    }
    if (driver != nullptr) {
        auto messages = nlohmann::ordered_json::array();
        for (const auto& m : driver->Messages) {
            nlohmann::ordered_json entry;
            entry["type"] = static_cast<int>(m.Type);
            entry["text"] = m.Text;
            entry["t"] = Stamp(m.Time);
            entry["cg"] = m.CGId ? nlohmann::ordered_json(*m.CGId) : nlohmann::ordered_json(nullptr);
            messages.push_back(entry);
        }
        dump["messages"] = messages;
        dump["unread"] = driver->UnreadMessageCount();
    }
    dump["choices"] = m_Choices;
    if (m_Session) {
        auto prefs = nlohmann::ordered_json::object();
        for (const auto& [key, value] : m_Session->PreferenceEntries()) {
            std::visit([&](const auto& v) { prefs[key] = v; }, value);
        }
        dump["prefs"] = prefs;
    }
    auto notifications = nlohmann::ordered_json::array();
    for (const auto& n : m_Notifications.Scheduled()) {
        nlohmann::ordered_json entry;
        entry["channel"] = n.channelId;
        entry["text"] = n.text;
        entry["at"] = Stamp(ToLocalDateTime(n.fireTime));
        notifications.push_back(entry);
    }
    dump["notifications"] = notifications;
}

} // namespace Ossel
