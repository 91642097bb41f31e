/*
 * Sends a notification to the desktop's notification service over the session bus, without waiting
 * for an answer.
 */
#include "TolvanePlatform/Desktop/Notifications.h"

#include "TolvanePlatform/Desktop/SessionBusCall.h"

namespace tolvane {

// Only the body is escaped. Ampersands go first, or the ones that the other two replacements bring
// in would be escaped again.
void Notifications::show(const QString& title, const QString& body)
{
    constexpr quint32 replacesNothing = 0;
    constexpr qint32 usualDuration = -1;
    // Servers read the body as markup.
    const QString escaped = QString(body).replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
    SessionBusCall{"org.freedesktop.Notifications",
                   "/org/freedesktop/Notifications",
                   "org.freedesktop.Notifications",
                   "Notify",
                   {"Tolvane", replacesNothing, "tolvane", title, escaped, QStringList(), QVariantMap(), usualDuration}}
        .send();
}

} // namespace tolvane
