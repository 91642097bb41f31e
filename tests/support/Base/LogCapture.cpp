/*
 * Gathers Qt's log lines into one list for the whole process, since a Qt message handler is a
 * plain function with no object of its own to fill.
 */
#include "support/Base/LogCapture.h"

#include <mutex>

namespace tolvane {
namespace {

std::mutex mutex;
QStringList captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& line)
{
    const std::scoped_lock lock(mutex);
    captured.append(line);
}

} // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(capture)) {}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    const std::scoped_lock lock(mutex);
    captured.clear();
}

QStringList LogCapture::lines() const
{
    const std::scoped_lock lock(mutex);
    return captured;
}

} // namespace tolvane
