#include "runtime/sound/SoundSetup.h"

#include <spdlog/spdlog.h>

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
        if (!package->TryRead(path, text, error))
            return std::nullopt;
        return text;
    };
    return services;
}

} // namespace

void InstallSoundManager(Platform::AudioEngine& engine)
{
    if (auto* sound = SoundMaster::Instance())
        sound->Configure(MakeServices(engine));
    auto& hooks = ManagerHooks::Get();
    hooks.Sound = &Host();
    hooks.InitSound = [&engine] {
        // A relaunch may have ended the first instance: configure the current one.
        if (!engine.HasDevice()) {
            spdlog::warn("audio: no sound device; the music clock follows frame time");
            engine.SetFrameDriven(true);
        }
        if (auto* sound = SoundMaster::Instance()) {
            sound->Configure(MakeServices(engine));
            sound->Init();
        }
    };
}

} // namespace Ossel
