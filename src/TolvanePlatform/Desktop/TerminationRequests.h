#pragma once

#include <QObject>

namespace tolvane {

/// While it lives, nothing ends the program without asking: SIGTERM, SIGINT, SIGHUP, the end of the desktop session
/// and `QCoreApplication::quit()` all become a request. Grant it with `QCoreApplication::exit()`. One at a time.
class TerminationRequests : public QObject {
    Q_OBJECT

public:
    TerminationRequests();
    ~TerminationRequests() override;

Q_SIGNALS:
    /// Comes from the event loop.
    void requested();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tolvane
