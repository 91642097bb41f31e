#pragma once

#include "TolvaneCore/History/HistoryEntry.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"
#include "support/Application/TrayStandIn.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/StandIns/StandIns.h"
#include "support/Targets/UserKeys.h"

namespace tolvane {

/// What the private desktop has besides its display.
struct Surroundings {
    /// The `TrayStandIn`. For a tray that can be seen, leave it out and call `desktop.startTray()`.
    bool tray = true;
    bool accessibility = true;
    bool sound = true;
    bool keyring = true;
    /// Whether that keyring holds the stand-ins' keys.
    bool keys = true;
    /// Whether the user has set the program up. If not, it starts as it does the first time, with no settings file.
    bool setUp = true;
};

/// The real program on a private desktop, with the stand-ins behind it and a user who has finished setting it up.
/// It shares the sandbox's data directory with the test, which may fill that before `launch` and read it after.
/// Tests that use it declare `DESKTOP NEEDS tolvane`. Whatever waits throws when it waits in vain.
class Application {
public:
    explicit Application(const Surroundings& surroundings = {});
    /// Prints the program's log if the test has failed.
    ~Application();

    PrivateDesktop desktop;
    StandIns services;
    std::optional<TrayStandIn> tray;
    std::optional<UserKeys> keys;
    /// Saved by the first launch, so change them before it.
    TolvaneSettings settings;
    /// A folder that the program sees as /etc/xdg, in a mount namespace of its own, so that a test can fill the
    /// system's configuration without touching the machine's. Mounting needs root, as CI has; without it the program
    /// does not start.
    std::optional<QString> systemConfiguration;

    /// Returns once the program has read the keyring, and so is ready to dictate.
    void launch(const QStringList& arguments = {});
    /// Returns at once.
    void start(const QStringList& arguments = {});
    /// Starts it in preview mode, with `switches` after "--preview-dashboard". Returns the id of its window.
    QString preview(const QStringList& switches);
    /// Starts it a second time beside the first, and returns the exit code of that.
    [[nodiscard]] int launchAgain(const QStringList& arguments = {}) const;

    /// Sends SIGTERM and waits. Both return the exit code, or -1 for a crash or a program that does not end.
    int quit();
    int waitForExit();
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] qint64 pid() const { return m_program->processId(); }

    /// All that it has logged so far.
    [[nodiscard]] QString log();
    void awaitLog(const QString& text);

    /// The id of its visible window with this title.
    [[nodiscard]] std::optional<QString> findWindow(const QString& title) const;
    QString awaitWindow(const QString& title) const;
    /// Saves the screen as `name`.png in the folder that `TOLVANE_PICTURES` names, if it names one.
    void savePicture(const QString& name) const;

    /// Waits for the microphone to be open, speaks `text` into it, and makes the speech services hear that.
    void speak(const QString& text);
    /// Speaks while holding `key`.
    void dictate(const QString& text, ScanCode key = ScanCode::rightAlt);
    [[nodiscard]] static bool isMicrophoneOpen();

    /// As it is on disk, newest first.
    [[nodiscard]] static std::vector<HistoryEntry> history();

private:
    std::unique_ptr<Program> m_program;
    QByteArray m_log;
    bool m_setUp;
};

} // namespace tolvane
