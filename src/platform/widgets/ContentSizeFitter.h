#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Sizes its own object to the sizes its components offer (a text block that
// grows with its text): per axis, leave alone, use the minimum or use the
// preferred size. Applied by the layout pass; disabling and enabling it has no
// lasting state, every pass measures anew.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(Fit fit) { horizontal_ = fit; }
    Fit VerticalFit() const { return vertical_; }
    void SetVerticalFit(Fit fit) { vertical_ = fit; }

private:
    Fit horizontal_ = Fit::Unconstrained;
    Fit vertical_ = Fit::Unconstrained;
};

} // namespace Platform
