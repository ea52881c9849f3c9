#pragma once

// FancyHeader: the fantasy chat's header ("FancyHeaderPanel"), a title on a
// strip of parchment. Its look is all in its template; the title is written
// in the handwriting font once the font bundles are there.

#include "ui/BaseUI.h"

namespace Platform {
class Text;
}

namespace Ossel {

class FancyHeader : public BaseUI {
public:
    Platform::Text* Title() const { return m_Title; }

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;

private:
    Platform::Text* m_Title = nullptr;
};

} // namespace Ossel
