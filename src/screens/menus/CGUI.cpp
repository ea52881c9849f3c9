/*
 * Fills one album cell from the picture data and opens the viewer on a tap. SetData keeps the id
 * even for a locked picture, so the tap asks the collection again by id and the answer decides
 * whether the viewer opens.
 */
#include "screens/menus/CGUI.h"

#include "platform/widgets/RawImage.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/UINameConfig.h"
#include "screens/menus/EnlargeCGUI.h"
#include "ui/UIMaster.h"

namespace Ossel {

void CGUI::Awake()
{
    m_CG = Object().GetComponentInChildren<Platform::RawImage>(true);
    m_mask = Object().Find("Mask");
    m_lock = Object().Find("Mask/Lock");
}

void CGUI::SetData(const CGData& data)
{
    m_CGID = data.CGID;
    // A locked picture is never put under its cover: the cover is the whole
    // thumbnail, with nothing of the picture to guess through it.
    if (!data.Unlocked) {
        m_Bytes = nullptr;
        m_Texture = nullptr;
    } else if (data.Texture != m_Bytes) {
        m_Bytes = data.Texture;
        m_Texture = CGMaster::PictureOf(data);
    }
    if (m_CG != nullptr) {
        m_CG->SetTexture(m_Texture);
    }
    for (auto* cover : {m_mask, m_lock}) {
        if (cover != nullptr) {
            cover->SetActive(!data.Unlocked);
        }
    }
}

void CGUI::OnPointerClick(const Platform::PointerEventData& /*data*/)
{
    auto* pictures = CGMaster::Existing();
    if (m_CGID.empty() || pictures == nullptr) {
        return;
    }
    // The callback captures nothing of this cell and works from the data it is handed alone.
    pictures->GetCG(m_CGID, [](const CGData& data) {
        if (!data.Unlocked) {
            return;
        }
        auto* panels = UIMaster::Instance();
        panels->FadeInUI<EnlargeCGUI>(UINameConfig::EnlargeCGUI, UIAnimation::SlideRight, 0.25f, std::any(data.CGID));
        if (auto* viewer = panels->GetUI(UINameConfig::EnlargeCGUI)) {
            viewer->Object().SetAsLastSibling();
        }
    });
}

} // namespace Ossel
