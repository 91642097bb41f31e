/*
 * Builds reports as JSON events from a crash record or from the stack of a hanging main thread.
 * Raw addresses are matched with the loaded modules to make a stack trace, which goes in twice:
 * under the exception and under its thread. The module list then becomes the image list, whose
 * build identifiers allow the addresses to be resolved elsewhere. A crash starts from base(),
 * which fills in identity, time and system; a hang carries only its own four fields.
 */
#include "TolvaneSentry/ReportEvents.h"

#include "TolvanePlatform/Reporting/BuildId.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>

namespace tolvane::ReportEvents {
namespace {

const QString sdkName = "tolvane.reporter";
const QString sdkVersion = "1";

QString hex(quintptr value)
{
    return "0x" + QString::number(value, 16);
}

// An address outside the known modules keeps just the address. Only the executable itself counts
// as "in_app", by exact path, so a library shipped with it does not.
QJsonObject frameAt(quintptr address, const CrashRecord::Module* module, const QString& program)
{
    QJsonObject frame{{"instruction_addr", hex(address)}};
    if (module) {
        frame["image_addr"] = hex(module->base);
        frame["package"] = module->path;
        frame["in_app"] = module->path == program;
    }
    return frame;
}

/// Outermost first, as the service expects them.
QJsonObject stacktraceOf(const std::vector<quintptr>& frames, const CrashRecord& modules, const QString& program)
{
    QJsonArray list;
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        list.append(frameAt(*frame, modules.moduleOf(*frame), program));
    return {{"frames", list}};
}

QJsonObject debugMetaOf(const std::vector<CrashRecord::Module>& modules)
{
    QJsonArray images;
    QString last;
    for (const CrashRecord::Module& module : modules) {
        // Neighbours with the same path become one image with the base and size of the first:
        // paths A, A, B give two images, but A, B, A give three. As the comparison starts with
        // empty text, modules without a path at the head of the list are skipped too.
        if (module.path == last)
            continue;
        last = module.path;
        QJsonObject image{{"type", "elf"},
                          {"code_file", module.path},
                          {"image_addr", hex(module.base)},
                          {"image_size", static_cast<qint64>(module.end - module.base)}};
        // A module without a build identifier is still listed, so its frames keep an image to
        // belong to.
        if (const QString id = debugIdentifier(buildIdOf(module.path)); !id.isEmpty())
            image["debug_id"] = id;
        images.append(image);
    }
    return {{"images", images}};
}

QJsonObject appContext(const QString& release)
{
    const QString version = release.section(u'@', 1);
    return {{"app_version", version.section(u'+', 0, 0)}, {"app_build", version.section(u'+', 1)}};
}

// The thread number must equal the "id" given to threadsOf(), as it ties the exception to its
// thread.
QJsonObject exceptionOf(const QString& type, const QJsonObject& mechanism, qint64 thread, const QJsonObject& stacktrace)
{
    return {{"values", QJsonArray{QJsonObject{
                           {"type", type},
                           {"thread_id", thread},
                           {"mechanism", mechanism},
                           {"stacktrace", stacktrace},
                       }}}};
}

// Lists the one thread whose stack is known, and marks it as crashed for a hang as well.
QJsonObject threadsOf(qint64 thread, bool isMain, const QJsonObject& stacktrace)
{
    return {{"values", QJsonArray{QJsonObject{
                           {"id", thread},
                           {"crashed", true},
                           {"current", true},
                           {"main", isMain},
                           {"stacktrace", stacktrace},
                       }}}};
}

} // namespace

QJsonObject base(const QString& level, const QString& release, const QString& environment, const QDateTime& time)
{
    // The identifier is 32 hexadecimal digits without dashes or braces. The timestamp is in
    // seconds with a fraction: 1500 ms becomes 1.5.
    return {
        {"event_id", QUuid::createUuid().toString(QUuid::Id128)},
        {"timestamp", static_cast<double>(time.toMSecsSinceEpoch()) / 1000},
        {"platform", "native"},
        {"level", level},
        {"release", release},
        {"environment", environment},
        {"sdk", QJsonObject{{"name", sdkName}, {"version", sdkVersion}}},
        {"contexts",
         QJsonObject{
             {"device", QJsonObject{{"arch", QSysInfo::currentCpuArchitecture()}}},
             {"os", QJsonObject{{"name", QSysInfo::kernelType()}, {"version", QSysInfo::kernelVersion()}}},
             {"app", appContext(release)},
         }},
    };
}

QJsonObject crash(const CrashRecord& record, const QString& program)
{
    // A record whose preamble lacks a release or environment still makes an event, with empty text
    // in that place.
    QJsonObject event = base("fatal", record.preamble.contains("release") ? record.preamble.at("release") : QString(),
                             record.preamble.contains("environment") ? record.preamble.at("environment") : QString(),
                             QDateTime::fromSecsSinceEpoch(record.time, Qt::UTC));
    const QJsonObject stacktrace = stacktraceOf(record.frames, record, program);
    const bool isSignal = record.kind == CrashRecord::Kind::signal;
    const QJsonObject mechanism =
        isSignal ? QJsonObject{{"type", "signalhandler"},
                               {"handled", false},
                               {"meta", QJsonObject{{"signal", QJsonObject{{"number", record.signal},
                                                                           {"code", record.code},
                                                                           {"name", signalName(record.signal)}}}}}}
                 : QJsonObject{{"type", "cpp_exception"}, {"handled", false}};
    // A signal goes by its name; an uncaught C++ exception by the type that was recorded.
    event["exception"] =
        exceptionOf(isSignal ? signalName(record.signal) : record.type, mechanism, record.thread, stacktrace);
    event["threads"] = threadsOf(record.thread, record.isMainThread, stacktrace);
    event["debug_meta"] = debugMetaOf(record.modules);
    return event;
}

QJsonObject hang(Seconds threshold, const std::vector<quintptr>& frames,
                 const std::vector<CrashRecord::Module>& modules, const QString& program)
{
    // An otherwise blank record, there only because stacktraceOf() looks modules up through one.
    CrashRecord where;
    where.modules = modules;
    const QJsonObject stacktrace = stacktraceOf(frames, where, program);
    // The process's number serves as the thread's, since on Linux the main thread has the same
    // one. A threshold of 2.5 seconds reads "2500 ms".
    QJsonObject event{
        {"level", "error"},
        {"exception", exceptionOf("App Hanging",
                                  {{"type", "AppHang"},
                                   {"handled", true},
                                   {"data", "App hanging for at least " +
                                                QString::number(qRound(threshold.count() * 1000)) + " ms."}},
                                  QCoreApplication::applicationPid(), stacktrace)},
        {"threads", threadsOf(QCoreApplication::applicationPid(), true, stacktrace)},
        {"debug_meta", debugMetaOf(modules)},
    };
    return event;
}

} // namespace tolvane::ReportEvents
