#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tolvane {

/// What a report of `CrashHandler` says, read back at the next start.
struct CrashRecord {
    /// A mapped file with code in it.
    struct Module {
        QString path;
        quintptr start = 0;
        quintptr end = 0;
        /// Where the file's first byte would be: addresses less this are offsets in the file.
        quintptr base = 0;

        [[nodiscard]] bool contains(quintptr address) const { return address >= start && address < end; }
        bool operator==(const Module&) const = default;
    };

    enum class Kind { signal, exception };

    /// The preamble's lines, each "key value".
    std::map<QString, QString> preamble;
    qint64 time = 0;
    Kind kind = Kind::signal;
    int signal = 0;
    int code = 0;
    /// The class of the exception, without its namespaces.
    QString type;
    qint64 thread = 0;
    bool isMainThread = false;
    /// Innermost first.
    std::vector<quintptr> frames;
    std::vector<Module> modules;

    /// Nothing for a report that the crash cut short before its frames.
    [[nodiscard]] static std::optional<CrashRecord> parse(const QByteArray& report);

    /// The executable modules of this process now, as a report would list them.
    [[nodiscard]] static std::vector<Module> currentModules();

    [[nodiscard]] const Module* moduleOf(quintptr address) const;
};

/// "SIGSEGV" and the like; "SIG" and the number for one without a name.
[[nodiscard]] QString signalName(int signal);

} // namespace tolvane
