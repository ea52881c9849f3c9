// One frame of a chat-like recycling list: update (scrolling), layout of the
// visible cells and collection of the draw list (what is submitted to GL), over
// lists of 1,000 and 10,000 cells of mixed-language rich text. The draw-call
// count must not depend on the number of cells.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/frame/HeadlessDriver.h"
#include "platform/render/DrawList.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/text/Font.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/Text.h"

namespace {

using namespace Platform;

std::shared_ptr<Font> PrintFont() {
    static std::shared_ptr<Font> font = [] {
        std::string error;
        auto latin = Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error);
        auto cjk = Font::FromFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error);
        if (latin && cjk) latin->SetFallbacks({cjk});
        return latin;
    }();
    return font;
}

class ChatSource : public ScrollListDataSource {
public:
    explicit ChatSource(int count) : count_(count) {}
    int GetNumberOfCells(RecyclingScroller&) override { return count_; }
    float GetCellViewSize(RecyclingScroller&, int i) override { return i % 3 == 0 ? 160.0f : 110.0f; }
    CellView* GetCellView(RecyclingScroller& scroller, int i, int) override {
        CellView* view = scroller.GetCellView("Message", [](GameObject& content) {
            World& world = content.GetWorld();
            GameObject& row = world.CreateObject("Message", &content);
            auto& rowLayout = row.AddComponent<HorizontalLayoutGroup>();
            rowLayout.SetPadding({24, 300, 8, 8});
            rowLayout.SetChildForceExpandWidth(false);
            GameObject& bubble = world.CreateObject("Bubble", &row);
            bubble.AddComponent<Image>().SetColor({0.87f, 0.91f, 1, 1});
            auto& bubbleLayout = bubble.AddComponent<VerticalLayoutGroup>();
            bubbleLayout.SetPadding({30, 30, 12, 12});
            GameObject& text = world.CreateObject("Text", &bubble);
            auto& widget = text.AddComponent<Text>();
            widget.SetFont(PrintFont());
            widget.SetColor({0.1f, 0.1f, 0.1f, 1});
            return &row.AddComponent<CellView>();
        });
        static const char* texts[] = {"Message <b>%d</b> from <color=#2C6BEDFF>Brannoc</color>: are you there?",
                                      "メッセージ %d です。聞こえますか？", "消息 %d 到了，你在吗？",
                                      "<i>Nachricht</i> %d von Sillo"};
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, texts[i % 4], i);
        view->Object().Find("Bubble/Text")->GetComponent<Text>()->SetText(buffer);
        return view;
    }

private:
    int count_;
};

void BM_ScrollListFrame(benchmark::State& state) {
    if (!PrintFont()) {
        state.SkipWithError("needs fonts-dejavu-core and fonts-wqy-microhei");
        return;
    }
    World world;
    HeadlessDriver driver(world);
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
    GameObject& list = world.CreateObject("List", &canvas);
    list.Transform().SetSizeDelta({1100, 2000});
    auto& scroller = list.AddComponent<RecyclingScroller>();
    scroller.SetSpacing(12);
    ChatSource source(static_cast<int>(state.range(0)));
    scroller.SetDataSource(&source);
    scroller.ReloadData();
    DrawList drawList;
    // Warm the glyph cache so that steady frames are measured.
    for (int i = 0; i < 200; ++i) {
        scroller.SetScrollPosition(scroller.ScrollPosition() + 53);
        LayoutRebuilder::RebuildAll(world);
        CanvasRenderer::Collect(world, drawList);
    }
    scroller.SetScrollPosition(0);
    float direction = 1;
    std::size_t batches = 0, quads = 0;
    for (auto _ : state) {
        // A finger-speed scroll of 23 units a frame, bouncing at the ends.
        if (scroller.ScrollPosition() >= scroller.ScrollSize() - 1) direction = -1;
        if (scroller.ScrollPosition() <= 0) direction = 1;
        scroller.SetScrollPosition(scroller.ScrollPosition() + 23 * direction);
        driver.Step();
        LayoutRebuilder::RebuildAll(world);
        CanvasRenderer::Collect(world, drawList);
        batches = std::max(batches, drawList.Batches().size());
        quads = drawList.QuadCount();
        benchmark::DoNotOptimize(drawList.Vertices().data());
    }
    state.counters["draw_calls_max"] = static_cast<double>(batches);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["views"] = static_cast<double>(scroller.ActiveViews().size() + scroller.RecycledCount());
}
BENCHMARK(BM_ScrollListFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
