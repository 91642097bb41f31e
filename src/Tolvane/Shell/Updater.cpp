/*
 * Joins the update controller to a gate that can hold back scheduled finds, and repeats the check
 * as the user's own once the program has settled.
 */
#include "Tolvane/Shell/Updater.h"

namespace tolvane {

Updater::Updater(std::optional<QUrl> feed, const QString& currentVersion, Clock& clock, std::function<bool()> isBusy)
    : m_isBusy(std::move(isBusy)), m_settling(clock)
{
    m_controller = std::make_unique<UpdateController>(
        std::move(feed), currentVersion, clock,
        UpdateController::Delegate{
            .shouldShowScheduledUpdate = [this](const UpdateOffer&) { return m_gate.scheduledUpdateFound(m_isBusy()); },
        });
    m_controller->start();
}

void Updater::becameIdle()
{
    if (!m_gate.becameIdle())
        return;
    m_settling.start(settlingTime, [this] { settle(); });
}

void Updater::settle()
{
    // Busy is asked again, since work may have begun during the wait.
    if (m_gate.settled(m_isBusy()))
        m_controller->checkForUpdates();
}

} // namespace tolvane
