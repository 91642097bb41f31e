/*
 * Looks for a newer version in the background and reports the outcome in alerts. The timer and the
 * user both end up in `check`, and the trigger travels with the work to `show`, where it decides
 * how much is said. A user hears of a failure or an empty result as well, while a scheduled check
 * leaves those to the log and speaks only of a find that the delegate lets through.
 */
#include "Tolvane/Shell/UpdateController.h"

#include "Tolvane/Design/Alert.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Net/HttpSession.h"

#include <QDesktopServices>

namespace tolvane {
namespace {

constexpr Seconds checkInterval = 24h;

} // namespace

UpdateController::UpdateController(std::optional<QUrl> feed, QString currentVersion, Clock& clock, Delegate delegate)
    : m_feed(std::move(feed)), m_currentVersion(std::move(currentVersion)), m_delegate(std::move(delegate)),
      m_daily(clock)
{}

void UpdateController::start()
{
    if (!m_feed)
        return;
    check(Trigger::scheduled);
    m_daily.startRepeating(checkInterval, [this] { check(Trigger::scheduled); });
}

void UpdateController::checkForUpdates()
{
    // A user who asked gets an answer, where `start` just returns. Both test the feed because
    // `check` dereferences it.
    if (!m_feed) {
        tell(localized("No update source"),
             localized("This build has no update source, so it cannot look for a newer version."));
        return;
    }
    check(Trigger::user);
}

void UpdateController::check(Trigger trigger)
{
    // A scheduled check that meets one under way leaves it to that.
    if (m_isChecking && trigger == Trigger::scheduled)
        return;
    m_isChecking = true;
    // The feed and version are copied, so the background work reads no member of this object.
    const auto work = [feed = *m_feed, current = m_currentVersion](const std::stop_token& stop) {
        return UpdateFeed::check(HttpSession::shared(), feed, current, stop);
    };
    runInBackground(this, work, [this, trigger](Result<std::optional<UpdateOffer>> result) {
        m_isChecking = false;
        show(trigger, std::move(result));
    });
}

void UpdateController::show(Trigger trigger, Result<std::optional<UpdateOffer>> result)
{
    if (result.error()) {
        Log::app.error("The update check failed: %1", describe(result.error()));
        if (trigger == Trigger::user)
            tell(localized("The update check failed"), describe(result.error()));
        return;
    }
    // Taken only once an error has been ruled out; an empty value means that nothing newer was
    // found.
    const std::optional<UpdateOffer> found = result.take();
    if (!found) {
        Log::app.info("No newer version");
        if (trigger == Trigger::user)
            tell(localized("Tolvane is up to date"),
                 localized("Tolvane %1 is the newest version.").arg(m_currentVersion));
        return;
    }
    Log::app.info("Version %1 is available", found->version);
    // A refused find is dropped here, so showing it later takes a new check.
    if (trigger == Trigger::scheduled && !m_delegate.shouldShowScheduledUpdate(*found))
        return;
    offer(*found);
}

void UpdateController::offer(const UpdateOffer& update)
{
    // The page is copied into the choice because `update` refers to a local of `show`.
    Alert{
        .title = localized(promptTitle),
        .message = localized("Tolvane %1 is available; this is %2. Its page, in your browser, tells how to install it.")
                       .arg(update.version, m_currentVersion),
        .choices = {{localized("Later"), Alert::Role::cancel},
                    {localized("Open the download page"), Alert::Role::preferred,
                     [page = update.page] { QDesktopServices::openUrl(page); }}},
    }
        .show(nullptr);
}

void UpdateController::tell(const QString& title, const QString& message)
{
    Alert{.title = title, .message = message}.show(nullptr);
}

} // namespace tolvane
