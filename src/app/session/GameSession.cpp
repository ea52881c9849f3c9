/*
 * Assembles one run of the game on a world and takes it down again. The constructor publishes the
 * platform services, notes damaged files, sets up sound and wires the panel manager, and only then
 * creates the start-up object. If another instance holds the storage lock, it stops after the
 * panels and shows a notice instead. The destructor ends the managers before the members they use
 * are destroyed.
 */
#include "app/session/GameSession.h"

#include "app/session/PanelSetup.h"
#include "app/session/RaiseRequests.h"
#include "platform/log/Log.h"
#include "platform/widgets/Canvas.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/save/SaveNotice.h"
#include "runtime/sound/SoundSetup.h"

namespace Ossel {

GameSession::GameSession(Platform::World& world, const Platform::IWallClock& clock,
                         Platform::INotificationService& notifications, const Options& options)
    : m_World(world), m_Lock(options.Storage), m_Storage(options.Storage), m_Preferences(m_Storage),
      m_Package(options.Content), m_Bundles(world, options.StreamingAssets), m_Assets(options.Content),
      m_Templates(options.Content, &m_Assets)
{
    GameMaster::RelaunchManagers();
    DesktopServices::Parts parts;
    parts.Preferences = &m_Preferences;
    parts.Package = &m_Package;
    parts.Notifications = &notifications;
    parts.Bundles = &m_Bundles;
    parts.Clock = &clock;
    parts.StorageFolder = options.Storage;
    parts.Device = Platform::DeviceInfo::DetectDesktop();
    parts.Language = options.Language;
    parts.RandomSeed = options.RandomSeed;
    m_Services = std::make_unique<DesktopServices>(parts);
    m_Services->Install();
    // Noted before the start-up object exists: its start shows the notice.
    for (const auto* damage : {&m_Preferences.LoadDamage(), &m_Services->GameServices().LoadDamage()}) {
        // The pointer leads to an optional result: *damage asks whether there was any, **damage is
        // the damage itself.
        if (*damage) {
            SaveLoadGame::NoteDamage(**damage);
        }
    }
    // An instance without the lock gets no sound, as it only shows a notice.
    if (options.Audio != Options::AudioOutput::None && m_Lock.Held()) {
        m_Audio = std::make_unique<Platform::AudioEngine>();
        if (options.Audio == Options::AudioOutput::Offline) {
            m_Audio->SetFrameDriven(true);
        } else if (const auto reason = m_Audio->OpenDevice(); !reason.empty()) {
            Platform::Log::Warning("audio: no sound device ({}); the game plays silently", reason);
            // Without a device the engine is driven by the frames, as in Offline mode.
            m_Audio->SetFrameDriven(true);
        }
        InstallSoundManager(*m_Audio, options.TrackDecoding);
    }

    // A "UI" object already in the scene is used as it is, and the canvas size from the options
    // then has no effect.
    if (world.Find("UI") == nullptr) {
        auto& root = Platform::Canvas::CreateRoot(world, "UI", options.CanvasWidth, options.CanvasHeight);
        root.KeepAcrossSceneLoads();
    }
    InstallPanelManager(
        world,
        [this, templates = options.PanelTemplates](Platform::World& w,
                                                   const std::string& path) -> Platform::GameObject* {
            if (!templates || !m_Templates.Has(path)) {
                return nullptr;
            }
            auto made = m_Templates.Instantiate(path, w, nullptr);
            return made ? made.value() : nullptr;
        },
        options.Panels);
    if (!m_Lock.Held()) {
        // The other instance owns the saves: this one says so, asks it to
        // come forward and leaves when the player closes the notice.
        m_Lock.RequestRaise();
        SaveNotice notice;
        notice.What = SaveNotice::Kind::AlreadyRunning;
        notice.OnClose = options.Quit;
        // Works only because the panel manager was wired above.
        if (auto* panels = IPanelHost::Current()) {
            panels->ShowPanel(UINameConfig::StorageNotice, notice);
        }
        // m_Component stays null on this path, so Game() must not be called; HoldsStorage() tells
        // the two cases apart.
        return;
    }
    auto& object = world.CreateObject("GameMaster");
    m_Component = &object.AddComponent<GameMasterComponent>();
    object.AddComponent<RaiseRequests>().Watch(m_Lock, options.RaiseWindow);
    if (options.Watch) {
        object.AddComponent<PlotScriptWatch>().Watch(*options.Watch);
    }
}

GameSession::~GameSession()
{
    GameMaster::RelaunchManagers();
    // The sound manager plays through m_Audio, so it is removed before the engine goes with the
    // members.
    if (m_Audio) {
        RemoveSoundManager();
    }
    // The provider's loader captures this session and must not be called after it.
    IPanelHost::SetProvider({});
    if (m_Component != nullptr && !m_Component->IsDestroyed()) {
        m_World.Destroy(m_Component->Object());
    }
}

} // namespace Ossel
