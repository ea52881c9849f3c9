#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/MonotonicClock.h"
#include "platform/core/WallClock.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/FrameDriver.h"
#include "platform/headless/ScriptHost.h"
#include "platform/input/EventSystem.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/FrameRenderer.h"
#include "platform/scene/World.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/window/Window.h"

namespace Ossel {

// The game process's platform pieces put together: the window (on screen or
// offscreen), the world, the frame driver on a real or a hand-moved clock, the
// event system, the renderer and the wall clock. It is the host of scripted
// headless play; interactively it runs the window loop. The menus open
// addresses in the system browser and may quit the game through it; scripted
// play only records the addresses.
class GameShell : public Platform::ScriptHost {
public:
    struct Options {
        bool headless = false;
        int width = 414;
        int height = 896;
        std::string content;
        // Headless: draw only the frames a screenshot takes (see the
        // script's "render" setting); every frame is still laid out.
        bool drawOnlyScreenshots = false;
        // On a display: the private storage folder where the window's size,
        // place and fullscreen state are kept between launches; the window
        // then opens fitted to the display (width and height unused).
        std::filesystem::path windowStorage;
    };

    // Opens the window and builds the pieces; null with `error` on failure.
    static std::unique_ptr<GameShell> Create(const Options& options, std::string& error);
    ~GameShell() override;

    // Runs the window loop until the game quits, then keeps the window's
    // geometry for the next launch.
    void RunInteractive();
    // Brings the window to the front.
    void RaiseWindow() { window_->Raise(); }

    const std::string& ContentRoot() const { return options_.content; }
    Platform::ManualWallClock& WallClock() { return wallClock_; }

    Platform::World& GetWorld() override { return world_; }
    void RunFrame(double seconds) override;
    void Deliver(const Platform::InputEvent& event) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    void SetFocus(bool focused) override { driver_->SetFocused(focused); }
    void SetVisible(bool visible) override { driver_->SetVisible(visible); }
    void MoveWallClock(double seconds) override;
    void Quit() override { driver_->Shutdown(); }
    long long FrameCount() const override { return frames_; }

private:
    GameShell() = default;

    Options options_;
    std::optional<Platform::PrivateStorage> windowStorage_;
    std::optional<Platform::Preferences> windowPrefs_;
    std::unique_ptr<Platform::Window> window_;
    std::unique_ptr<Platform::FrameRenderer> renderer_;
    Platform::World world_;
    Platform::ManualClock manualClock_;
    Platform::SteadyClock steadyClock_;
    std::unique_ptr<Platform::FrameDriver> driver_;
    std::unique_ptr<Platform::EventSystem> events_;
    Platform::ManualWallClock wallClock_;
    Platform::Connection renderConnection_;
    Platform::Connection backConnection_;
    Platform::Connection keyConnection_;
    Platform::DesktopUrlOpener browser_;
    Platform::RecordingUrlOpener recordedUrls_;
    long long frames_ = 0;
};

} // namespace Ossel
