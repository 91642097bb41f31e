#pragma once

#include <QStringList>

namespace tolvane {

/// Collects what is logged, from any thread, while it lives. One at a time.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    [[nodiscard]] QStringList lines() const;

private:
    QtMessageHandler m_previous;
};

} // namespace tolvane
