#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/LayoutSource.h"

namespace Platform {

// Overrides the sizes an object offers to layout groups (a picture's preferred
// width and height in a chat bubble), or takes it out of layout altogether.
// Negative values leave the other components' sizes in force.
class LayoutElement : public Component, public LayoutSource {
public:
    float PreferredWidth() const { return sizes_.preferredWidth; }
    void SetPreferredWidth(float v) { sizes_.preferredWidth = v; }
    float PreferredHeight() const { return sizes_.preferredHeight; }
    void SetPreferredHeight(float v) { sizes_.preferredHeight = v; }
    void SetMinWidth(float v) { sizes_.minWidth = v; }
    void SetMinHeight(float v) { sizes_.minHeight = v; }
    void SetFlexibleWidth(float v) { sizes_.flexibleWidth = v; }
    void SetFlexibleHeight(float v) { sizes_.flexibleHeight = v; }
    // The object is placed by nobody: layout groups skip it.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }

    LayoutSizes GetLayoutSizes() const override { return sizes_; }

private:
    LayoutSizes sizes_{-1, -1, -1, -1, -1, -1, 1};
    bool ignoreLayout_ = false;
};

} // namespace Platform
