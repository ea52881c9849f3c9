// Automation scripts are files people write by hand: any bytes must give a
// player or a clear refusal, and object paths must resolve or give null.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/ObjectPath.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto player = Platform::ScriptPlayer::FromText(text);
    if (!player.ok() && player.error().empty()) __builtin_trap();

    static Platform::World world;
    static Platform::GameObject* panel = [] {
        Platform::GameObject& p = world.CreateObject("Panel");
        world.CreateObject("Option", &p);
        world.CreateObject("Option", &p);
        return &p;
    }();
    Platform::ObjectPath::Resolve(text, [](const std::string& name) { return name == "Panel" ? panel : nullptr; });
    return 0;
}
