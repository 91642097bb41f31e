/*
 * Turns the text of a crash report back into a `CrashRecord`. `parse` reads "key value" lines
 * until one that is exactly "maps", and what follows goes to `modulesOf`, which keeps the lines
 * that `moduleOfLine` accepts. `currentModules` sends /proc/self/maps down the same path, so its
 * modules can be compared with those of a report.
 */
#include "TolvanePlatform/Reporting/CrashRecord.h"

#include <QFile>

#include <csignal>
#include <cstring>

namespace tolvane {
namespace {

// Takes the digits with or without "0x". Text that is no number gives 0, and `ok`, if passed,
// becomes false.
quintptr hexNumber(QByteArrayView text, bool* ok = nullptr)
{
    if (text.startsWith("0x"))
        text = text.sliced(2);
    return static_cast<quintptr>(text.toULongLong(ok, 16));
}

/// "start-end perms offset dev inode path", keeping executable mappings of files.
std::optional<CrashRecord::Module> moduleOfLine(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    // Anonymous mappings end after the inode and so have five fields; kernel entries such as
    // [vdso] do not start with a slash.
    if (fields.size() < 6 || !fields[1].contains('x') || !fields[5].startsWith('/'))
        return std::nullopt;
    const qsizetype dash = fields[0].indexOf('-');
    bool startOk = false;
    bool endOk = false;
    bool offsetOk = false;
    // The path is cut from the whole line, not taken from `fields`, where a path with spaces would
    // be split.
    CrashRecord::Module module{
        .path = QString::fromLocal8Bit(line.sliced(line.indexOf(fields[5]))).trimmed(),
        .start = hexNumber(QByteArrayView(fields[0]).first(dash), &startOk),
        .end = hexNumber(QByteArrayView(fields[0]).sliced(dash + 1), &endOk),
    };
    const quintptr offset = hexNumber(fields[2], &offsetOk);
    if (dash < 0 || !startOk || !endOk || !offsetOk || offset > module.start)
        return std::nullopt;
    // A mapping at 7f0000028000 with offset 28000 gives the base 7f0000000000. The check above
    // keeps the subtraction from wrapping.
    module.base = module.start - offset;
    return module;
}

std::vector<CrashRecord::Module> modulesOf(const QList<QByteArray>& lines)
{
    std::vector<CrashRecord::Module> modules;
    for (const QByteArray& line : lines)
        if (auto module = moduleOfLine(line))
            modules.push_back(std::move(*module));
    return modules;
}

} // namespace

std::optional<CrashRecord> CrashRecord::parse(const QByteArray& report)
{
    CrashRecord record;
    const QList<QByteArray> lines = report.split('\n');
    bool hasKind = false;
    bool inMaps = false;
    QList<QByteArray> maps;
    for (const QByteArray& line : lines) {
        // Nothing leaves this mode: map lines contain spaces too and would otherwise end up as
        // preamble entries.
        if (inMaps) {
            maps.append(line);
            continue;
        }
        if (line == "maps") {
            inMaps = true;
            continue;
        }
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        const QByteArray key = line.first(space);
        const QByteArray value = line.sliced(space + 1);
        if (key == "time")
            record.time = value.toLongLong();
        else if (key == "kind") {
            // Any other word leaves `hasKind` false, and the report is then turned down at the
            // end.
            hasKind = value == "signal" || value == "exception";
            record.kind = value == "exception" ? Kind::exception : Kind::signal;
        } else if (key == "signal")
            record.signal = value.toInt();
        else if (key == "code")
            record.code = value.toInt();
        else if (key == "type")
            record.type = QString::fromUtf8(value);
        else if (key == "thread")
            record.thread = value.toLongLong();
        else if (key == "main")
            record.isMainThread = value == "1";
        else if (key == "frame")
            record.frames.push_back(hexNumber(value));
        else
            record.preamble[QString::fromUtf8(key)] = QString::fromUtf8(value);
    }
    // A report that lacks only its map still counts, with `modules` left empty.
    if (!hasKind || record.frames.empty())
        return std::nullopt;
    record.modules = modulesOf(maps);
    return record;
}

std::vector<CrashRecord::Module> CrashRecord::currentModules()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return modulesOf(maps.readAll().split('\n'));
}

// The pointer leads into `modules`, so it is good only until that vector changes or the record
// goes. Null when no listed module covers the address.
const CrashRecord::Module* CrashRecord::moduleOf(quintptr address) const
{
    for (const Module& module : modules)
        if (module.contains(address))
            return &module;
    return nullptr;
}

QString signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    default: return "SIG" + QString::number(signal);
    }
}

} // namespace tolvane
