/*
 * Starts the program and decides whether this process is the one to run it. The order matters: the
 * display is checked before Qt is constructed, and the arguments are read and the data directory
 * claimed once the application object exists. The first process runs the delegate and the event
 * loop, one that cannot reach the running instance fails, and otherwise the process ends at once
 * with success.
 */
#include "Tolvane/Shell/AppDelegate.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Desktop/SingleInstance.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

using namespace tolvane;

namespace {

/// How long the exit waits for background work that has been asked to stop.
constexpr Seconds exitPatience = 1s;

/// Without one, Qt aborts.
bool hasDisplay()
{
    // A variable that is set but empty counts as missing. QT_QPA_PLATFORM is enough by itself,
    // because a platform such as "offscreen" needs no display.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

void describeApplication()
{
    QApplication::setApplicationName("Tolvane");
    QApplication::setDesktopFileName("tolvane");
    QApplication::setWindowIcon(QIcon(TolvanePaths::resourceDirectory() + "/tolvane.png"));
    // Otherwise Qt would leave exec() as soon as the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
}

int runAsFirst(const SingleInstance& instance)
{
    AppDelegate delegate;
    // Connected before launch(), since a signal emitted before its connection is lost.
    QObject::connect(&instance, &SingleInstance::reopened, &delegate, &AppDelegate::reopen);
    delegate.launch();
    const int exitCode = QApplication::exec();

    // The result is kept rather than acted on at once, so that willTerminate() runs in both cases.
    // Only then may _Exit end the process, which skips the destructors of the delegate, the
    // instance and the application.
    const bool workHasEnded = stopBackgroundWork(exitPatience);
    delegate.willTerminate();
    // What is still stuck, in a keyring's prompt say, must not see the program taken apart around it.
    if (!workHasEnded)
        std::_Exit(exitCode);
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        Log::app.error("Tolvane needs a graphical desktop, and DISPLAY is not set");
        return EXIT_FAILURE;
    }
    Files::failWritesPastSizeLimit();
    const QApplication application(argc, argv);
    describeApplication();

    SingleInstance instance(TolvanePaths::dataDirectory());
    const auto claim = instance.claim(QApplication::arguments());
    if (claim == SingleInstance::Outcome::unreachable) {
        Log::app.error("Tolvane is already running with this data directory, and does not answer");
        return EXIT_FAILURE;
    }
    return claim == SingleInstance::Outcome::first ? runAsFirst(instance) : EXIT_SUCCESS;
}
