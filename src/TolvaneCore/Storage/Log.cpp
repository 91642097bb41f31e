/*
 * Hands finished lines to Qt's message handling and creates the channels. The references are bound
 * during static initialization, so static initializers in other files must not log through them.
 */
#include "TolvaneCore/Storage/Log.h"

namespace tolvane {

void Logger::output(QtMsgType level, const QString& line) const
{
    // No source position is passed on, only the category.
    const QMessageLogContext context(nullptr, 0, nullptr, m_category.categoryName());
    qt_message_output(level, context, line);
}

// Never destroyed: background work may still log while the process exits.
const Logger& Log::app = *new Logger("com.tolvane.mac.app");
const Logger& Log::audio = *new Logger("com.tolvane.mac.audio");
const Logger& Log::stt = *new Logger("com.tolvane.mac.stt");
const Logger& Log::llm = *new Logger("com.tolvane.mac.llm");
const Logger& Log::insert = *new Logger("com.tolvane.mac.insert");
const Logger& Log::pipeline = *new Logger("com.tolvane.mac.pipeline");

} // namespace tolvane
