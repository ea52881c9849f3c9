#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutSource.h"

namespace Platform {

// Draws a sprite (or plain colour without one) stretched over the object's
// rectangle, tinted by the colour. Filled images show only part of the
// rectangle (countdown bars): `fillAmount` of it from the left or bottom.
// Its preferred size is the sprite's pixel size.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    // Keep the sprite's proportions inside the rectangle.
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    void Populate(UiDrawContext& context) override;
    LayoutSizes GetLayoutSizes() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

} // namespace Platform
