#pragma once

// ClosedAppNotifications: the local notifications scheduled when the game
// loses focus. The story goes on while the application is closed; the first
// two upcoming messages are announced with their own text under the name of
// the companion who writes them, every 15th with a
// running count of waiting messages, and every upcoming decision with a
// high-importance alert (those two under the game's name). Only lines that reach the chat as messages are
// announced and counted, and the walk ends at the 63rd of them.

#include "platform/notify/NotificationService.h"
#include "runtime/language/SystemLanguage.h"
#include "story/state/UserState.h"

#include <string>
#include <vector>

namespace Ossel {

class ClosedAppNotifications {
public:
    static constexpr const char* LowChannel = "ossel_low";
    static constexpr const char* HighChannel = "ossel_high";
    static constexpr int MaxEntries = 63;
    // The title of the notifications that no companion writes.
    static constexpr const char* GameTitle = "Ossel";

    // The two channels: "ossel_low" ("Messages", default importance: shown
    // as a pop-up, not only filed away; the id is older than that) and
    // "ossel_high" ("Responses", high), both without vibration.
    static std::vector<Platform::NotificationChannel> Channels();

    // Hands the notifications for `lines` (the story's prediction at game
    // time `gameTime`) to `service`, each at wallNow + (send time - gameTime).
    // A notification the service refuses ends the walk with a
    // std::runtime_error naming the reason.
    static void Schedule(Platform::INotificationService& service, const Larkspur::UnsentLines& lines,
                         Larkspur::DateTime gameTime, Larkspur::DateTime wallNow, SystemLanguage language);

    // "You have n unread messages." in the display language.
    static std::string CountText(SystemLanguage language, int count);
    // "Ossel's destiny is in your hands." in the display language.
    static std::string DecisionText(SystemLanguage language);
    // The text announcing a picture sent without a caption.
    static std::string PhotoText(SystemLanguage language);
};

} // namespace Ossel
