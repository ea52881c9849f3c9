/*
 * Turns story music codes into passes scheduled on two alternating audio sources, and control cues
 * into events timed against the music. Codes enter m_TaskQueue through OnBGMChanged;
 * PlayAudioSource takes them one at a time through LoadClip, PlayClip and PlayBGM, which changes
 * section in place or starts FadeMusic. m_IsLoading closes the queue and stops loop scheduling
 * until a change is done, so a path that left it set would silence everything after it. m_Source
 * is the source scheduled last, flip the index of the other one, and m_NextEventTime the
 * audio-clock time at which the next pass should start.
 */
#include "runtime/sound/SoundMaster.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "platform/audio/AudioDecoder.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/MusicCode.h"
#include "story/errors/StoryErrors.h"
#include "story/storyboard/Trigger.h"
#include "story/utility/Csv.h"
#include "story/utility/DebugLog.h"
#include "story/utility/Utf8Text.h"

namespace Ossel {

namespace {

using Corvel::Utility::DebugLog;

void Log(const std::string& message) { DebugLog::Write(DebugLog::Level::Info, message); }

void Warn(const std::string& message) { DebugLog::Write(DebugLog::Level::Warning, message); }

// Reads one audio table from the package as the plot scripts are read (UTF-8,
// byte-order mark dropped); any failure is logged and gives an empty table,
// so the game plays on without that part of the sound.
Corvel::Utility::CsvPtr ReadTable(const SoundMaster::Services& services, const std::string& path)
{
    Corvel::Utility::CsvPtr table;
    if (!services.ReadPackageFile) {
        Warn("sound: no package reader for " + path);
    } else {
        std::string error;
        const auto text = services.ReadPackageFile(path, error);
        if (!text)
            Warn("sound: cannot read " + path + ": " + error);
        else if (!Corvel::Utility::Csv::TryParse(Corvel::Utility::Utf8Text::FromBytes(*text),
                                                 Larkspur::Storyboard::SoundMap::EXPECTED_NCOL, table))
            Warn("sound: malformed CSV in " + path);
    }
    if (!table)
        table = std::make_shared<const Corvel::Utility::Csv>(Larkspur::Storyboard::SoundMap::EXPECTED_NCOL,
                                                             std::vector<std::string>{});
    return table;
}

// A file can parse as CSV and still be refused by the map's constructor. That error is logged and
// the map is built from no rows instead, so OnControl and PlayBGM can dereference their maps
// unchecked after Init.
template <class Map> std::unique_ptr<Map> BuildMap(const SoundMaster::Services& services, const std::string& path)
{
    try {
        return std::make_unique<Map>(ReadTable(services, path)->Slice());
    } catch (const Larkspur::StoryError& e) {
        Warn("sound: " + path + ": " + e.what());
    }
    auto empty = std::make_shared<const Corvel::Utility::Csv>(Map::EXPECTED_NCOL, std::vector<std::string>{});
    return std::make_unique<Map>(empty->Slice());
}

} // namespace

SoundMaster::~SoundMaster()
{
    *m_Alive = false;
    for (auto& source : m_Sources) source.Stop();
    e_source.Stop();
}

void SoundMaster::Configure(const Services& services) { m_Services = services; }

void SoundMaster::Init()
{
    // Returning before the base Init when there is no engine leaves m_IsInit false, so a call made
    // too early can be repeated after Configure.
    if (m_IsInit || m_Services.Engine == nullptr) return;
    SingletonBase<SoundMaster>::Init();
    InitMap();
    m_Clips.clear();
    m_Sources[0] = m_Services.Engine->CreateSource();
    m_Sources[1] = m_Services.Engine->CreateSource();
    e_source = m_Services.Engine->CreateSource();
    m_Source = m_Sources[0];
    // m_Source is source 0 here, so source 1 is the idle one and takes the first pass.
    flip = 1;
    SetMusicVolume(1.0f);
    m_TaskQueue.clear();
    m_CurrentClip.clear();
    if (m_Services.Host != nullptr) m_Services.Host->AttachStory(*this);
    EventHandler::Register(this, {EventID::OnEndingAnimation, EventID::OnReconstructState});
    m_IsInit = true;
}

void SoundMaster::InitMap()
{
    m_SoundMap = BuildMap<Larkspur::Storyboard::SoundMap>(m_Services, kConfigPath);
    m_ControlMap = BuildMap<Larkspur::Storyboard::ControlMap>(m_Services, kControlTreePath);
}

void SoundMaster::Update(float dt)
{
    m_FrameDt = dt;
    if (m_Services.Engine != nullptr) m_Services.Engine->Pump(dt);
}

void SoundMaster::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnEndingAnimation:
        StopBGM(true, true);
        if (m_Services.Preferences != nullptr) {
            m_Services.Preferences->SetInt("atEnding", 1);
            m_Services.Preferences->Save();
        }
        break;
    case EventID::OnReconstructState:
        DropPendingCues();
        break;
    default:
        break;
    }
}

void SoundMaster::DropPendingCues()
{
    // A cue replayed by the state being rebuilt (the ending's, after a jump)
    // waits for a clip that will never play; its hold on the clock would stop
    // the story for good.
    bool held = false;
    for (auto& cue : m_CueRoutines) {
        held = held || cue.IsRunning();
        ManagerRoutines::Stop(cue);
    }
    m_CueRoutines.clear();
    // Only a cue still running can be holding the clock, since a finished one has released it.
    // With none running, the clock stays as it is.
    if (held && m_Services.Host != nullptr) m_Services.Host->SetTiming(true);
}

void SoundMaster::OnBGMChanged(const std::string& bgmId)
{
    if (!m_IsInit) {
        Warn("sound: music code " + bgmId + " before the sound manager started");
        return;
    }
    // Recorded before the ending check, so LastStoryCode also reports a code that is not queued.
    m_LastStoryCode = bgmId;
    if (m_Services.Preferences != nullptr && m_Services.Preferences->GetInt("atEnding", 0) == 1) {
        // Codes queued before the ending must not start music either.
        m_TaskQueue.clear();
        StopBGM(false, false);
        if (m_Services.Host != nullptr) m_Services.Host->ResetScreenEffectIntensity();
        Log("Music waiting for restart");
        return;
    }
    m_TaskQueue.push_back(bgmId);
    // Set before the start because PlayAudioSource tests it first. If a stop has just cleared it
    // and the routine has not yet looked, this keeps the same routine going instead of starting a
    // second.
    m_IsPlay = true;
    if (!IsPlayRoutineRunning()) m_PlayRoutine = m_Routines.Start(PlayAudioSource());
}

void SoundMaster::OnControl(const std::string& controlId)
{
    if (!m_IsInit) {
        Warn("sound: control cue " + controlId + " before the sound manager started");
        return;
    }
    std::vector<Larkspur::Storyboard::BGMController> controllers;
    try {
        controllers = (*m_ControlMap)[controlId];
    } catch (const Larkspur::StoryError& e) {
        // Holding the clock for a cue that can never run would stop the story for good.
        Warn("sound: control cue " + controlId + " failed: " + e.what());
        return;
    }
    // Held only after the lookup has succeeded. TriggerAction releases it at its end, or
    // DropPendingCues if the cue is stopped early.
    if (m_Services.Host != nullptr) m_Services.Host->SetTiming(false);
    std::erase_if(m_CueRoutines, [](const Platform::RoutineHandle& cue) { return !cue.IsRunning(); });
    m_CueRoutines.push_back(m_Routines.Start(TriggerAction(std::move(controllers))));
}

bool SoundMaster::IsPlayRoutineRunning() const { return m_PlayRoutine.IsRunning(); }

// Takes one step a frame until FinishStop clears m_IsPlay. Passes are scheduled from here less
// than kScheduleAhead before they are due: if a pass started at clock 100 and lasts 30 s,
// m_NextEventTime is 130 and its successor is scheduled once the clock has passed 129.
Platform::Routine SoundMaster::PlayAudioSource()
{
    while (m_IsPlay) {
        // Codes are taken before loops are scheduled. When LoadClip leaves a change under way,
        // m_IsLoading makes the test below fail in the same frame, so the old section gets no
        // further pass.
        if (!m_IsLoading && !m_TaskQueue.empty()) {
            const std::string id = m_TaskQueue.front();
            m_TaskQueue.pop_front();
            LoadClip(id);
        }
        // The idle source must have finished its pass: scheduling on it while it
        // still plays (a section shorter than the look-ahead) would cut that pass.
        if (!m_IsLoading && (m_Loop || m_SectionPending) && m_Source.Clip() && !m_Sources[flip].IsPlaying() &&
            m_NextEventTime < DspTime() + kScheduleAhead)
            SetAudioSchedule(m_StartTime, m_EndTime);
        co_await Platform::NextFrame{};
    }
}

// Gives up on the current code and opens the queue for the next one; the code is not tried again.
// An empty reason logs nothing.
void SoundMaster::EndTask(const std::string& why)
{
    if (!why.empty()) Log(why);
    m_IsLoading = false;
}

void SoundMaster::LoadClip(const std::string& id)
{
    // Released by whichever step finishes the code: EndTask on failure, StandardFadeMusic at once,
    // FadeMusic or FinishStop when the change is complete. The load callback may come many frames
    // later, and no other code is taken in between.
    m_IsLoading = true;
    if (id.size() < 4) {
        EndTask("");
        return;
    }
    const MusicCode code = MusicCode::Parse(id);
    // A stop needs no track; loading one for it would only let a missing
    // bundle keep the music from stopping.
    if (code.Kind != MusicCode::Action::Play) {
        PlayClip(id);
        return;
    }
    // Clips are kept by track, so a code for another section of a loaded track needs no load. Only
    // non-null clips are stored, so after a failed load the next code for that track tries again.
    if (m_Clips.count(code.TrackId) != 0) {
        PlayClip(id);
        return;
    }
    std::string trackName;
    try {
        trackName = m_SoundMap->Get(code.TrackId, "").TrackName;
    } catch (const Larkspur::StoryError& e) {
        EndTask("Fail to load AudioClip: " + std::string(e.what()));
        return;
    }
    if (m_Services.Host == nullptr) {
        EndTask("Fail to load AudioClip");
        return;
    }
    // The load can finish after this manager is gone. m_Alive is destroyed with it, and the
    // expired pointer then tells the callback not to touch this.
    std::weak_ptr<bool> alive = m_Alive;
    m_Services.Host->LoadAudioClip(
        trackName, m_Services.Engine->SampleRate(),
        [this, alive, id, track = code.TrackId](std::shared_ptr<const Platform::AudioClip> clip) {
            if (alive.expired()) return;
            if (!clip) {
                EndTask("Fail to load AudioClip");
                return;
            }
            m_Clips[track] = std::move(clip);
            PlayClip(id);
        });
}

void SoundMaster::PlayClip(const std::string& id)
{
    if (id.size() < 4) {
        EndTask("<4");
        return;
    }
    const MusicCode code = MusicCode::Parse(id);
    // PlayBGM throws before it changes any playback state, so a bad section only ends the task and
    // the running music carries on.
    try {
        switch (code.Kind) {
        case MusicCode::Action::Play:
            PlayBGM(code.Clip, code.Fade, code.Loop, code.Skip, code.Delay);
            break;
        case MusicCode::Action::Stop:
            StopBGM(code.Fade, code.Delay);
            break;
        case MusicCode::Action::Nothing:
            EndTask("sound: music code " + id + " does nothing");
            break;
        }
    } catch (const Larkspur::StoryError& e) {
        EndTask(e.what());
    }
}

void SoundMaster::PlayBGM(const std::string& mode, bool fade, bool loop, bool skip, bool delay)
{
    // The leading 1 just supplies the mode digit that Parse expects; the real mode arrives in the
    // four flags. For "A12" the pass runs from the start of section 1 to the end of section 2 of
    // track A, and for "A02" it is section 2 alone.
    const MusicCode code = MusicCode::Parse("1" + mode);
    const auto found = m_Clips.find(code.TrackId);
    if (found == m_Clips.end() || !found->second) throw Larkspur::InvalidOperationError("Fail to load AudioClip");
    const std::shared_ptr<const Platform::AudioClip> nextClip = found->second;

    const auto start = m_SoundMap->Get(code.TrackId, code.StartSection);
    const auto end = m_SoundMap->Get(code.TrackId, code.EndSection);
    // Both ends are clamped to the track: a listed end of 95 s on a clip of 90.5 s becomes 90.5. A
    // section lying wholly past the clip's end thus comes out empty and is refused below.
    const float startPoint = std::max(0.0f, start.StartTime);
    const float endPoint = std::min(end.EndTime, static_cast<float>(nextClip->Length()));
    if (startPoint >= endPoint) throw Larkspur::InvalidOperationError("StartTime >= StopTime");
    // Only now: a failed code must leave the running loop on its own clip.
    g_clip = nextClip;

    // m_Clips holds one clip object per track, so comparing clips tells whether the track stays
    // the same. In that case the section changes in place and delay is not used. After a stop
    // m_CurrentClip is empty, and the code takes the FadeMusic branch.
    if (fade && !m_CurrentClip.empty() && m_Source.Clip() == nextClip)
        StandardFadeMusic(mode, skip, startPoint, endPoint, loop);
    else
        StartFade(FadeMusic(mode, nextClip, fade ? kFadeTime : 0.0f, loop, startPoint, endPoint, delay));
}

void SoundMaster::StandardFadeMusic(const std::string& mode, bool skip, float startPoint, float endPoint, bool loop)
{
    {
        // The running pass is cut here and its rest (or the stretch up to the
        // new section) continues on the other source from this very frame.
        const auto hold = m_Services.Engine->Hold();
        // A repeat already scheduled would sound on top of the new pass. Taking it back also makes
        // m_Source the source being heard, so the position read next is the real one.
        CancelPendingPass();
        const std::int64_t position = m_Source.TimeSamples();
        const auto clip = m_Source.Clip();
        const int rate = clip ? clip->Frequency() : m_Services.Engine->SampleRate();
        m_StartTime = static_cast<double>(position) / rate;
        // At 10 s of a section ending at 30 s, a new section starting at 20 s gives a pass from 10
        // to 20 that runs straight into it. With skip, or with a new start at 5 s, the pass keeps
        // its end at 30 and the jump comes there.
        if (startPoint > m_StartTime && !skip) m_EndTime = startPoint;
        m_Source.Stop();
        m_NextEventTime = DspTime();
        SchedulePass(m_StartTime, m_EndTime);
    }
    RunFadeCompleteCallbacks();

    m_StartTime = startPoint;
    m_EndTime = endPoint;
    m_Loop = loop;
    // Must follow SchedulePass, which clears this flag. It makes PlayAudioSource schedule the new
    // section after the bridging pass even when loop is false.
    m_SectionPending = true;
    m_CurrentClip = mode;
    m_IsLoading = false;
}

void SoundMaster::StopBGM(bool fade, bool delay)
{
    // A stop is a change to no clip. FadeMusic then ends in FinishStop and never reads the two
    // zero section times.
    StartFade(FadeMusic(std::string(), nullptr, fade ? kFadeTime : 0.0f, false, 0.0f, 0.0f, delay));
}

void SoundMaster::StartFade(Platform::Routine routine)
{
    // Only one fade may drive the music volume at a time; the newest wins.
    m_Routines.Stop(m_FadingRoutine);
    // The stopped routine no longer reaches its own release of m_IsLoading, so the queue reopens
    // only when this new one finishes.
    m_FadingRoutine = m_Routines.Start(std::move(routine));
}

Platform::Routine SoundMaster::FadeMusic(std::string clipId, std::shared_ptr<const Platform::AudioClip> nextClip,
                                         float fadeTime, bool loop, float startPoint, float endPoint, bool delay)
{
    // Set here as well as in LoadClip because StopBGM can be called from outside the queue, as at
    // an ending. Queued codes then wait for the stop.
    m_IsLoading = true;
    // Without a queued repeat the sounding pass ends at its section end, and m_Source is the
    // source being heard, on which the volume steps below must act.
    CancelPendingPass();
    if (delay && fadeTime <= 0.0f && m_Source.IsPlaying()) {
        // No fade to time: the change is made on the audio clock, exactly at
        // the end of the running pass (m_NextEventTime), instead of at the
        // first frame after it.
        Log("Time until delayed fade" + std::to_string(std::max(0.0, m_NextEventTime - DspTime())));
        m_Loop = false;
        m_SectionPending = false;
        if (!nextClip) {
            while (m_Source.IsPlaying()) co_await Platform::NextFrame{};
            FinishStop();
            co_return;
        }
        g_clip = nextClip;
        m_StartTime = startPoint;
        m_EndTime = endPoint;
        SetAudioSchedule(startPoint, endPoint);
        m_Loop = loop;
        // Waits until the new pass is actually heard. Were m_CurrentClip changed earlier, a cue
        // waiting for this section would compare its trigger times with positions in the old one.
        const Platform::AudioSource next = m_Source;
        while (!(SoundingSource() == next)) co_await Platform::NextFrame{};
        m_CurrentClip = clipId;
        m_IsLoading = false;
        co_return;
    }
    if (delay) {
        // Timed so that the fade ends with the section: with an end at 40 s, a position of 32.5 s
        // and a 1 s fade, the wait is 6.5 s and silence falls at 40.
        const double wait = std::max(0.0, m_EndTime - SoundingSource().Time() - fadeTime);
        Log("Time until delayed fade" + std::to_string(wait));
        if (wait > 0.0) co_await Platform::WaitSeconds{static_cast<float>(wait)};
    }

    float elapsed = 0.0f;
    // Each frame adds the time stored by Update. At a music volume of 0.8, half a second into a 1
    // s fade gives 0.4. A fade time of 0 skips the loop, so the division never sees it.
    while (elapsed < fadeTime) {
        co_await Platform::NextFrame{};
        elapsed += m_FrameDt;
        const float t = std::min(1.0f, elapsed / fadeTime);
        m_Source.SetVolume(m_MusicVolume * (1.0f - t));
    }

    {
        // The new section starts on the frame the old music stops on.
        const auto hold = m_Services.Engine->Hold();
        m_Source.Stop();
        m_NextEventTime = DspTime();
        // The new section goes to the other source, but this one takes the pass after it and needs
        // its full volume back by then.
        m_Source.SetVolume(m_MusicVolume);
        if (nextClip) {
            g_clip = nextClip;
            m_StartTime = startPoint;
            m_EndTime = endPoint;
            m_Loop = loop;
            SchedulePass(startPoint, endPoint);
            m_CurrentClip = clipId;
        }
    }
    RunFadeCompleteCallbacks();
    if (!nextClip) {
        FinishStop();
        co_return;
    }

    // After a faded change the queue stays closed for one more fade length, with the new section
    // at full volume. Without a fade it opens at once.
    float held = 0.0f;
    while (held < fadeTime) {
        m_Source.SetVolume(m_MusicVolume);
        co_await Platform::NextFrame{};
        held += m_FrameDt;
    }
    m_IsLoading = false;
}

// PlayAudioSource schedules only when m_Loop or m_SectionPending is set, so clearing both keeps
// the stopped section from starting again.
void SoundMaster::FinishStop()
{
    Stop();
    m_Loop = false;
    m_SectionPending = false;
    m_CurrentClip.clear();
    // Codes that arrived during the stop keep the routine alive.
    m_IsPlay = !m_TaskQueue.empty();
    m_IsLoading = false;
}

void SoundMaster::SetAudioSchedule(double startTime, double endTime)
{
    {
        const auto hold = m_Services.Engine->Hold();
        SchedulePass(startTime, endTime);
    }
    RunFadeCompleteCallbacks();
}

// Callers hold the engine, so a stop and the new start fall on the same clock time. A section from
// 12 s to 20 s due at clock 100 plays from 100 to 108, and m_NextEventTime moves to 108, where the
// next pass joins.
void SoundMaster::SchedulePass(double startTime, double endTime)
{
    if (!g_clip) return;
    // A schedule that fell behind (the frame loop stalled) starts now rather
    // than with a pass cut short by the lag.
    m_NextEventTime = std::max(m_NextEventTime, DspTime());
    const int index = flip;
    m_Source = m_Sources[index];
    m_Source.SetClip(g_clip);
    // Truncated like a sample index, with a hair of slack for times that were
    // themselves computed from a sample index.
    m_Source.SetTimeSamples(static_cast<std::int64_t>(std::floor(g_clip->Frequency() * startTime + 1e-6)));
    // Kept for CancelPendingPass, which returns the schedule to this time, and for SoundingSource,
    // which compares it with the clock.
    m_PassStart[index] = m_NextEventTime;
    m_NextEventTime += endTime - startTime;
    m_Source.PlayScheduled(m_PassStart[index], m_NextEventTime);
    // A section that does not loop has now used its one pass.
    m_SectionPending = false;
    flip = 1 - flip;
    m_CallbacksDue = true;
}

void SoundMaster::RunFadeCompleteCallbacks()
{
    // Outside any engine hold: a callback may take its time without the
    // device waiting on it.
    if (!m_CallbacksDue) return;
    // The flag and the list are cleared before any callback runs. A callback that schedules a pass
    // or adds another callback therefore cannot run this batch a second time.
    m_CallbacksDue = false;
    auto callbacks = std::move(FadeCompleteCallback);
    FadeCompleteCallback.clear();
    for (auto& callback : callbacks) {
        if (callback) callback();
    }
}

// Runs one control cue while the clock is held. It waits until the first controller's section is
// the current one, then fires the controllers in list order. The list is taken by value because
// the routine refers to it across frames.
Platform::Routine SoundMaster::TriggerAction(std::vector<Larkspur::Storyboard::BGMController> triggers)
{
    if (m_Services.Host != nullptr) m_Services.Host->SetStoryVariable("3", true);
    if (!triggers.empty()) {
        while (m_CurrentClip != triggers.front().ClipID) co_await Platform::NextFrame{};
    }
    std::size_t next = 0;
    for (;;) {
        // Also reached at once when the cue has no controllers; the clock is still released after
        // the hold.
        if (next == triggers.size()) {
            co_await Platform::WaitSeconds{kCueHoldAfterLast};
            Log("StartTiming");
            if (m_Services.Host != nullptr) m_Services.Host->SetTiming(true);
            co_return;
        }
        const auto& controller = triggers[next];
        // At most one controller fires per frame, so two with the same time fire on successive
        // frames. A later entry with an earlier time waits for those before it.
        if (controller.TriggerTime <= SoundingSource().Time()) {
            const auto* special =
                controller.Trigger ? controller.Trigger->As<Larkspur::Storyboard::SpecialEventTrigger>() : nullptr;
            if (special != nullptr)
                OnSpecialEvent(SoundCueEventArgs{special->SpecialEvent});
            else
                Warn("sound: controller of " + controller.ClipID + " carries no special event");
            ++next;
        }
        co_await Platform::NextFrame{};
    }
}

void SoundMaster::OnSpecialEvent(const SoundCueEventArgs& e) { SpecialEvent.Raise(*this, e); }

void SoundMaster::PlayEffect(std::shared_ptr<const Platform::AudioClip> clip)
{
    if (m_SoundON && clip) e_source.PlayOneShot(std::move(clip));
}

std::shared_ptr<const Platform::AudioClip> SoundMaster::EffectClip(const std::string& resourcePath)
{
    const auto cached = m_Effects.find(resourcePath);
    if (cached != m_Effects.end()) return cached->second;
    std::shared_ptr<const Platform::AudioClip> clip;
    if (m_Services.ReadPackageFile && m_Services.Engine != nullptr) {
        std::string reasons;
        // The .ogg is tried when the .wav is missing and also when it fails to decode. The reasons
        // for both are gathered for a single warning.
        for (const char* extension : {".wav", ".ogg"}) {
            std::string error;
            const auto bytes = m_Services.ReadPackageFile(resourcePath + extension, error);
            if (!bytes) {
                reasons.append(" ").append(extension).append(": ").append(error);
                continue;
            }
            const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size());
            auto result = Platform::DecodeAudioClip(data, resourcePath, m_Services.Engine->SampleRate());
            if (result) {
                clip = std::move(result.Clip);
                break;
            }
            reasons += " " + result.Error;
        }
        if (!clip) Warn("sound: effect " + resourcePath + " unavailable:" + reasons);
    }
    // A failure is stored as null too, so a missing effect is not read or logged again each time a
    // screen asks for it.
    m_Effects[resourcePath] = clip;
    return clip;
}

void SoundMaster::SetMusicVolume(float volume)
{
    // Written so that NaN, which fails the comparison, gives 0 just as a negative volume does; 1.5
    // gives 1.
    m_MusicVolume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    for (auto& source : m_Sources) source.SetVolume(m_MusicVolume);
}

void SoundMaster::Stop()
{
    for (auto& source : m_Sources) source.Stop();
}

bool SoundMaster::IsPlaying() const { return m_Source.IsPlaying(); }

float SoundMaster::CurrentLeft() const { return static_cast<float>(m_EndTime - SoundingSource().Time()); }

int SoundMaster::SourceIndex(const Platform::AudioSource& source) const
{
    for (int i = 0; i < 2; ++i) {
        // The validity test keeps an empty m_Source, as before Init, from matching an equally
        // empty entry.
        if (m_Sources[i] == source && source.Valid()) return i;
    }
    return -1;
}

// If one pass ends at clock 130 and its repeat is scheduled from 130 to 160, cancelling the repeat
// sets m_NextEventTime back from 160 to 130, returns m_Source to the sounding source and marks the
// other one idle again. A pass that has already begun is left alone.
void SoundMaster::CancelPendingPass()
{
    const int index = SourceIndex(m_Source);
    if (index < 0 || !m_Source.CancelIfPending()) return;
    m_NextEventTime = m_PassStart[index];
    m_Source = m_Sources[1 - index];
    flip = index;
}

// Shortly before a join m_Source is already the next pass, waiting at its start position. Reading
// time from it would make cues and delayed fades see the wrong place, so the other source is
// returned until the clock reaches the pass's start.
const Platform::AudioSource& SoundMaster::SoundingSource() const
{
    const int index = SourceIndex(m_Source);
    if (index >= 0 && m_Source.IsPlaying() &&
        m_Services.Engine->ToSamples(m_PassStart[index]) > m_Services.Engine->DspSamples())
        return m_Sources[1 - index];
    return m_Source;
}

double SoundMaster::DspTime() const { return m_Services.Engine != nullptr ? m_Services.Engine->DspTime() : 0.0; }

} // namespace Ossel
