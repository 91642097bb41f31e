/*
 * Starts the helper window with its options as positional arguments, then talks to it over its
 * standard streams: one command line out, one line of JSON back.
 */
#include "support/Targets/QtTarget.h"

#include "TolvanePlatform/Desktop/AtSpi/AtSpiAccessibility.h"
#include "support/Base/Sandbox.h"

#include <QJsonDocument>

namespace tolvane {
namespace {

QStringList argumentsFor(const QtTarget::Options& options)
{
    // Indexed by the value of `Field`, so both must keep the same order: `password` is 2 and picks
    // "password".
    const QStringList fields{"text", "line", "password"};
    return {fields[static_cast<int>(options.field)], options.windowClass,
            options.isAccessible ? "accessible" : "plain"};
}

} // namespace

QtTarget::QtTarget(const Options& options) : TargetWindow(toolPath("target"), argumentsFor(options))
{
    await("focus its field", [this] { return request("state")["fieldHasFocus"].toBool(); });
    if (options.isAccessible) {
        const auto accessibility = AtSpi::openAccessibility();
        await("show its field",
              [&] { return accessibility->focusedElement(FrontApp{.pid = static_cast<qint32>(pid())}) != nullptr; });
    }
}

QJsonObject QtTarget::request(const QByteArray& command)
{
    m_program.write(command + '\n');
    // Waits for a whole line, since half an object would parse to an empty one.
    await("answer", [this] { return m_program.canReadLine(); });
    return QJsonDocument::fromJson(m_program.readLine()).object();
}

} // namespace tolvane
