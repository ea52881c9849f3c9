/*
 * Connects the sound manager to the rest of the running game: asset bundles, clock, panels and
 * story state. A track request becomes a LoadTrack routine held in m_Loads, which waits for the
 * bundle frame by frame, decodes its bytes and reports through the callback. The small setters
 * look up their manager on each call and do nothing when it is absent. AttachStory works the other
 * way, passing story events into SoundMaster.
 */
#include "runtime/sound/RuntimeSoundHost.h"

#include <chrono>
#include <future>
#include <utility>

#include "platform/audio/AudioDecoder.h"
#include "platform/log/Log.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/bundles/BundleTexture.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"

namespace Ossel {

namespace {

// A track stays compressed and is decoded as it plays: whole and as floats, a
// minute of music would take 23 MB.
Platform::DecodeResult Decode(const std::shared_ptr<const std::string>& bytes, const std::string& bundleName,
                              int sampleRate)
{
    return Platform::StreamAudioClip(bytes, bundleName, sampleRate);
}

// The strings and the callback are taken by value because the routine goes on over later frames,
// after the caller's references may have ended. Each early return calls done first; without that
// call SoundMaster would keep its queue closed.
Platform::Routine LoadTrack(std::string bundleName, std::string path, int sampleRate,
                            RuntimeSoundHost::TrackDecoding decoding, SoundHost::ClipCallback done)
{
    auto* bundles = PlatformServices::Get().Bundles;
    auto request = bundles != nullptr ? bundles->LoadAsync(path) : nullptr;
    if (!request) {
        Platform::Log::Error("sound: [audio/{}] no bundle service", bundleName);
        done(nullptr);
        co_return;
    }
    while (!request->IsDone()) co_await Platform::NextFrame{};
    // The bytes stay alive in the task; the request goes with them.
    const std::shared_ptr<const std::string> bytes = FirstAssetBytes(request->TakeBundle());
    if (bytes == nullptr) {
        Platform::Log::Error("sound: [audio/{}] Fail to load AudioClip", bundleName);
        done(nullptr);
        co_return;
    }
    Platform::DecodeResult result;
    if (decoding == RuntimeSoundHost::TrackDecoding::InFrame) {
        result = Decode(bytes, bundleName, sampleRate);
    } else {
        // Polling with a zero timeout lets the frame go on while the worker decodes. The lambda
        // holds its own share of the bytes, so they outlive the request. A future from std::async
        // waits in its destructor, so dropping this routine in mid-decode blocks until the worker
        // ends.
        auto worker = std::async(std::launch::async,
                                 [bytes, bundleName, sampleRate] { return Decode(bytes, bundleName, sampleRate); });
        while (worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Platform::NextFrame{};
        result = worker.get();
    }
    if (!result) Platform::Log::Error("sound: {}", result.Error);
    done(result.Clip);
}

} // namespace

void RuntimeSoundHost::LoadAudioClip(const std::string& bundleName, int sampleRate, ClipCallback done)
{
    auto* loader = ABMaster::Instance();
    const std::string path = loader != nullptr && PlatformServices::Get().Bundles != nullptr
                                 ? loader->BundlePath(bundleName, ResourcesEnum::Audio)
                                 : std::string();
    m_Loads.Start(LoadTrack(bundleName, path, sampleRate, m_Decoding, std::move(done)));
}

void RuntimeSoundHost::SetTiming(bool running)
{
    if (auto* clock = TimeMaster::Existing()) clock->Timing = running;
}

void RuntimeSoundHost::ResetScreenEffectIntensity()
{
    if (auto* panels = IPanelHost::Current()) panels->SetScreenEffectIntensity(0);
}

void RuntimeSoundHost::SetStoryVariable(const std::string& key, bool value)
{
    auto* driver = StateMaster::Existing();
    if (driver != nullptr && driver->State() != nullptr) driver->State()->Data().GlobalVariables[key] = value;
}

void RuntimeSoundHost::AttachStory(SoundMaster& sound)
{
    // Disconnecting comes first, so with no story driver the sound is left detached rather than
    // tied to an old one. The handlers below capture sound by reference, so it must outlive both
    // connections.
    m_BgmChanged.Disconnect();
    m_Control.Disconnect();
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) return;
    auto& story = driver->Story();
    m_BgmChanged = story.BgmChanged.Subscribe(
        [&sound](Larkspur::UserState&, const Larkspur::BgmChangedEventArgs& args) { sound.OnBGMChanged(args.BgmId); });
    m_Control = story.Control.Subscribe(
        [&sound](Larkspur::UserState&, const Larkspur::ControlEventArgs& args) { sound.OnControl(args.ControlId); });
}

void RuntimeSoundHost::StopMusic(bool fade, bool delay)
{
    if (auto* sound = SoundMaster::Existing()) sound->StopBGM(fade, delay);
}

} // namespace Ossel
