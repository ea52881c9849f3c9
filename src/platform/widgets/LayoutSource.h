#pragma once

namespace Platform {

// Sizes a component offers to layout groups and size fitters; a negative value
// means "no opinion".
struct LayoutSizes {
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
    // Components of higher priority override lower ones (layout element 1, widgets 0).
    int priority = 0;
};

// A component that tells the layout how big its object wants to be (text,
// image, layout element, layout groups themselves). Mixed into components.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Called after the object's width is final, so heights may depend on it.
    virtual LayoutSizes GetLayoutSizes() const = 0;
};

} // namespace Platform
