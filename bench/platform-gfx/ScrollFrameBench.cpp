// One frame of a chat-like recycling list: update (scrolling), layout of the
// visible cells and collection of the draw list, then also its submission to
// GL, over lists of 1,000 and 10,000 cells of mixed-language rich text. The
// draw-call count must not depend on the number of cells.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/frame/HeadlessDriver.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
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
#include "platform/window/Window.h"

namespace {

using namespace Platform;

std::shared_ptr<Font> PrintFont()
{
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
    CellView* GetCellView(RecyclingScroller& scroller, int i, int) override
    {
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

// A canvas with the chat list, scrolled at finger speed (23 units a frame,
// bouncing at the ends) with the glyph cache warm.
class ChatListFrame {
public:
    explicit ChatListFrame(int cells) : source_(cells)
    {
        GameObject& canvas = Canvas::CreateRoot(world_, "Canvas");
        GameObject& list = world_.CreateObject("List", &canvas);
        list.Transform().SetSizeDelta({1100, 2000});
        scroller_ = &list.AddComponent<RecyclingScroller>();
        scroller_->SetSpacing(12);
        scroller_->SetDataSource(&source_);
        scroller_->ReloadData();
        for (int i = 0; i < 200; ++i) {
            scroller_->SetScrollPosition(scroller_->ScrollPosition() + 53);
            LayoutRebuilder::RebuildAll(world_);
            CanvasRenderer::Collect(world_, drawList_);
        }
        scroller_->SetScrollPosition(0);
    }

    // Update, layout and collection of the draw list of one frame.
    const DrawList& Step()
    {
        if (scroller_->ScrollPosition() >= scroller_->ScrollSize() - 1) direction_ = -1;
        if (scroller_->ScrollPosition() <= 0) direction_ = 1;
        scroller_->SetScrollPosition(scroller_->ScrollPosition() + 23 * direction_);
        driver_.Step();
        LayoutRebuilder::RebuildAll(world_);
        CanvasRenderer::Collect(world_, drawList_);
        batches_ = std::max(batches_, drawList_.Batches().size());
        return drawList_;
    }

    void Report(benchmark::State& state, std::size_t drawCalls) const
    {
        state.counters["draw_calls_max"] = static_cast<double>(drawCalls);
        state.counters["quads"] = static_cast<double>(drawList_.QuadCount());
        state.counters["views"] = static_cast<double>(scroller_->ActiveViews().size() + scroller_->RecycledCount());
    }
    std::size_t MaxBatches() const { return batches_; }

private:
    World world_;
    HeadlessDriver driver_{world_};
    ChatSource source_;
    RecyclingScroller* scroller_ = nullptr;
    DrawList drawList_;
    float direction_ = 1;
    std::size_t batches_ = 0;
};

void BM_ScrollListFrame(benchmark::State& state)
{
    if (!PrintFont()) {
        state.SkipWithError("needs fonts-dejavu-core and fonts-wqy-microhei");
        return;
    }
    ChatListFrame frame(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(frame.Step().Vertices().data());
    frame.Report(state, frame.MaxBatches());
}
BENCHMARK(BM_ScrollListFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame handed to OpenGL (an offscreen window; llvmpipe in CI):
// vertex upload, state and draw calls. CPU time is the main thread's, as the
// game's frame pays it; a software rasteriser's worker threads are not in it.
void BM_ScrollListFrameWithGlSubmission(benchmark::State& state)
{
    if (!PrintFont()) {
        state.SkipWithError("needs fonts-dejavu-core and fonts-wqy-microhei");
        return;
    }
    std::string error;
    auto window = Window::Open({"bench", 621, 1344, true, false}, &error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    ChatListFrame frame(static_cast<int>(state.range(0)));
    GlRenderer gl;
    RenderImage target(621, 1344);
    const RenderTargetView view{&target, 621, 1344, 0, 0, 621, 1344, 1242, 2688};
    int calls = 0;
    for (auto _ : state) {
        gl.ResetStats();
        gl.Draw(frame.Step(), view);
        calls = std::max(calls, gl.DrawCalls());
    }
    // Waits for the rasteriser once, so that queued work does not spill into the next benchmark.
    gl.ReadPixels(target);
    frame.Report(state, static_cast<std::size_t>(calls));
}
BENCHMARK(BM_ScrollListFrameWithGlSubmission)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
