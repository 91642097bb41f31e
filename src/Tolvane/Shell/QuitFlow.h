#pragma once

#include <QObject>

namespace tolvane {

class Windows;

/// Answers a request to quit, once nothing would be lost by it. An import under way is lost, so the user is asked
/// first. Final transcripts are not waited for: their jobs are on disk.
class QuitFlow : public QObject {
    Q_OBJECT

public:
    explicit QuitFlow(Windows& windows) : m_windows(windows) {}

    /// Asks the application to quit, which comes back as a `request`. Unlike `QCoreApplication::quit` it closes no
    /// window before that is decided.
    static void ask();

    /// Asking again while it is under way changes nothing.
    void request();

Q_SIGNALS:
    void granted();

private:
    void stopImports();
    void finishMeetings();

    Windows& m_windows;
    bool m_isUnderWay = false;
};

} // namespace tolvane
