/*
 * Chooses the texts, icon and urgency a scheduled notification is shown with, and flattens them
 * into a tab-separated line.
 */
#include "platform/notify/DesktopNotificationForm.h"

namespace Platform {

DesktopNotificationForm DesktopNotificationForm::Of(const NotificationSchedule& schedule,
                                                    const Notification& notification)
{
    DesktopNotificationForm form;
    // Without a title the text moves up into the summary and the body stays empty, so it does not
    // appear twice.
    if (notification.title.empty()) {
        form.summary = notification.text;
    } else {
        form.summary = notification.title;
        form.body = notification.text;
    }
    form.icon = notification.smallIcon;
    const NotificationChannel* channel = schedule.FindChannel(notification.channelId);
    // The null test must come before the importance is read.
    form.urgency =
        channel != nullptr && channel->importance == NotificationImportance::Low ? Urgency::Low : Urgency::Normal;
    return form;
}

std::string DesktopNotificationForm::SinkLine(const std::string& channelId) const
{
    return channelId + "\t" + (urgency == Urgency::Low ? "low" : "normal") + "\t" + summary + "\t" + body + "\t" +
           icon + "\n";
}

} // namespace Platform
