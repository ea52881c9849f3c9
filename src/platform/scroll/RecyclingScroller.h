#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/input/InputEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scroll/ScrollListDataSource.h"
#include "platform/scroll/ScrollListLayout.h"

namespace Platform {

class CellView;

// A vertical scroll list that holds views only for the cells in sight and
// reuses them by identifier as the list scrolls (chat messages, search
// results). Its object gets a masked "Viewport" child with a "Content" child
// that carries the views. It asks its data source for the cell count and the
// heights of all cells at reload, and for a view for each cell that comes into
// sight. It scrolls by dragging (with inertia after release), by the mouse
// wheel, by setting the scroll position and by jumps to a data index, at once
// or with a tween. Every change of the scroll position is announced.
class RecyclingScroller : public Component,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IScrollHandler {
public:
    using ViewFactory = std::function<CellView*(GameObject& content)>;

    void SetDataSource(ScrollListDataSource* source) { dataSource_ = source; }
    ScrollListDataSource* DataSource() const { return dataSource_; }

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float PaddingTop() const { return paddingTop_; }
    float PaddingBottom() const { return paddingBottom_; }
    void SetPadding(float top, float bottom)
    {
        paddingTop_ = top;
        paddingBottom_ = bottom;
    }
    // Speed kept per second after a drag is released (0: stop at once).
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    // Asks the data source again for everything, recycles every view, and scrolls
    // to `scrollPositionFactor` of the scroll range (0 top, 1 bottom).
    void ReloadData(float scrollPositionFactor = 0);

    int NumberOfCells() const { return layout_.Count(); }
    // Distance from the content's top to the viewport's top.
    float ScrollPosition() const { return scrollPosition_; }
    // Clamps to the scroll range, updates the views and announces the change.
    void SetScrollPosition(float position);
    // Keyboard scrolling: Page Up / Page Down move by most of a view (a line
    // of the last view stays in sight), Home and End go to the first and the
    // last cell. False for any other key.
    bool ScrollByKey(Key key);
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    // Height of the viewport.
    float ScrollRectSize() const;
    // Height of all cells with their spacing and padding.
    float ContentSize() const { return layout_.ContentSize(); }

    // Data index of the first and last visible cells (-1 when none).
    int StartDataIndex() const { return visible_.first; }
    int EndDataIndex() const { return visible_.second; }

    // Scrolls so that the point at `cellOffset` of the cell (0 top, 1 bottom) meets
    // the point at `scrollerOffset` of the viewport; `onComplete` runs when arrived.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         TweenType tween = TweenType::Immediate, float tweenTime = 0,
                         std::function<void()> onComplete = {});
    bool IsTweening() const { return tweening_; }

    // A view for a cell: a recycled one with this identifier, else one made by
    // `create` under the content object. The identifier is set on the view.
    CellView* GetCellView(const std::string& identifier, const ViewFactory& create);

    // Called with the new scroll position after each change.
    Signal<RecyclingScroller&, float>& ScrollingChanged() { return scrollingChanged_; }

    GameObject* Viewport() const { return viewport_; }
    GameObject* Content() const { return content_; }
    // Views currently shown, in data order.
    const std::vector<CellView*>& ActiveViews() const { return active_; }
    // Views waiting for reuse.
    std::size_t RecycledCount() const { return recycled_.size(); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EnsureObjects();
    void RefreshVisible(bool force);
    void Recycle(CellView* view);
    void PlaceContent();
    void ApplyPosition(float position);
    void TrackDragVelocity(float dt);

    ScrollListDataSource* dataSource_ = nullptr;
    ScrollListLayout layout_;
    float spacing_ = 0, paddingTop_ = 0, paddingBottom_ = 0;
    float scrollPosition_ = 0;
    float lastViewport_ = -1;
    std::pair<int, int> visible_{-1, -1};
    GameObject* viewport_ = nullptr;
    GameObject* content_ = nullptr;
    std::vector<CellView*> active_;
    std::vector<CellView*> recycled_;

    ScrollTween tween_;
    bool tweening_ = false;
    std::function<void()> tweenComplete_;

    bool dragging_ = false;
    float velocity_ = 0;
    float dragMovedThisFrame_ = 0;
    float decelerationRate_ = 0.135f;
    Signal<RecyclingScroller&, float> scrollingChanged_;
};

} // namespace Platform
