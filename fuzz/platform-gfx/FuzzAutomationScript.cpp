// Automation scripts are files people write by hand: any bytes must give a
// player or a clear refusal, a player must perform any steps on a running
// world without crashing, and object paths must resolve or give null.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/frame/HeadlessDriver.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/ScriptHost.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace {

using namespace Platform;

// A fixed list of 50 rows whose heights cycle through 60, 100 and 140, so row offsets are uneven.
// Together they come to 4960 units against a list 400 high, which leaves plenty to scroll.
class Rows : public ScrollListDataSource {
public:
    int GetNumberOfCells(RecyclingScroller&) override { return 50; }
    float GetCellViewSize(RecyclingScroller&, int i) override { return 60.0f + static_cast<float>(i % 3) * 40.0f; }
    CellView* GetCellView(RecyclingScroller& scroller, int, int) override
    {
        // The lambda builds one row from nothing. Its button gives scripts something to press
        // inside the list as well as beside it.
        return scroller.GetCellView("Row", [](GameObject& content) {
            GameObject& row = content.GetWorld().CreateObject("Row", &content);
            row.AddComponent<Image>();
            row.AddComponent<Button>();
            return &row.AddComponent<CellView>();
        });
    }
};

// A panel with two buttons and a scroll list, on a hand-moved clock.
class FuzzHost : public ScriptHost {
public:
    FuzzHost()
    {
        GameObject& canvas = Canvas::CreateRoot(world_, "Canvas");
        GameObject& panel = world_.CreateObject("Panel", &canvas);
        panel.Transform().SetSizeDelta({1000, 1000});
        for (int i = 0; i < 2; ++i) {
            // Both buttons share one name, so a path has to cope with siblings that the name alone
            // cannot tell apart. At 300 apart and 200 high they do not overlap.
            GameObject& option = world_.CreateObject("Option", &panel);
            option.Transform().SetAnchoredPosition({0, i * 300.0f});
            option.Transform().SetSizeDelta({600, 200});
            option.AddComponent<Image>();
            option.AddComponent<Button>();
        }
        GameObject& list = world_.CreateObject("List", &panel);
        list.Transform().SetAnchoredPosition({0, -400});
        list.Transform().SetSizeDelta({800, 400});
        auto& scroller = list.AddComponent<RecyclingScroller>();
        // The source has to be set before the reload, which needs it to learn the row count and
        // sizes.
        scroller.SetDataSource(&rows_);
        scroller.ReloadData();
    }
    World& GetWorld() override { return world_; }
    void RunFrame(double seconds) override
    {
        driver_.Step(seconds);
        events_.EndFrame();
    }
    void Deliver(const InputEvent& event) override { events_.Process(event); }
    bool Screenshot(const std::string&, std::string& error) override
    {
        error = "no window";
        return false;
    }
    void SetFocus(bool) override {}
    void SetVisible(bool) override {}
    void MoveWallClock(double) override {}
    long long FrameCount() const override { return static_cast<long long>(world_.Time().frameCount); }

private:
    // Declared first because the driver and the event system are built on it; members are
    // destroyed in reverse, so it also outlives them.
    World world_;
    HeadlessDriver driver_{world_};
    EventSystem events_{world_};
    Rows rows_;
};

// Scripts whose steps would run too many frames for a fuzzer are only parsed.
bool Quick(const nlohmann::json& value)
{
    // Arrays are searched item by item and objects key by key, so a long time is found at any
    // depth. A script that is not valid JSON arrives as a discarded value, which is neither, and
    // passes.
    if (value.is_array())
        for (const auto& item : value)
            if (!Quick(item)) return false;
    if (!value.is_object()) return true;
    for (const auto& [key, item] : value.items()) {
        // The limit of 5 holds for frames and seconds alike: "run_s": 5 passes, "run_s": 5.5 keeps
        // the whole script from being run.
        const bool timed = key == "frames" || key == "run_s" || key == "hold_s" || key == "s";
        if (timed && item.is_number() && item.get<double>() > 5.0) return false;
        if (!Quick(item)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto player = ScriptPlayer::FromText(text);
    // A refusal must say why, so an empty error text counts as a failure.
    if (!player.ok() && player.error().empty()) __builtin_trap();

    // The order matters: the player is read only once it is known to be there, and the step limit
    // caps what the per-step limit in Quick lets through. Parsing with exceptions off keeps bad
    // text from throwing here.
    if (player.ok() && player.value().StepCount() <= 20 && Quick(nlohmann::json::parse(text, nullptr, false))) {
        // A fresh world for each input keeps one script's presses and scrolling from changing the
        // next run, so a failure can be repeated from its input alone.
        FuzzHost host;
        std::ostringstream out;
        const int status = player.value().Run(host, out);
        // Nothing in this world fails, so every run ends with its end line.
        if (status != 0 || out.str().find("{\"end\":true") == std::string::npos) __builtin_trap();
    }

    // Resolving paths gets its own small world, built on the first input and kept, so the panel
    // pointer stays valid for later ones.
    static World world;
    static GameObject* panel = [] {
        GameObject& p = world.CreateObject("Panel");
        world.CreateObject("Option", &p);
        world.CreateObject("Option", &p);
        return &p;
    }();
    // The same bytes are tried as an object path whether or not they made a script. The lookup
    // knows one root, "Panel", and answers null for other names; the result is dropped, since only
    // a crash matters.
    ObjectPath::Resolve(text, [](const std::string& name) { return name == "Panel" ? panel : nullptr; });
    return 0;
}
