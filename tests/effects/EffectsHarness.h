#pragma once

// The real panel manager with the effect panels registered, the fantasy
// background built from its shipped template, and a blitter that records
// each draw of a post effect with the material values it was drawn with.

#include "effects/EffectPanels.h"
#include "platform/render/ImageBlitter.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "runtime/core/ManagerRunner.h"
#include "ui/PanelHarness.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OsselTest {

struct RecordedBlit {
    const Platform::Texture* Source = nullptr;
    const Platform::RenderImage* Destination = nullptr;
    int DestinationWidth = 0;
    int DestinationHeight = 0;
    std::string Shader;
    std::map<int, float> Floats;
    std::map<int, Platform::Vec4> Vectors;
    std::shared_ptr<Platform::Texture> BlurTex;

    float Float(const char* name) const
    {
        auto it = Floats.find(Platform::ShaderProperty::PropertyToID(name));
        return it == Floats.end() ? 0.0f : it->second;
    }
    Platform::Vec4 Vector(const char* name) const
    {
        auto it = Vectors.find(Platform::ShaderProperty::PropertyToID(name));
        return it == Vectors.end() ? Platform::Vec4{} : it->second;
    }
};

class RecordingBlitter : public Platform::ImageBlitter {
public:
    void Blit(const Platform::Texture& source, Platform::RenderImage* destination,
              const Platform::Material* material) override
    {
        RecordedBlit blit;
        blit.Source = &source;
        blit.Destination = destination;
        blit.DestinationWidth = destination != nullptr ? destination->Width() : 0;
        blit.DestinationHeight = destination != nullptr ? destination->Height() : 0;
        if (material != nullptr) {
            blit.Shader = material->ShaderName();
            blit.Floats = material->Floats();
            blit.Vectors = material->Vectors();
            blit.BlurTex = material->GetTexture(Platform::ShaderProperty::PropertyToID("_BlurTex"));
        }
        Blits.push_back(std::move(blit));
    }
    std::vector<RecordedBlit> Blits;
};

class EffectsHarness : public PanelHarness {
public:
    EffectsHarness()
        : Assets(std::string(OSSEL_SOURCE_DIR) + "/content"),
          Library(std::string(OSSEL_SOURCE_DIR) + "/content", &Assets)
    {
        Ossel::IPanelHost::Current();
        Ossel::RegisterEffectPanels(Panels());
        Templates["UI/FancyBackgroundPanel"] = [this](Platform::World& world) -> Platform::GameObject* {
            auto made = Library.Instantiate("UI/FancyBackgroundPanel", world, nullptr);
            return made.ok() ? made.value() : nullptr;
        };
    }

    // One frame of the world and of the managers' routines whose frame time is `seconds`.
    void WorldFrame(double seconds)
    {
        World.BeginFrame(seconds, seconds);
        Routines.Step(static_cast<float>(seconds));
        World.RunUpdate();
        World.RunLateUpdate();
        World.RunEndOfFrame();
    }

    // The managers' runner of these tests, which start no game master.
    Ossel::ManagerRunner Routines;
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
};

} // namespace OsselTest
