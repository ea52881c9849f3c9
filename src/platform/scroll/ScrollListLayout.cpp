/*
 * Stacks cells from top to bottom and answers questions about the result. Reset computes each
 * cell's start and end once, and the range and jump queries only read them, so Reset must run
 * again when heights, spacing or padding change. ScrollTween is independent of the layout and just
 * moves a number towards its target.
 */
#include "platform/scroll/ScrollListLayout.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void ScrollListLayout::Reset(std::vector<float> sizes, float spacing, float paddingTop, float paddingBottom)
{
    sizes_ = std::move(sizes);
    spacing_ = spacing;
    paddingTop_ = paddingTop;
    paddingBottom_ = paddingBottom;
    starts_.resize(sizes_.size());
    ends_.resize(sizes_.size());
    float y = paddingTop_;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        starts_[i] = y;
        ends_[i] = y + sizes_[i];
        // No spacing follows the last cell. Heights 50, 30, 20 with spacing 10 and padding 5 start
        // at 5, 65 and 105, and the content is 130 tall.
        y += sizes_[i] + (i + 1 < sizes_.size() ? spacing_ : 0.0f);
    }
    content_ = y + paddingBottom_;
}

float ScrollListLayout::ScrollSize(float viewport) const { return std::max(0.0f, content_ - viewport); }

std::pair<int, int> ScrollListLayout::VisibleRange(float scrollPosition, float viewport) const
{
    if (sizes_.empty() || viewport <= 0) return {-1, -1};
    const float top = scrollPosition;
    const float bottom = scrollPosition + viewport;
    // First cell whose bottom is below the viewport's top.
    auto firstIt = std::partition_point(ends_.begin(), ends_.end(), [&](float end) { return end <= top; });
    if (firstIt == ends_.end()) return {-1, -1};
    // Last cell whose top is above the viewport's bottom.
    auto endIt = std::partition_point(starts_.begin(), starts_.end(), [&](float start) { return start < bottom; });
    const int first = static_cast<int>(firstIt - ends_.begin());
    const int last = static_cast<int>(endIt - starts_.begin()) - 1;
    // The viewport lies wholly in a gap: with the cells above, position 55 and viewport 10 give
    // first 1 and last 0.
    if (last < first) return {-1, -1};
    return {first, last};
}

float ScrollListLayout::JumpPosition(int index, float scrollerOffset, float cellOffset, bool useSpacing,
                                     float viewport) const
{
    if (sizes_.empty()) return 0;
    index = std::clamp(index, 0, Count() - 1);
    const float gap = useSpacing ? spacing_ : 0.0f;
    const float cellTop = CellStart(index) - gap;
    const float cellSpan = CellSize(index) + 2 * gap;
    // Centring cell 1 of the example in Reset in a viewport of 40, with spacing: 55 + 0.5 * 50 -
    // 0.5 * 40 = 60.
    const float position = cellTop + cellOffset * cellSpan - scrollerOffset * viewport;
    return std::clamp(position, 0.0f, ScrollSize(viewport));
}

ScrollTween::ScrollTween(float from, float to, float duration, TweenType type)
    : from_(from), to_(to), duration_(duration), type_(type), done_(type == TweenType::Immediate || duration <= 0)
{
}

float ScrollTween::Ease(TweenType type, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
    case TweenType::Immediate:
        return 1.0f;
    case TweenType::Linear:
        return t;
    case TweenType::EaseOutExpo:
        // The curve is halfway at t = 0.1 but reaches only about 0.999 at t = 1, so the end is set
        // to exactly 1.
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return 1.0f;
}

float ScrollTween::Advance(float dt)
{
    // Tweens without a duration are done from construction, so the division below never sees zero.
    if (done_) return to_;
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        done_ = true;
        return to_;
    }
    return from_ + (to_ - from_) * Ease(type_, elapsed_ / duration_);
}

} // namespace Platform
