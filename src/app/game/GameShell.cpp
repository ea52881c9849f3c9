/*
 * Puts the window, renderer, frame driver and event system around one world and joins them with
 * callbacks. Input enters through Deliver and comes back as back and key events for the panel
 * manager; a frame enters through RunFrame and comes back as the driver's render event, which
 * counts and draws it. The menus reach the shell through the shared settings services, which
 * Create fills and the destructor clears.
 */
#include "GameShell.h"

#include <chrono>

#include "platform/window/SavedWindowGeometry.h"
#include "platform/window/WindowLoop.h"
#include "screens/menus/SettingsServices.h"
#include "ui/UIMaster.h"

namespace Ossel {

std::unique_ptr<GameShell> GameShell::Create(const Options& options, std::string& error)
{
    std::unique_ptr<GameShell> shell(new GameShell());
    shell->options_ = options;
    Platform::Window::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.headless = options.headless;
    windowOptions.desktopId = OSSEL_APP_ID;
    std::optional<Platform::Window::Placement> placement;
    // Headless runs and runs without a storage folder leave both prefs and placement empty, so the
    // window gets a null placement and RunInteractive saves nothing.
    if (!options.headless && !options.windowStorage.empty()) {
        shell->windowStorage_.emplace(options.windowStorage);
        shell->windowPrefs_.emplace(*shell->windowStorage_, Platform::SavedWindowGeometry::kFileName);
        placement.emplace();
        placement->saved = Platform::SavedWindowGeometry::Load(*shell->windowPrefs_);
    }
    shell->window_ = Platform::Window::Open(windowOptions, &error, placement ? &*placement : nullptr);
    if (!shell->window_) return nullptr;
    shell->renderer_ = std::make_unique<Platform::FrameRenderer>();
    // The two clocks are different types, so the cast gives both branches their common interface.
    const Platform::IMonotonicClock& clock =
        options.headless ? static_cast<const Platform::IMonotonicClock&>(shell->manualClock_) : shell->steadyClock_;
    shell->driver_ = std::make_unique<Platform::FrameDriver>(shell->world_, clock);
    shell->events_ = std::make_unique<Platform::EventSystem>(shell->world_);
    shell->wallClock_.Set(std::chrono::system_clock::now());
    GameShell* self = shell.get();
    // The callbacks hold a plain pointer to the shell, valid only until the destructor disconnects
    // them.
    shell->renderConnection_ = shell->driver_->OnRender([self] {
        ++self->frames_;
        // Such a frame is still counted and laid out; Screenshot does the drawing when a picture
        // is wanted.
        if (self->options_.headless && self->options_.drawOnlyScreenshots) {
            self->renderer_->LayOut(self->world_);
            return;
        }
        self->renderer_->Render(self->world_, self->window_->Scaler(), self->window_->DrawableWidth(),
                                self->window_->DrawableHeight(), !self->options_.headless);
    });
    // Back closes the topmost panel that answers it; with none, it leaves
    // fullscreen, and on the chat itself it does nothing.
    shell->backConnection_ = shell->events_->OnBack().Connect([self] {
        auto* panels = UIMaster::Instance();
        if (panels == nullptr || !panels->Back()) {
            self->window_->LeaveFullscreen();
        }
    });
    shell->keyConnection_ = shell->events_->OnKey().Connect([](Platform::Key key) {
        if (auto* panels = UIMaster::Instance()) panels->Key(key);
    });
    auto& menus = SettingsServices::Get();
    menus.Urls = options.headless ? static_cast<Platform::IUrlOpener*>(&self->recordedUrls_) : &self->browser_;
    menus.Quit = [self] { self->driver_->RequestQuit(); };
    SettingsServices::SetPages({OSSEL_STORE_PAGE, OSSEL_MAKER_PAGE, OSSEL_TWITTER_PAGE, OSSEL_FACEBOOK_PAGE});
    return shell;
}

GameShell::~GameShell()
{
    // The menus hold a pointer to a member of this shell and a quit callback that uses its driver,
    // so both go before the members do.
    SettingsServices::Get() = {};
    renderConnection_.Disconnect();
    backConnection_.Disconnect();
    keyConnection_.Disconnect();
    // The driver is null when the window failed to open and Create dropped the half-built shell.
    if (driver_) driver_->Shutdown();
}

void GameShell::RunInteractive()
{
    Platform::RunWindowLoop(*window_, *driver_, *events_, *renderer_);
    if (windowPrefs_) {
        Platform::SavedWindowGeometry::Save(*windowPrefs_, window_->Geometry());
    }
}

void GameShell::RunFrame(double seconds)
{
    // The clock moves before the driver runs: in headless play the driver reads this one, so a
    // call with 0.5 runs its frame half a second later.
    manualClock_.Advance(seconds);
    // Scripted play's wall clock moves with the frames, as the real one does.
    if (options_.headless) MoveWallClock(seconds);
    driver_->RunFrame(seconds);
    events_->EndFrame();
}

void GameShell::Deliver(const Platform::InputEvent& event)
{
    // The shell consumes this key press, so panels don't see it.
    if (event.kind == Platform::InputEvent::Kind::KeyDown && event.key == Platform::Key::ToggleFullscreen) {
        window_->ToggleFullscreen();
        return;
    }
    events_->Process(event);
}

bool GameShell::Screenshot(const std::string& path, std::string& error)
{
    // In this mode the last frame was only laid out, so it is drawn now, without adding to the
    // frame count.
    if (options_.headless && options_.drawOnlyScreenshots) {
        renderer_->Render(world_, window_->Scaler(), window_->DrawableWidth(), window_->DrawableHeight(), false);
    }
    if (renderer_->Screenshot(path)) return true;
    error = "cannot write screenshot " + path;
    return false;
}

void GameShell::MoveWallClock(double seconds) { wallClock_.Advance(std::chrono::duration<double>(seconds)); }

} // namespace Ossel
