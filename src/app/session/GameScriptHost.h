#pragma once

// GameScriptHost: the game as scripted headless play sees it. Wraps the
// platform's script host (window, frames, input) and adds what the game
// knows: panels found by the panel manager, the game state in every dump
// (game time, clock, messages, unread count, pending choices, preferences,
// scheduled notifications) and a relaunch on the same storage.

#include "app/session/GameSession.h"
#include "platform/headless/ScriptHost.h"
#include "platform/notify/RecordingNotificationService.h"
#include "runtime/events/IEventObserver.h"

#include <memory>
#include <string>
#include <vector>

namespace Ossel {

class GameScriptHost : public Platform::ScriptHost, public IEventObserver {
public:
    // `inner`, the clock and the notifications must outlive this host.
    GameScriptHost(Platform::ScriptHost& inner, const Platform::IWallClock& clock,
                   Platform::RecordingNotificationService& notifications, GameSession::Options options);
    ~GameScriptHost() override;

    Platform::World& GetWorld() override { return m_Inner.GetWorld(); }
    void RunFrame(double seconds) override { m_Inner.RunFrame(seconds); }
    void RunSeconds(double seconds) override { m_Inner.RunSeconds(seconds); }
    void Deliver(const Platform::InputEvent& event) override { m_Inner.Deliver(event); }
    bool Screenshot(const std::string& path, std::string& error) override { return m_Inner.Screenshot(path, error); }
    void SetFocus(bool focused) override { m_Inner.SetFocus(focused); }
    void SetVisible(bool visible) override { m_Inner.SetVisible(visible); }
    void MoveWallClock(double seconds) override { m_Inner.MoveWallClock(seconds); }
    long long FrameCount() const override { return m_Inner.FrameCount(); }

    // Focus lost, quit, then a new session on the same storage.
    bool Relaunch(std::string& error) override;
    void Quit() override;
    // The panel of that name held by the panel manager and shown.
    Platform::GameObject* FindPanel(const std::string& name) override;
    void AddDumpFields(nlohmann::ordered_json& dump) override;

    // Tracks the pending choices for the dumps.
    void HandleEvent(const EventData& resp) override;

private:
    void Start();

    Platform::ScriptHost& m_Inner;
    const Platform::IWallClock& m_Clock;
    Platform::RecordingNotificationService& m_Notifications;
    GameSession::Options m_Options;
    std::unique_ptr<GameSession> m_Session;
    std::vector<std::string> m_Choices;
};

} // namespace Ossel
