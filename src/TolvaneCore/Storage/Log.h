/*
 * Formats log messages and sends them to Qt under a named category. The public methods differ only
 * in level: each goes through `write`, which drops disabled levels, turns the arguments into
 * strings and passes the line to `output`.
 */
#pragma once

#include <QLoggingCategory>
#include <QString>

#include <type_traits>

namespace tolvane {

/// One channel of the log. Arguments, texts or numbers, fill the message's %1, %2 and so on.
/// What the user said or typed, and secrets, are never logged.
class Logger {
public:
    // Debug messages are off unless Qt's logging rules enable them. Qt keeps the pointer, so
    // `category` must outlive the logger; a literal does.
    explicit Logger(const char* category) : m_category(category, QtInfoMsg) {}

    void debug(const char* message, const auto&... arguments) const { write(QtDebugMsg, message, arguments...); }
    void info(const char* message, const auto&... arguments) const { write(QtInfoMsg, message, arguments...); }
    void error(const char* message, const auto&... arguments) const { write(QtCriticalMsg, message, arguments...); }

private:
    static QString text(const QString& argument) { return argument; }

    template <class Number>
    static auto text(Number argument) -> std::enable_if_t<std::is_arithmetic_v<Number>, QString>
    {
        return QString::number(argument);
    }

    void write(QtMsgType level, const char* message, const auto&... arguments) const
    {
        // Checked first, so that a disabled message costs no formatting.
        if (!m_category.isEnabled(level))
            return;
        // All arguments go into one `arg` call, which takes strings only, hence `text`. A "%1"
        // inside an argument therefore stays as it is.
        if constexpr (sizeof...(arguments) == 0)
            output(level, QString::fromUtf8(message));
        else
            output(level, QString::fromUtf8(message).arg(text(arguments)...));
    }

    void output(QtMsgType level, const QString& line) const;

    QLoggingCategory m_category;
};

namespace Log {

inline constexpr const char* subsystem = "com.tolvane.mac";

extern const Logger& app;
extern const Logger& audio;
extern const Logger& stt;
extern const Logger& llm;
extern const Logger& insert;
extern const Logger& pipeline;

} // namespace Log
} // namespace tolvane
