#include "screens/chat/ReplyPanels.h"

namespace Ossel {

void RegisterReplyPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
