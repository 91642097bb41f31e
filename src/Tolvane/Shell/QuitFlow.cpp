/*
 * Takes a quit request through its steps in order: imports, then meetings, then the `granted`
 * signal. Each step starts the next from its callback, so the order holds however long one takes.
 * `m_isUnderWay` is set by the first request and released only when the user chooses to keep
 * working.
 */
#include "Tolvane/Shell/QuitFlow.h"

#include "Tolvane/Dashboard/Model/DashboardModel.h"
#include "Tolvane/Design/Alert.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Shell/Windows.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QCoreApplication>

namespace tolvane {

void QuitFlow::ask()
{
    // Posted, not sent: Qt's event queue takes ownership of the event and deletes it after
    // delivery.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

void QuitFlow::request()
{
    if (std::exchange(m_isUnderWay, true))
        return;
    if (!m_windows.dashboard().episodes().isBusy()) {
        stopImports();
        return;
    }
    Alert{localized("An episode is still importing"),
          localized("Quitting now loses this import."),
          {{localized("Keep working"), Alert::Role::cancel, [this] { m_isUnderWay = false; }},
           {localized("Quit"), Alert::Role::destructive, [this] { stopImports(); }}}}
        .show(nullptr);
}

void QuitFlow::stopImports()
{
    m_windows.dashboard().episodes().stopForQuit([this] { finishMeetings(); });
}

void QuitFlow::finishMeetings()
{
    MeetingRecorder& meetings = m_windows.meetings();
    meetings.stop(DiagnosticsScreen::background);
    meetings.finishForQuit([this] {
        // The user may have begun another while the last was being saved.
        if (m_windows.meetings().isBusy())
            finishMeetings();
        else
            Q_EMIT granted();
    });
}

} // namespace tolvane
