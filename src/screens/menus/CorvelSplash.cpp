/*
 * Gives the missing fonts and starts the hide timer on the first enabling only, as m_Enabled is
 * never cleared afterwards.
 */
#include "screens/menus/CorvelSplash.h"

#include "platform/routine/Waits.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelFonts.h"

namespace Ossel {

void CorvelSplash::OnEnable()
{
    if (m_Enabled) {
        return;
    }
    m_Enabled = true;
    GivePrintFontWhereMissing(Object(), DisplayLanguage());
    StartRoutine(HideLater());
}

Platform::Routine CorvelSplash::HideLater()
{
    co_await Platform::WaitSeconds{ShowSeconds};
    Hide();
}

} // namespace Ossel
