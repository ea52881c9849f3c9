#pragma once

// GameSession: the managers and panels of one game run, put on a world. It
// builds the run's game context and the desktop platform services (storage
// folder, preferences file, package reader on the content root, bundle
// loader, panel templates), wires the panel manager and the sound manager on
// an audio engine of its own, makes the canvas root "UI" when the scene has
// none, and creates the start-up object "GameMaster" kept across scene loads,
// whose start-up then runs. Destroying the session ends the managers'
// lifetime and its context.

#include "app/session/DesktopServices.h"
#include "app/session/PanelSetup.h"
#include "app/session/PlotScriptWatch.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bundles/BundleLoader.h"
#include "platform/core/WallClock.h"
#include "platform/notify/NotificationService.h"
#include "platform/package/PackageReader.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/World.h"
#include "platform/storage/InstanceLock.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/templates/TemplateLibrary.h"
#include "runtime/core/GameContext.h"
#include "runtime/game/GameMasterComponent.h"
#include "runtime/sound/RuntimeSoundHost.h"
#include "ui/PanelAssets.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Ossel {

class GameSession {
public:
    struct Options {
        std::filesystem::path Content;
        std::filesystem::path Storage;
        std::filesystem::path StreamingAssets;
        std::optional<SystemLanguage> Language;
        // The canvas size of a root made by the session: the reference
        // resolution the panel layouts are drawn for.
        float CanvasWidth = 1242.0f;
        float CanvasHeight = 2688.0f;
        // The screens' panel classes.
        PanelCatalogue Panels;
        // Whether panels are built from their templates under "UI/". A
        // front end without a renderer (the terminal) fills the panel names
        // with classes of its own on bare objects.
        bool PanelTemplates = true;
        // Where music and effects go. Device: the sound card, or silence
        // (logged) when there is none. Offline: mixed in step with the
        // frames and heard by nobody, so scripted play repeats itself.
        // None: no sound manager.
        enum class AudioOutput { None, Device, Offline };
        AudioOutput Audio = AudioOutput::None;
        RuntimeSoundHost::TrackDecoding TrackDecoding = RuntimeSoundHost::TrackDecoding::Worker;
        // Seeds the managers' random draws; none: a different draw each run.
        std::optional<unsigned> RandomSeed;
        // Brings the game's window to the front (a second instance asked).
        std::function<void()> RaiseWindow;
        // Ends the game (the player closed the notice of a second instance).
        std::function<void()> Quit;
        // For authors: reload the plot scripts when they or their sources change.
        std::optional<PlotScriptWatch::Setup> Watch;
    };

    // Every reference must outlive the session.
    GameSession(Platform::World& world, const Platform::IWallClock& clock,
                Platform::INotificationService& notifications, const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The start-up object.
    GameMaster& Game() { return m_Component->Game(); }
    // The session's audio engine, or null without sound.
    Platform::AudioEngine* Audio() { return m_Audio.get(); }
    // Every stored preference (for dumps).
    const auto& PreferenceEntries() const { return m_Preferences.Entries(); }

    // Whether this session holds its storage folder; when another instance
    // does, the session shows only the notice saying so and starts nothing.
    bool HoldsStorage() const { return m_Lock.Held(); }

    // This run's context: built first and gone last, so a relaunch (a new
    // session) starts from a fresh one.
    const GameContext& Context() const { return m_Context; }

private:
    Platform::World& m_World;
    GameContext m_Context;
    // Taken first: nothing of the folder is touched before it is known to be ours.
    Platform::InstanceLock m_Lock;
    Platform::PrivateStorage m_Storage;
    Platform::Preferences m_Preferences;
    Platform::PackageReader m_Package;
    Platform::BundleLoader m_Bundles;
    PanelAssets m_Assets;
    Platform::TemplateLibrary m_Templates;
    std::unique_ptr<DesktopServices> m_Services;
    // Each session mixes on an engine of its own: the sources of a sound
    // manager hold their engine's slots for the engine's life, so a process
    // that relaunches the game (scripted play) would run out of them.
    std::unique_ptr<Platform::AudioEngine> m_Audio;
    GameMasterComponent* m_Component = nullptr;
};

} // namespace Ossel
