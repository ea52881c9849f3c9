#pragma once

// The managers with the real panel manager on a headless world: a "UI" root
// of 1080 x 1920 and panels made from empty templates (or ones a test adds).

#include "app/session/PanelSetup.h"
#include "platform/scene/World.h"
#include "runtime/ManagerHarness.h"
#include "ui/UIMaster.h"

#include <functional>
#include <map>

namespace OsselTest {

class PanelHarness : public ManagerHarness {
public:
    PanelHarness()
    {
        Ossel::UIMaster::Relaunch();
        Ossel::IPanelHost::SetCurrent(nullptr);
        Ossel::InstallPanelManager(World,
                                   [this](Platform::World& world, const std::string& path) -> Platform::GameObject* {
                                       auto it = Templates.find(path);
                                       return it == Templates.end() ? nullptr : it->second(world);
                                   });
        auto& root = World.CreateObject("UI");
        root.Transform().SetSizeDelta({1080.0f, 1920.0f});
    }
    ~PanelHarness()
    {
        Ossel::UIMaster::Relaunch();
        Ossel::IPanelHost::SetProvider({});
    }

    // Frames of the managers and of the world together.
    void WorldFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            World.BeginFrame(Frame, Frame);
            World.RunFixedStep();
            Frames(1);
            World.RunUpdate();
            World.RunLateUpdate();
            World.RunEndOfFrame();
        }
    }

    Ossel::UIMaster& Panels() { return *Ossel::UIMaster::Instance(); }

    Platform::World World;
    std::map<std::string, std::function<Platform::GameObject*(Platform::World&)>> Templates;
};

} // namespace OsselTest
