#include "Tolvane/Shell/QuitFlow.h"

#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Shell/Windows.h"

#include <QCoreApplication>

namespace tolvane {

void QuitFlow::ask()
{
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

void QuitFlow::request()
{
    if (std::exchange(m_isUnderWay, true))
        return;
    finishMeetings();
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
