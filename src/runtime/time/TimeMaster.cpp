#include "runtime/time/TimeMaster.h"

#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/time/LocalTime.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <charconv>

#include "platform/log/Log.h"

namespace Ossel {

using Larkspur::DateTime;
using Larkspur::TimeSpan;

namespace {
constexpr const char* kFirstTime = "FirstTime";
constexpr const char* kTotalTime = "TotalTime";
constexpr const char* kQuitTime = "QuitTime";

DateTime WallNow() { return LocalNow(*PlatformServices::Get().Clock); }

// The time since the stored quit time. A phone clock set back meanwhile would
// make it negative and run the story backwards: count no time away instead.
TimeSpan TimeAway(DateTime quit)
{
    const TimeSpan away = WallNow() - quit;
    if (away < TimeSpan::Zero()) {
        Platform::Log::Warning("clock: the wall clock is behind the quit time by {} s; no time away counted",
                     -away.TotalSeconds());
        return TimeSpan::Zero();
    }
    return away;
}

// A stored value that does not read back is logged and treated as absent, so
// a damaged preference file costs the catch-up, never the start.
std::optional<DateTime> StoredDateTime(IPreferenceStore& prefs, const char* key)
{
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    auto value = TimeMaster::ParseDateTime(prefs.GetString(key, ""));
    if (!value) {
        Platform::Log::Error("clock: unreadable preference {}", key);
    }
    return value;
}
} // namespace

std::string TimeMaster::FormatDateTime(DateTime time)
{
    // Whole seconds: the fraction of ToIsoString is dropped.
    const auto whole = DateTime::FromTicks(time.Ticks() - time.Ticks() % TimeSpan::TicksPerSecond);
    std::string text = whole.ToIsoString();
    auto dot = text.find('.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

std::optional<DateTime> TimeMaster::ParseDateTime(const std::string& text) { return DateTime::TryParseIso(text); }

std::string TimeMaster::FormatTimeSpan(TimeSpan span) { return std::to_string(span.Ticks()); }

std::optional<TimeSpan> TimeMaster::ParseTimeSpan(const std::string& text)
{
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    // No span between two game times is longer than the calendar; a stored one that is
    // (a forged TotalTime near the int64 limits) is not a play time.
    if (ticks < -DateTime::LastTick || ticks > DateTime::LastTick) {
        return std::nullopt;
    }
    return TimeSpan::FromTicks(ticks);
}

void TimeMaster::Init()
{
    SingletonBase::Init();
    auto& prefs = *PlatformServices::Get().Preferences;
    Timing = false;
    Online = false;
    Timer = TimeSpan::Zero();
    if (auto first = StoredDateTime(prefs, kFirstTime)) {
        IsFirstTime = false;
        m_FirstRunTime = *first;
        if (prefs.HasKey(kTotalTime)) {
            if (auto total = ParseTimeSpan(prefs.GetString(kTotalTime, ""))) {
                Timer = *total;
            } else {
                Platform::Log::Error("clock: unreadable preference {}", kTotalTime);
            }
        }
        if (auto quit = StoredDateTime(prefs, kQuitTime)) {
            Timer += TimeAway(*quit);
        }
        return;
    }
    IsFirstTime = true;
    m_FirstRunTime = WallNow();
    prefs.SetString(kFirstTime, FormatDateTime(m_FirstRunTime));
    // The stored text holds whole seconds; keep the clock on what reads back.
    m_FirstRunTime = *ParseDateTime(prefs.GetString(kFirstTime, ""));
}

void TimeMaster::Tick(TimeSpan delta)
{
    if (!Timing) {
        return;
    }
    Timer += delta;
    const bool online = Corvel::Utility::ChronoTaskExecutor::Instance().Tick(GameTime());
    if (online != Online) {
        Online = online;
        if (online) {
            OnlineEvent().Send();
        } else {
            OfflineEvent().Send();
        }
    }
}

void TimeMaster::UpdateGameTime() { Timer = WallNow() - m_FirstRunTime; }

void TimeMaster::OnApplicationFocus(bool focused)
{
    auto& prefs = *PlatformServices::Get().Preferences;
    if (!focused) {
        prefs.SetString(kQuitTime, FormatDateTime(WallNow()));
        prefs.SetString(kTotalTime, FormatTimeSpan(Timer));
        return;
    }
    if (auto quit = StoredDateTime(prefs, kQuitTime)) {
        Tick(TimeAway(*quit));
    }
}

} // namespace Ossel
