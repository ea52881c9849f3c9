#pragma once

#include <utility>
#include <vector>

namespace Platform {

// The arithmetic of a vertical recycling list: where each cell starts in the
// content (from the top), how tall the content is, which cells a viewport
// shows at a scroll position and which scroll position a jump lands on.
// Scroll positions count from the top of the content to the top of the
// viewport, from 0 to ScrollSize. No scene objects: tested on its own.
class ScrollListLayout {
public:
    // Takes the heights of all cells (asked at reload), the gap between cells and
    // the padding above the first and below the last.
    void Reset(std::vector<float> sizes, float spacing, float paddingTop, float paddingBottom);

    int Count() const { return static_cast<int>(sizes_.size()); }
    float CellSize(int index) const { return sizes_[static_cast<std::size_t>(index)]; }
    // Distance from the content's top to the cell's top.
    float CellStart(int index) const { return starts_[static_cast<std::size_t>(index)]; }
    float ContentSize() const { return content_; }
    float Spacing() const { return spacing_; }
    // Largest scroll position for a viewport height (0 when everything fits).
    float ScrollSize(float viewport) const;

    // First and last cell intersecting the viewport; {-1, -1} when there are none.
    std::pair<int, int> VisibleRange(float scrollPosition, float viewport) const;

    // The scroll position that puts the point at fraction `cellOffset` of the cell
    // (0 its top, 1 its bottom) at fraction `scrollerOffset` of the viewport (0 top,
    // 1 bottom), clamped to the scroll range. With `useSpacing` the cell counts the
    // spacing on both sides, so a gap shows between it and the viewport's edge.
    float JumpPosition(int index, float scrollerOffset, float cellOffset, bool useSpacing, float viewport) const;

private:
    std::vector<float> sizes_;
    std::vector<float> starts_;
    std::vector<float> ends_;
    float spacing_ = 0;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    float content_ = 0;
};

// How a jump moves the list: at once, at constant speed, or fast then slowing
// (exponential ease-out).
enum class TweenType { Immediate, Linear, EaseOutExpo };

// A scroll-position animation from one value to another over a time.
class ScrollTween {
public:
    ScrollTween() = default;
    ScrollTween(float from, float to, float duration, TweenType type);

    // Moves the tween on by dt seconds and returns the position.
    float Advance(float dt);
    bool Done() const { return done_; }
    float Target() const { return to_; }

    // The eased fraction of the way at progress t in [0, 1].
    static float Ease(TweenType type, float t);

private:
    float from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0;
    TweenType type_ = TweenType::Immediate;
    bool done_ = true;
};

} // namespace Platform
