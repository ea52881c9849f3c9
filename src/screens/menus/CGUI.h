#pragma once

// CGUI: one thumbnail of the album. Shows its picture; a picture not yet
// unlocked is not shown at all, its place taken by an opaque mask with a
// lock ("Mask", "Mask/Lock"). A tap on
// an unlocked picture slides in the picture viewer with its id; a locked one
// or a cell without a picture does nothing.

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Platform {
class RawImage;
class Texture;
} // namespace Platform

namespace Ossel {

struct CGData;

class CGUI : public Platform::Component, public Platform::IPointerClickHandler {
public:
    void SetData(const CGData& data);
    const std::string& CGID() const { return m_CGID; }

    void OnPointerClick(const Platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    std::string m_CGID;
    Platform::RawImage* m_CG = nullptr;
    Platform::GameObject* m_lock = nullptr;
    Platform::GameObject* m_mask = nullptr;
    // The texture decoded from the picture's bytes, kept while they are the same.
    std::shared_ptr<const std::string> m_Bytes;
    std::shared_ptr<Platform::Texture> m_Texture;
};

} // namespace Ossel
