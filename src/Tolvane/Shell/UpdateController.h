#pragma once

#include "TolvaneCore/Services/UpdateFeed.h"
#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Base/Timer.h"

#include <QObject>

#include <functional>

namespace tolvane {

/// Checks the build's update feed at start and then daily, and offers a newer version by opening its page in the
/// browser. It downloads and runs nothing. Without a feed it schedules nothing.
class UpdateController : public QObject {
public:
    struct Delegate {
        /// Asked of a scheduled check's find: whether to show it now.
        std::function<bool(const UpdateOffer&)> shouldShowScheduledUpdate;
    };

    static constexpr const char* promptTitle = "A new version of Tolvane is available";

    UpdateController(std::optional<QUrl> feed, QString currentVersion, Clock& clock, Delegate delegate);

    /// The first check at once, then one a day.
    void start();

    /// Shows what it finds, also that there is nothing new and that the check failed.
    void checkForUpdates();

    [[nodiscard]] bool isChecking() const { return m_isChecking; }

private:
    enum class Trigger { scheduled, user };

    void check(Trigger trigger);
    void show(Trigger trigger, Result<std::optional<UpdateOffer>> result);
    void offer(const UpdateOffer& update);
    static void tell(const QString& title, const QString& message);

    std::optional<QUrl> m_feed;
    QString m_currentVersion;
    Delegate m_delegate;
    Timer m_daily;
    bool m_isChecking = false;
};

} // namespace tolvane
