#pragma once

// CorvelSplash: the maker's splash ("CorvelSplash"), drawn over the
// headphones splash; it hides itself 4 s after it was first shown.

#include "platform/routine/Routine.h"
#include "ui/BaseUI.h"

namespace Ossel {

class CorvelSplash : public BaseUI {
public:
    static constexpr float ShowSeconds = 4.0f;

protected:
    void OnEnable() override;

private:
    Platform::Routine HideLater();

    bool m_Enabled = false;
};

} // namespace Ossel
