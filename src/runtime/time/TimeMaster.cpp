#include "runtime/time/TimeMaster.h"

#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/time/LocalTime.h"
#include "story/errors/StoryErrors.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <algorithm>
#include <charconv>

#include "platform/log/Log.h"

namespace Ossel {

using Larkspur::DateTime;
using Larkspur::TimeSpan;

namespace {
constexpr const char* kFirstTime = "FirstTime";
constexpr const char* kTotalTime = "TotalTime";
constexpr const char* kQuitTime = "QuitTime";
constexpr const char* kQuitTimeUtc = "QuitTimeUtc";

// Wall time the fixed steps missed is caught up once it adds up to this: the
// steps' own rounding stays below it, a sleep or a long stall does not.
constexpr TimeSpan kCatchUpThreshold = TimeSpan::FromMilliseconds(500);

// Stored date-times outside these years were not written by this game (a
// forged or damaged file); neither is a timer beyond two centuries.
const DateTime kEarliestStored = DateTime::FromCivil(1970, 1, 1);
const DateTime kLatestStored = DateTime::FromCivil(2200, 1, 1);
constexpr TimeSpan kLongestTimer = TimeSpan::FromDays(200 * 366);

DateTime WallNow() { return LocalNow(*PlatformServices::Get().Clock); }
DateTime UtcWallNow() { return UtcNow(*PlatformServices::Get().Clock); }

// A stored value that does not read back or lies outside the game's years is
// logged and treated as absent, so a damaged preference file costs the
// catch-up, never the start.
std::optional<DateTime> StoredDateTime(Platform::IPreferenceStore& prefs, const char* key)
{
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = prefs.GetString(key, "");
    auto value = TimeMaster::ParseDateTime(text);
    if (!value) {
        Platform::Log::Error("clock: unreadable preference {} \"{}\"", key, text);
        return std::nullopt;
    }
    if (*value < kEarliestStored || *value >= kLatestStored) {
        Platform::Log::Error("clock: preference {} \"{}\" is out of range", key, text);
        return std::nullopt;
    }
    return value;
}

std::optional<TimeSpan> StoredTimer(Platform::IPreferenceStore& prefs)
{
    if (!prefs.HasKey(kTotalTime)) {
        return TimeSpan::Zero();
    }
    const std::string text = prefs.GetString(kTotalTime, "");
    auto value = TimeMaster::ParseTimeSpan(text);
    if (!value || *value < TimeSpan::Zero() || *value > kLongestTimer) {
        Platform::Log::Error("clock: preference {} \"{}\" is unreadable or out of range", kTotalTime, text);
        return std::nullopt;
    }
    return value;
}

// The high-water mark stored at the last focus loss, in UTC. A preference
// file from before the mark was kept has only the local quit time: it is
// taken at today's offset from UTC.
std::optional<DateTime> StoredMark(Platform::IPreferenceStore& prefs)
{
    if (auto mark = StoredDateTime(prefs, kQuitTimeUtc)) {
        return mark;
    }
    if (auto quit = StoredDateTime(prefs, kQuitTime)) {
        return *quit - (WallNow() - UtcWallNow());
    }
    return std::nullopt;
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
    Online = false;
    Timer = TimeSpan::Zero();
    m_Stepped = TimeSpan::Zero();
    m_Uncovered = TimeSpan::Zero();
    Hold();
    const DateTime now = UtcWallNow();
    m_WallSeen = now;
    if (auto first = StoredDateTime(prefs, kFirstTime)) {
        IsFirstTime = false;
        m_FirstRunTime = *first;
        const auto total = StoredTimer(prefs);
        // A game killed before it ever lost focus stored no played time: as
        // for an unreadable one, the wall clock since the first run is the
        // best guess; the saved story keeps it from running backwards.
        if (!total || !prefs.HasKey(kTotalTime)) {
            Timer = std::max(TimeSpan::Zero(), WallNow() - m_FirstRunTime);
            return;
        }
        Timer = *total;
        if (auto mark = StoredMark(prefs)) {
            const TimeSpan away = now - *mark;
            if (away < TimeSpan::Zero()) {
                Platform::Log::Warning(
                    "clock: the wall clock is behind the time last seen by {} s; no time away counted",
                    -away.TotalSeconds());
                m_WallSeen = *mark;
            } else if (away > kLongestTimer - Timer) {
                Platform::Log::Error("clock: {} s away is out of range; no time away counted", away.TotalSeconds());
            } else {
                Timer += away;
            }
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
    auto& scheduler = Corvel::Utility::ChronoTaskExecutor::Instance();
    bool online = false;
    try {
        online = scheduler.Tick(GameTime());
    } catch (const Larkspur::TimelessLoopError& e) {
        // A story that loops at one moment would hang every frame from here on: its
        // tasks go, the game stays responsive and the save is left as it was.
        Platform::Log::Error("story stopped: {}", e.what());
        scheduler.Clear();
    }
    if (online != Online) {
        Online = online;
        if (online) {
            OnlineEvent().Send();
        } else {
            OfflineEvent().Send();
        }
    }
}

void TimeMaster::Step(TimeSpan delta)
{
    m_Stepped += delta;
    Tick(delta);
}

void TimeMaster::Hold()
{
    Timing = false;
    m_Held = true;
}

void TimeMaster::FollowWallClock(TimeSpan frame)
{
    if (m_Held && Timing) {
        // The tasks that fell due while held fire now, in order.
        m_Held = false;
        Tick(TimeSpan::Zero());
    }
    const DateTime now = UtcWallNow();
    const TimeSpan stepped = m_Stepped;
    m_Stepped = TimeSpan::Zero();
    TimeSpan wall = std::max(frame, TimeSpan::Zero());
    if (now < m_WallSeen) {
        // The wall clock was set back: the mark goes on with the frames, so
        // that setting it right again adds only the time really played.
        m_WallSeen += wall;
    } else {
        wall = now - m_WallSeen;
        m_WallSeen = now;
    }
    if (m_Held) {
        Timer += wall;
        return;
    }
    m_Uncovered = std::max(TimeSpan::Zero(), m_Uncovered + wall - stepped);
    if (m_Uncovered >= kCatchUpThreshold) {
        const TimeSpan missed = m_Uncovered;
        m_Uncovered = TimeSpan::Zero();
        Tick(missed);
    }
}

void TimeMaster::NotBefore(DateTime time)
{
    if (time < kEarliestStored || time >= kLatestStored || GameTime() >= time) {
        return;
    }
    Platform::Log::Warning("clock: the saved story is {} s ahead of the stored clock; the clock starts at the story",
                           (time - GameTime()).TotalSeconds());
    Timer = time - m_FirstRunTime;
}

void TimeMaster::UpdateGameTime() { Timer = WallNow() - m_FirstRunTime; }

void TimeMaster::OnApplicationFocus(bool focused)
{
    if (focused) {
        return;
    }
    auto& prefs = *PlatformServices::Get().Preferences;
    prefs.SetString(kQuitTime, FormatDateTime(WallNow()));
    prefs.SetString(kQuitTimeUtc, FormatDateTime(std::max(m_WallSeen, UtcWallNow())));
    prefs.SetString(kTotalTime, FormatTimeSpan(Timer));
}

} // namespace Ossel
