/*
 * Turns termination signals and Qt's quit event into one signal, `requested`, emitted from the
 * event loop. A signal handler can do very little, so it only adds to an eventfd counter, which a
 * socket notifier watches.
 */
#include "TolvanePlatform/Desktop/TerminationRequests.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/eventfd.h>

namespace tolvane {
namespace {

/// Never closed: a handler on another thread may be about to write to it.
int wakeUp = -1;

// May interrupt any code at any point, so it makes just one plain write and leaves `errno` as it
// found it.
void noteSignal(int)
{
    const int interrupted = errno;
    eventfd_write(wakeUp, 1);
    errno = interrupted;
}

// `std::signal` reveals the earlier handler only by replacing it, so an ignored SIGHUP is put back
// afterwards.
void handleWith(void (*handler)(int))
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        // A program started with nohup must outlive its terminal.
        if (std::signal(number, handler) == SIG_IGN && number == SIGHUP)
            std::signal(number, SIG_IGN);
    }
}

} // namespace

TerminationRequests::TerminationRequests()
{
    QCoreApplication::instance()->installEventFilter(this);
    if (wakeUp < 0)
        wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The handlers are not installed without a descriptor to write to, so signals keep their usual
    // effect; quit events are still caught.
    if (wakeUp < 0)
        return;
    connect(new QSocketNotifier(wakeUp, QSocketNotifier::Read, this), &QSocketNotifier::activated, this, [this] {
        // Reading resets the counter, so signals that arrive before the loop wakes up merge into
        // one request.
        if (eventfd_t count = 0; eventfd_read(wakeUp, &count) == 0)
            Q_EMIT requested();
    });
    handleWith(noteSignal);
}

TerminationRequests::~TerminationRequests()
{
    handleWith(SIG_DFL);
}

bool TerminationRequests::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Quit)
        return false;
    event->ignore();
    // Queued, so that `requested` is not emitted from inside the call that asked to quit.
    QMetaObject::invokeMethod(this, &TerminationRequests::requested, Qt::QueuedConnection);
    return true;
}

} // namespace tolvane
