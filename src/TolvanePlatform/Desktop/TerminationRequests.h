#pragma once

#include <QObject>

namespace tolvane {

/// While it lives, SIGTERM, SIGINT and SIGHUP ask the program to quit instead of killing it. A desktop session that
/// ends sends one of them. One at a time.
class TerminationRequests : public QObject {
    Q_OBJECT

public:
    TerminationRequests();
    ~TerminationRequests() override;

Q_SIGNALS:
    /// Comes from the event loop.
    void requested();
};

} // namespace tolvane
