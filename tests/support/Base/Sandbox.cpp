/*
 * Builds a fixed environment once, from a few inherited variables and paths under a temporary
 * root, and applies it again on each reset. The folder getters read the environment rather than
 * the object, so they give the right paths only once a reset has set it.
 */
#include "support/Base/Sandbox.h"

#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"

#include <QDir>

#include <cstdlib>

#include <unistd.h>

namespace tolvane {
namespace {

/// All else is dropped, so that no key, proxy or desktop of the user's gets through.
QByteArrayList inheritedVariables()
{
    QByteArrayList kept;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        if (variable.startsWith("PATH=") || variable.startsWith("GTEST_") || variable.contains("SAN_OPTIONS=") ||
            variable.startsWith("QT_LOGGING_RULES=") || variable.startsWith("TOLVANE_PICTURES="))
            kept.append(variable);
    }
    return kept;
}

QString builtPath(const QString& folder, const QString& name)
{
    // From a program directory of /b/tests, "x" in the folder "bin" becomes /b/bin/x.
    return Files::join(Files::join(Files::parent(TolvanePaths::programDirectory()), folder), name);
}

} // namespace

Sandbox::Sandbox() : m_root(QDir::temp().filePath("tolvane-XXXXXX")), m_environment(inheritedVariables())
{
    const QByteArray root = QFile::encodeName(m_root.path());
    m_environment += {
        "HOME=" + root + "/home",
        "XDG_RUNTIME_DIR=" + root + "/run",
        "XDG_SESSION_TYPE=x11",
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/run/bus",
        "PULSE_SERVER=unix:" + root + "/run/pulse/native",
        "LANG=C.UTF-8",
        "TZ=UTC",
    };
    reset();
    // Made once and left alone by reset(), so that the session bus socket in it outlasts a single
    // test.
    Files::makeFolder(runtimeDirectory());
}

void Sandbox::reset()
{
    ::clearenv();
    // Only the first '=' divides name from value: "GTEST_FILTER=a=b" sets GTEST_FILTER to "a=b".
    for (const QByteArray& variable : std::as_const(m_environment)) {
        const qsizetype equals = variable.indexOf('=');
        qputenv(variable.first(equals).constData(), variable.sliced(equals + 1));
    }
    // home() reads HOME, so the variables must be back before this removes anything.
    Files::remove(home());
    Files::makeFolder(home());
    QDir::setCurrent(home());
}

QString Sandbox::home()
{
    return qEnvironmentVariable("HOME");
}

QString Sandbox::runtimeDirectory()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

QString scratchPath(const QString& name)
{
    return Files::join(Sandbox::home(), name);
}

QString programPath(const QString& name)
{
    return builtPath("bin", name);
}

QString toolPath(const QString& name)
{
    return builtPath("tools", name);
}

} // namespace tolvane
