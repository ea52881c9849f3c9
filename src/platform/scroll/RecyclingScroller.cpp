/*
 * Turns a scroll position into a shifted content object and the few cell views that cover the
 * viewport. ReloadData first reads the heights into the layout, from which later positions and
 * visible ranges are worked out. Drags, wheel, keys, jumps and Update then go through
 * ApplyPosition, which clamps, moves the content and has RefreshVisible swap views. Views pass
 * between the active list and the recycled pool, which GetCellView draws on. Update serves a tween
 * before a drag, and a drag before a fling.
 */
#include "platform/scroll/RecyclingScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"

namespace Platform {
namespace {

// Anchors at opposite corners with no size delta give the object its parent's exact size, also
// after the parent is resized.
void StretchFull(RectTransform& t)
{
    t.SetAnchors({0, 0}, {1, 1});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
}

// Anchored to the top edge of the parent, as wide as it, `height` tall, its top
// `top` units below the parent's top.
void PlaceFromTop(RectTransform& t, float top, float height)
{
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, height});
    t.SetAnchoredPosition({0, -top});
}

} // namespace

void RecyclingScroller::Awake() { EnsureObjects(); }

void RecyclingScroller::EnsureObjects()
{
    // Awake, ReloadData and GetCellView all call this, so whichever comes first builds the
    // objects. Children already present under these names are adopted, and components are added
    // only where they lack them.
    if (viewport_ && content_) return;
    viewport_ = Object().Find("Viewport");
    if (!viewport_) {
        viewport_ = &GetWorld().CreateObject("Viewport", &Object());
        StretchFull(viewport_->Transform());
    }
    if (!viewport_->GetComponent<RectMask>()) viewport_->AddComponent<RectMask>();
    // An invisible graphic lets drags start between cells.
    if (!viewport_->GetComponent<Graphic>()) viewport_->AddComponent<Image>().SetColor({1, 1, 1, 0});
    content_ = viewport_->Find("Content");
    if (!content_) content_ = &GetWorld().CreateObject("Content", viewport_);
}

float RecyclingScroller::ScrollRectSize() const
{
    if (!viewport_) return Transform().LocalRect().height;
    return viewport_->Transform().LocalRect().height;
}

float RecyclingScroller::ScrollSize() const { return layout_.ScrollSize(ScrollRectSize()); }

float RecyclingScroller::NormalizedScrollPosition() const
{
    const float size = ScrollSize();
    // When everything fits, the scroll size is 0 and the division must not happen.
    return size > 0 ? scrollPosition_ / size : 0.0f;
}

void RecyclingScroller::ReloadData(float scrollPositionFactor)
{
    EnsureObjects();
    tweening_ = false;
    velocity_ = 0;
    for (CellView* view : std::vector<CellView*>(active_)) Recycle(view);
    active_.clear();
    // The layout is about to be replaced, so the old range no longer describes anything on screen.
    visible_ = {-1, -1};
    std::vector<float> sizes;
    if (dataSource_) {
        // A negative count would become a huge size in the reserve below.
        const int count = std::max(0, dataSource_->GetNumberOfCells(*this));
        sizes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) sizes.push_back(std::max(0.0f, dataSource_->GetCellViewSize(*this, i)));
    }
    layout_.Reset(std::move(sizes), spacing_, paddingTop_, paddingBottom_);
    // Recorded here so that the next Update does not take this height for a resize.
    lastViewport_ = ScrollRectSize();
    // Needs the new layout: with content 1000 and viewport 400, a factor of 0.5 gives 300.
    scrollPosition_ = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
    PlaceContent();
    RefreshVisible(true);
    // Sent even if the position is the same as before, unlike in ApplyPosition, since the content
    // may have changed.
    scrollingChanged_.Emit(*this, scrollPosition_);
}

void RecyclingScroller::SetScrollPosition(float position)
{
    tweening_ = false;
    ApplyPosition(position);
}

bool RecyclingScroller::ScrollByKey(Key key)
{
    // With a viewport of 400 a page is 340, so 60 units stay in sight. Targets beyond either end
    // are clamped in SetScrollPosition.
    constexpr float kPageShare = 0.85f;
    const float page = ScrollRectSize() * kPageShare;
    float target = scrollPosition_;
    switch (key) {
    case Key::PageUp:
        target -= page;
        break;
    case Key::PageDown:
        target += page;
        break;
    case Key::Home:
        target = 0.0f;
        break;
    case Key::End:
        target = ScrollSize();
        break;
    default:
        return false;
    }
    velocity_ = 0;
    SetScrollPosition(target);
    return true;
}

void RecyclingScroller::ApplyPosition(float position)
{
    const float clamped = std::clamp(position, 0.0f, ScrollSize());
    // Compared after clamping, so pushing against either end announces nothing. Listeners run last
    // and find the views already matching the new position.
    const bool changed = clamped != scrollPosition_;
    scrollPosition_ = clamped;
    PlaceContent();
    RefreshVisible(false);
    if (changed) scrollingChanged_.Emit(*this, scrollPosition_);
}

void RecyclingScroller::PlaceContent()
{
    // A negative distance from the top lifts the content: at scroll position 120 its top edge lies
    // 120 units above the viewport's.
    if (content_) PlaceFromTop(content_->Transform(), -scrollPosition_, layout_.ContentSize());
}

// Hides the view and pools it, still parented where it was. Taking it out of the active list is
// left to the caller.
void RecyclingScroller::Recycle(CellView* view)
{
    view->dataIndex_ = -1;
    view->cellIndex_ = -1;
    view->Object().SetActive(false);
    recycled_.push_back(view);
}

CellView* RecyclingScroller::GetCellView(const std::string& identifier, const ViewFactory& create)
{
    // The factory below receives the content object by reference, so it must exist by now.
    EnsureObjects();
    auto it = std::find_if(recycled_.begin(), recycled_.end(),
                           [&](CellView* v) { return v->CellIdentifier() == identifier; });
    CellView* view = nullptr;
    if (it != recycled_.end()) {
        view = *it;
        recycled_.erase(it);
        view->Object().SetActive(true);
    } else {
        view = create ? create(*content_) : nullptr;
        if (!view) {
            Log::Error("scroll: no cell view could be made for \"{}\"", identifier);
            return nullptr;
        }
        if (view->Object().Parent() != content_) view->Object().SetParent(content_);
    }
    // The identifier is what a later search of the pool matches, so a new view needs it before it
    // is first recycled. Index and place are set afterwards by RefreshVisible.
    view->SetCellIdentifier(identifier);
    return view;
}

void RecyclingScroller::RefreshVisible(bool force)
{
    const auto range = layout_.VisibleRange(scrollPosition_, ScrollRectSize());
    // Most small scrolls end here: the views are children of the content and move along with it.
    if (!force && range == visible_) return;
    // Views leaving sight go back to the pool before new ones are asked for.
    std::vector<CellView*> kept;
    for (CellView* view : active_) {
        if (range.first >= 0 && view->dataIndex_ >= range.first && view->dataIndex_ <= range.second)
            kept.push_back(view);
        else
            Recycle(view);
    }
    active_.clear();
    visible_ = range;
    if (range.first < 0 || !dataSource_) return;
    // Both ends are included. Going from cells 3-6 to 5-8 recycles 3 and 4, keeps 5 and 6 and asks
    // for 7 and 8. Walking by index also keeps the active list in data order.
    for (int i = range.first; i <= range.second; ++i) {
        auto found = std::find_if(kept.begin(), kept.end(), [&](CellView* v) { return v->dataIndex_ == i; });
        CellView* view = found != kept.end() ? *found : nullptr;
        if (!view) {
            view = dataSource_->GetCellView(*this, i, i);
            // A cell without a view stays blank and is asked for again at the next refresh that
            // gets past the range check.
            if (!view) continue;
            view->dataIndex_ = i;
            view->cellIndex_ = i;
        }
        PlaceFromTop(view->Object().Transform(), layout_.CellStart(i), layout_.CellSize(i));
        active_.push_back(view);
    }
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        TweenType tween, float tweenTime, std::function<void()> onComplete)
{
    velocity_ = 0;
    const float target = layout_.JumpPosition(dataIndex, scrollerOffset, cellOffset, useSpacing, ScrollRectSize());
    if (tween == TweenType::Immediate || tweenTime <= 0) {
        tweening_ = false;
        ApplyPosition(target);
        if (onComplete) onComplete();
        return;
    }
    // Starts from the current position, so a jump during another tween carries on from there. The
    // earlier tween's callback is replaced without being run.
    tween_ = ScrollTween(scrollPosition_, target, tweenTime, tween);
    tweenComplete_ = std::move(onComplete);
    tweening_ = true;
}

void RecyclingScroller::Update()
{
    const float dt = static_cast<float>(GetWorld().Time().unscaledDeltaTime);
    const float viewport = ScrollRectSize();
    if (viewport != lastViewport_) {
        lastViewport_ = viewport;
        // Clamps to the new range: with content 1000, a viewport growing from 400 to 600 cuts the
        // range from 600 to 400, and position 500 becomes 400.
        ApplyPosition(scrollPosition_);
        RefreshVisible(true);
    }
    if (tweening_) {
        const float position = tween_.Advance(dt);
        ApplyPosition(position);
        if (tween_.Done()) {
            tweening_ = false;
            // Moved to a local and called after the flag is cleared, so that the callback may
            // itself start another tweened jump.
            if (auto done = std::move(tweenComplete_)) done();
        }
        return;
    }
    if (dragging_) {
        TrackDragVelocity(dt);
        return;
    }
    if (std::fabs(velocity_) > 1.0f && dt > 0) {
        const float before = scrollPosition_;
        ApplyPosition(scrollPosition_ + velocity_ * dt);
        // Raising the rate to the elapsed time makes the slowdown independent of the frame rate:
        // at 0.135, a speed of 1000 is 135 after one second, however many frames that took.
        velocity_ *= std::pow(decelerationRate_, dt);
        // The position did not move, so an end of the list was reached and the fling is over.
        if (scrollPosition_ == before) velocity_ = 0;
    } else {
        velocity_ = 0;
    }
}

void RecyclingScroller::TrackDragVelocity(float dt)
{
    if (dt <= 0) return;
    // Smoothed over about a tenth of a second, so that a finger held still
    // before lifting leaves no fling behind.
    const float blend = std::min(1.0f, dt * 10.0f);
    // At 60 frames a second the blend is about 0.17, so 10 units moved in a frame (600 per second)
    // lift the speed from 0 to about 100. Frames of 0.1 seconds or longer replace it outright.
    velocity_ += (dragMovedThisFrame_ / dt - velocity_) * blend;
    dragMovedThisFrame_ = 0;
}

void RecyclingScroller::OnBeginDrag(const PointerEventData&)
{
    dragging_ = true;
    // Touching the list cancels a running tween, and its completion callback does not run.
    tweening_ = false;
    velocity_ = 0;
    dragMovedThisFrame_ = 0;
}

void RecyclingScroller::OnDrag(const PointerEventData& data)
{
    if (!dragging_) return;
    // Moving the finger up moves the content up: further down the list.
    ApplyPosition(scrollPosition_ + data.delta.y);
    dragMovedThisFrame_ += data.delta.y;
}

void RecyclingScroller::OnEndDrag(const PointerEventData&)
{
    // Movement since the last frame still counts towards the fling.
    if (dragMovedThisFrame_ != 0) TrackDragVelocity(static_cast<float>(GetWorld().Time().unscaledDeltaTime));
    dragging_ = false;
}

void RecyclingScroller::OnScroll(const PointerEventData& data)
{
    tweening_ = false;
    velocity_ = 0;
    ApplyPosition(scrollPosition_ + data.scrollDelta);
}

} // namespace Platform
