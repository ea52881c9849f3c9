#include "runtime/sound/SoundSetup.h"

#include "platform/log/Log.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/sound/RuntimeSoundHost.h"
#include "runtime/sound/SoundMaster.h"

namespace Ossel {

namespace {

RuntimeSoundHost& Host()
{
    static RuntimeSoundHost host;
    return host;
}

SoundMaster::Services MakeServices(Platform::AudioEngine& engine)
{
    SoundMaster::Services services;
    services.Engine = &engine;
    services.Host = &Host();
    services.Preferences = PlatformServices::Get().Preferences;
    // Resolved at read time: the package may be installed after this call.
    services.ReadPackageFile = [](const std::string& path, std::string& error) -> std::optional<std::string> {
        const auto* package = PlatformServices::Get().Package;
        if (package == nullptr) {
            error = "no package reader";
            return std::nullopt;
        }
        std::string text;
        if (!package->TryRead(path, text, error)) return std::nullopt;
        return text;
    };
    return services;
}

} // namespace

void InstallSoundManager(Platform::AudioEngine& engine, RuntimeSoundHost::TrackDecoding decoding)
{
    Host().SetDecoding(decoding);
    if (auto* sound = SoundMaster::Instance()) sound->Configure(MakeServices(engine));
    auto& hooks = ManagerHooks::Get();
    hooks.Sound = &Host();
    hooks.InitSound = [&engine] {
        // A relaunch may have ended the first instance: configure the current one.
        // An engine left without a device on purpose is frame-driven already.
        if (!engine.HasDevice() && !engine.FrameDriven()) {
            Platform::Log::Warning("audio: no sound device; the music clock follows frame time");
            engine.SetFrameDriven(true);
        }
        if (auto* sound = SoundMaster::Instance()) {
            sound->Configure(MakeServices(engine));
            sound->Init();
        }
    };
}

void RemoveSoundManager()
{
    SoundMaster::Relaunch();
    auto& hooks = ManagerHooks::Get();
    hooks.InitSound = {};
    if (hooks.Sound == &Host()) hooks.Sound = nullptr;
}

} // namespace Ossel
