#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/SingletonBase.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/sound/SoundCueEventArgs.h"
#include "runtime/sound/SoundHost.h"
#include "story/state/Event.h"
#include "story/storyboard/ControlMap.h"
#include "story/storyboard/SoundMap.h"

namespace Ossel {

// The sound manager: turns the story's music codes into seamlessly looping
// sections of music tracks, fires control cues at playback positions of the
// music while the game clock is held, plays one-shot effects for the screens
// and obeys the music and effect switches.
//
// Two music sources take turns: less than a second before a pass of the
// current section ends, the next pass is scheduled on the idle source to
// start exactly at that end on the audio clock, so loops join sample-exact.
// Music codes queue up and are taken one at a time by the music routine; a
// code that fades or waits for the end of a section holds the queue until its
// change is done. Its routines run on the managers' runner, once per frame.
//
// Section
//   set-up ....... Configure, Init, Update
//   story cues ... OnBGMChanged, OnControl, HandleEvent
//   music ........ LoadClip, PlayClip, PlayBGM, StandardFadeMusic, FadeMusic,
//                  SetAudioSchedule, StopBGM, Stop
//   effects ...... PlayEffect, EffectClip, SoundON, SetMusicVolume
//   queries ...... IsPlaying, CurrentLeft, CurrentClip
class SoundMaster : public SingletonBase<SoundMaster>, public IEventObserver {
public:
    // Where the audio tables live in the package.
    static constexpr const char* kConfigPath = "Audio/Config.csv";
    static constexpr const char* kControlTreePath = "Audio/ControlTree/ControlTree.csv";
    // How far ahead of a pass's end the next pass is scheduled, in seconds.
    static constexpr double kScheduleAhead = 1.0;
    // Length of a music fade, in seconds.
    static constexpr float kFadeTime = 1.0f;
    // Frame time the game clock stays held after a cue's last controller.
    static constexpr float kCueHoldAfterLast = 4.0f;

    struct Services {
        Platform::AudioEngine* Engine = nullptr;
        SoundHost* Host = nullptr;
        Platform::IPreferenceStore* Preferences = nullptr;
        // Reads a whole file of the application package (the two audio
        // tables, the effect sounds); nullopt with `error` set when it cannot.
        std::function<std::optional<std::string>(const std::string& path, std::string& error)> ReadPackageFile;
    };

    SoundMaster() = default;
    ~SoundMaster() override;

    // Hands the manager its collaborators; call before Init. All must outlive it.
    void Configure(const Services& services);

    // Once: reads the audio tables (a table that cannot be read is logged and
    // left empty, so the game plays on silently), creates the two music
    // sources and the effect source, subscribes to the story's music and
    // control events (of every story state to come) and registers for
    // OnEndingAnimation.
    // Does nothing before Configure or on a second call.
    void Init() override;

    // Moves a frame-driven engine's clock by one frame of `dt` seconds (see
    // AudioEngine::Pump) and keeps `dt` for the fades. The frame driver calls
    // it once per frame, before it steps the managers' runner, on which the
    // music, fade and cue routines run.
    void Update(float dt);

    // Bus events: OnEndingAnimation stops the music at the end of its section and stores
    // "atEnding" = 1.
    void HandleEvent(const EventData& resp) override;

    // A music code from the story. At an ending ("atEnding" = 1) it only stops
    // the music at once and resets the screen-effect intensity; otherwise it
    // is queued and the music routine is started if it is idle.
    void OnBGMChanged(const std::string& bgmId);
    // A control cue from the story: holds the game clock and fires the cue's
    // special events as the music passes their times (TriggerAction). An id
    // the table does not list, or a broken row, is logged and ignored, and the
    // clock is left running.
    void OnControl(const std::string& controlId);

    // Starts a code: loads its track on first use, then interprets it.
    void LoadClip(const std::string& id);
    // Interprets a code whose track is loaded (see MusicCode).
    void PlayClip(const std::string& id);
    // Sets up the section `mode` (c1 c2 c3) of a loaded track. Throws
    // Larkspur::InvalidOperationError "StartTime >= StopTime" for an empty
    // section (including one the track does not list).
    void PlayBGM(const std::string& mode, bool fade, bool loop, bool skip, bool delay);
    // A section change within the playing track, with no volume change.
    void StandardFadeMusic(const std::string& mode, bool skip, float startPoint, float endPoint, bool loop);
    // Stops the music: a 1 s fade-out when `fade`, timed to end at the end of
    // the running section when `delay`.
    void StopBGM(bool fade, bool delay);
    // Stops both music sources at once.
    void Stop();
    // Puts g_clip on the idle source from `startTime` to `endTime` (seconds
    // of the track) to start at m_NextEventTime on the audio clock, then calls
    // and clears FadeCompleteCallback.
    void SetAudioSchedule(double startTime, double endTime);

    // Plays an effect once on the effect source when effects are on.
    void PlayEffect(std::shared_ptr<const Platform::AudioClip> clip);
    // The built-in effect sound at a package path without extension
    // ("Effects/ButtonClick": the .wav, else the .ogg), decoded on first use
    // and kept. Null (logged once) when it is missing or damaged.
    std::shared_ptr<const Platform::AudioClip> EffectClip(const std::string& resourcePath);
    bool SoundON() const { return m_SoundON; }
    void SetSoundON(bool on) { m_SoundON = on; }
    // Sets the volume of both music sources (clamped to 0..1).
    void SetMusicVolume(float volume);
    float MusicVolume() const { return m_MusicVolume; }

    // Whether the most recently scheduled music source plays.
    bool IsPlaying() const;
    // Seconds from the playback position to the end of the current section.
    float CurrentLeft() const;
    // The section code now set up ("A12"), empty when stopped.
    const std::string& CurrentClip() const { return m_CurrentClip; }
    // The last music code the story handed over (OnBGMChanged), empty before the first.
    const std::string& LastStoryCode() const { return m_LastStoryCode; }
    // Whether a music task is under way (the queue waits meanwhile).
    bool IsLoading() const { return m_IsLoading; }
    // Whether the music routine runs.
    bool IsPlayRoutineRunning() const;

    // Raised for each controller of a control cue as the music reaches it.
    Larkspur::Event<SoundMaster, SoundCueEventArgs> SpecialEvent;
    // Called once right after the next pass has been scheduled, then cleared.
    std::vector<std::function<void()>> FadeCompleteCallback;

    // Raises SpecialEvent with this manager as sender.
    void OnSpecialEvent(const SoundCueEventArgs& e);

private:
    Platform::Routine PlayAudioSource();
    Platform::Routine FadeMusic(std::string clipId, std::shared_ptr<const Platform::AudioClip> nextClip, float fadeTime,
                                bool loop, float startPoint, float endPoint, bool delay);
    Platform::Routine TriggerAction(std::vector<Larkspur::Storyboard::BGMController> triggers);

    void InitMap();
    void StartFade(Platform::Routine routine);
    // The end of a stop: both sources silent, the section cleared, the task done.
    void FinishStop();
    void EndTask(const std::string& why);
    int SourceIndex(const Platform::AudioSource& source) const;
    // SetAudioSchedule's work, for callers that already hold the engine;
    // marks FadeCompleteCallback as due.
    void SchedulePass(double startTime, double endTime);
    void RunFadeCompleteCallbacks();
    // Stops the control cues still waiting and releases the clock they hold.
    void DropPendingCues();
    // Takes back a pass that is scheduled but not yet sounding.
    void CancelPendingPass();
    // The music source heard now: m_Source, unless it is only scheduled.
    const Platform::AudioSource& SoundingSource() const;
    double DspTime() const;

    bool m_IsInit = false;
    Services m_Services;
    std::unique_ptr<Larkspur::Storyboard::SoundMap> m_SoundMap;
    std::unique_ptr<Larkspur::Storyboard::ControlMap> m_ControlMap;
    std::map<std::string, std::shared_ptr<const Platform::AudioClip>> m_Clips;
    std::map<std::string, std::shared_ptr<const Platform::AudioClip>> m_Effects; // by resource path
    std::array<Platform::AudioSource, 2> m_Sources;
    std::array<double, 2> m_PassStart{0.0, 0.0}; // audio-clock start of each source's pass
    Platform::AudioSource m_Source;
    int flip = 1;
    Platform::AudioSource e_source;
    std::deque<std::string> m_TaskQueue;
    bool m_IsPlay = false;
    bool m_IsLoading = false;
    std::string m_CurrentClip;
    std::string m_LastStoryCode;
    std::shared_ptr<const Platform::AudioClip> g_clip;
    double m_StartTime = 0.0; // seconds of the track; double so a cut mid-section stays sample-exact
    double m_EndTime = 0.0;
    bool m_Loop = true;            // the current section repeats
    bool m_SectionPending = false; // a non-looping section still has its one pass to go
    double m_NextEventTime = 0.0;
    bool m_CallbacksDue = false; // a pass was scheduled since FadeCompleteCallback last ran
    float m_MusicVolume = 1.0f;
    bool m_SoundON = true;
    float m_FrameDt = 0.0f;
    ManagerRoutines m_Routines;
    Platform::RoutineHandle m_PlayRoutine;
    Platform::RoutineHandle m_FadingRoutine;
    std::vector<Platform::RoutineHandle> m_CueRoutines;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Ossel
