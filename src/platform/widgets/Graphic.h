#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/widgets/UiSpace.h"

namespace Platform {

// What a graphic draws into: the frame's draw list, its object's placement and
// the alpha of the groups above it.
struct UiDrawContext {
    DrawList& list;
    UiPlacement placement;
    float alpha = 1;
};

// The base of every visible widget (image, raw image, text): a colour, an
// optional material (null: the default UI shader) and whether pointer events
// hit it. The canvas renderer calls Populate for each active graphic in
// drawing order (parents before children, siblings in order).
class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The material drawn with, or null for the default one.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Whether the pointer can hit this graphic (default true).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // A brightness factor applied when drawing, on top of the colour (a button's
    // pressed or disabled look); it never changes GetColor.
    void SetStateTint(float factor) { stateTint_ = factor; }
    float StateTint() const { return stateTint_; }

    // Adds this graphic's quads.
    virtual void Populate(UiDrawContext& context) = 0;

protected:
    // Adds one quad covering `local` (in the object's pivot space) with texture
    // coordinates u0, v0 (top-left) to u1, v1 (bottom-right).
    void EmitQuad(UiDrawContext& context, const Rect& local, float u0, float v0, float u1, float v1, const Color& color,
                  const Texture* texture) const;

private:
    Color color_{1, 1, 1, 1};
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    float stateTint_ = 1;
};

} // namespace Platform
