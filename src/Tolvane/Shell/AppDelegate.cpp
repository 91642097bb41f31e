/*
 * Starts the program and connects its long-lived parts. `launch` either shows a preview and stops
 * there, or builds dictation, the tray icon and the updater in that order, since each step uses
 * what the one before created. From then on, changes of settings and status in `m_state` drive the
 * rest: `applySettings` passes new settings on, and an idle status wakes the updater. Work that
 * may block runs in the background and returns to the main thread.
 */
#include "Tolvane/Shell/AppDelegate.h"

#include "Tolvane/Dashboard/Model/EpisodeQueue.h"
#include "Tolvane/Design/GlassStyle.h"
#include "Tolvane/Dictation/DictationController.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Onboarding/Permissions.h"
#include "Tolvane/Shell/LastExternalApp.h"
#include "Tolvane/Shell/PreviewLaunch.h"
#include "Tolvane/Shell/StatusItem.h"
#include "Tolvane/Shell/StatusMenu.h"
#include "Tolvane/Shell/Updater.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Diagnostics/AppStartReport.h"
#include "TolvaneCore/Services/UpdateFeed.h"
#include "TolvaneCore/Storage/AppInfo.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Desktop/Capabilities.h"
#include "TolvanePlatform/Desktop/Notifications.h"
#include "TolvanePlatform/Desktop/SystemDesktop.h"

namespace tolvane {
namespace {

// Nothing when the flag is absent or is the last argument with no value after it; a value that
// names no section gives the general one.
std::optional<SettingsSection> requestedSection(const QStringList& arguments)
{
    const qsizetype index = arguments.indexOf("--open-settings");
    if (index < 0 || index + 1 == arguments.size())
        return std::nullopt;
    return fromRawValue<SettingsSection>(arguments[index + 1]).value_or(SettingsSection::general);
}

bool isForDevelopers(SettingsSection section)
{
    using enum SettingsSection;
    // The sections for which `openRequestedSettings` may switch developer mode on first.
    return section == recognition || section == styles || section == keys;
}

void warnOfWayland()
{
    Log::app.error("Dictation is off: this is a Wayland session");
    Notifications::show(localized("Dictation needs an X11 session"),
                        localized("Under Wayland, Tolvane can neither hear its shortcut nor type. Meetings, imports "
                                  "and the dashboard still work."));
}

} // namespace

AppDelegate::AppDelegate()
{
    // A termination request does not end the program by itself: it goes to the quit flow, and the
    // event loop exits only once that grants it.
    connect(&m_terminationRequests, &TerminationRequests::requested, &m_quitFlow, &QuitFlow::request);
    connect(&m_quitFlow, &QuitFlow::granted, this, [] { QCoreApplication::exit(); });
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::launch()
{
    GlassStyle::install();
    if (PreviewData::requested()) {
        // A meeting and the setup assistant work as ever; with no dictation controller nothing can be typed.
        DashboardActions actions = dashboardActions();
        actions.onReinsert = {};
        m_windows.setDashboardActions(std::move(actions));
        launchPreview(m_state, m_overlay, m_windows);
        return;
    }
    // Applied before dictation starts, so the user's choice about error reports already holds
    // during the steps that follow.
    m_diagnostics.applySwitch(m_state.settings().sendErrorReports);
    // The order matters: the status menu takes a reference to the controller made here,
    // `applySettings` calls that controller, and `startUpdates` adds its check to the status menu.
    startDictation();
    createStatusItem();
    connect(&m_state, &AppState::settingsChanged, this, &AppDelegate::applySettings);
    startUpdates();
    if (m_state.settings().paused)
        m_state.setStatus(TolvaneStatus::paused());

    // `checkSetup` judges whether the account is set up by the keys, so it waits until they have
    // been read.
    m_state.whenKeysRead(this, [this] { checkSetup(); });
    openRequestedSettings(QCoreApplication::arguments());
    Log::app.info("Tolvane started");
    recordLaunchTime();
    m_diagnostics.runLaunchTest(QCoreApplication::arguments());
}

void AppDelegate::reopen(const QStringList& arguments)
{
    // Without a section on the command line, the settings still open, at the account section if
    // that is not set up yet.
    if (!openRequestedSettings(arguments))
        m_windows.showSettings(m_state.needsAccountSetup() ? SettingsSection::account : SettingsSection::general);
}

void AppDelegate::willTerminate()
{
    m_diagnostics.willTerminate();
    m_state.flush();
}

void AppDelegate::startDictation()
{
    // The controller is built from this connection, so it has to be made first.
    m_desktop = connectToDesktop();
    m_controller = std::make_unique<DictationController>(m_state, m_overlay, m_desktop);
    m_windows.onRebuild = [this] { m_controller->rebuild(); };
    // Suspended while the user records a new shortcut, so that the keys pressed for it do not also
    // trigger the current one.
    connect(&m_state, &AppState::shortcutRecording, this,
            [this](bool isListening) { m_controller->hotkeys().setSuspended(isListening); });
    m_controller->start();
    m_windows.setDashboardActions(dashboardActions());
    if (Capabilities::isWaylandSession())
        warnOfWayland();
    // The signal comes for a change either way; only the change to unsaved is worth a
    // notification.
    connect(&m_state, &AppState::historySavedChanged, this, [this] {
        if (!m_state.historySaved())
            Notifications::show(localized("Tolvane can't save its history"), AppState::historyUnsavedText());
    });
}

DashboardActions AppDelegate::dashboardActions()
{
    return {
        .onStartMeeting =
            [this] {
                MeetingRecorder& recorder = m_windows.meetings();
                // A recording in progress is left alone and only its window is shown. In any other
                // phase the recorder is reset before it starts again.
                if (recorder.phase() != MeetingRecorder::Phase::recording) {
                    recorder.reset();
                    recorder.start(DiagnosticsScreen::dashboard);
                }
                m_windows.showMeetingWindow();
            },
        .onShowOnboarding =
            [this] {
                m_state.needKeys();
                showOnboarding();
            },
        .onReinsert =
            [this](const QString& text) {
                // The dashboard goes away first, then the last other application comes to the
                // front, and only then is the text inserted, so that it lands there and not in our
                // own window. `text` is captured by copy because the insertion happens after this
                // call has returned.
                m_windows.hideDashboard();
                bringBackLastExternal(m_desktop.workspace, this,
                                      [this, text] { m_controller->reinsert(text, DiagnosticsScreen::dashboard); });
            },
    };
}

void AppDelegate::createStatusItem()
{
    m_statusMenu = std::make_unique<StatusMenu>(m_state, *m_controller, m_windows, m_desktop.clipboard);
    m_statusItem = std::make_unique<StatusItem>(m_state, *m_statusMenu);
}

void AppDelegate::applySettings()
{
    // Runs on every change of settings, whichever one it was. The status follows the paused
    // setting: switching it on sets paused, switching it off turns paused into idle, and a change
    // to something else while listening leaves the status at listening.
    m_controller->rebuild();
    m_diagnostics.applySwitch(m_state.settings().sendErrorReports);

    // An unchanged status is announced all the same, which gives whatever waits for an idle moment another chance.
    if (m_state.settings().paused)
        m_state.setStatus(TolvaneStatus::paused());
    else if (m_state.status() == TolvaneStatus::paused())
        m_state.setStatus(TolvaneStatus::idle());
    else
        m_state.setStatus(m_state.status());
}

void AppDelegate::checkSetup()
{
    // A keyring that gave no answer says nothing of what is set up, and whatever needs the keys next reads it again:
    // not the setup assistant opened here, which would only ask again at once.
    const bool keysKnown = !m_state.keyringUnanswered();
    Log::app.info(!keysKnown                    ? "Credentials: unknown"
                  : m_state.needsAccountSetup() ? "Credentials: missing"
                                                : "Credentials: found");
    // An unfinished setup opens the assistant whatever the keys say. After a finished one, missing
    // keys count only if the keyring answered; if it did not, the check goes on to the
    // permissions.
    if (!m_state.settings().onboardingCompleted || (keysKnown && m_state.needsAccountSetup())) {
        showOnboarding();
        return;
    }
    // Asking the sound server may take a moment, which the main thread does not wait for.
    runInBackground(
        this, [](const std::stop_token&) { return Permissions::read(); },
        [this](Result<Permissions> result) {
            // A failed read is not reported: it becomes a default `Permissions`, which goes
            // through the same test as a real answer.
            const auto permissions = result.error() ? Permissions() : result.take();
            // Set up already, so the welcome would only repeat itself: the page that says what this desktop lacks
            // and what to do about it is what the user needs, on Wayland at every launch.
            if (!permissions.canType || permissions.microphone != CaptureAccess::authorized) {
                Log::app.info("Setup: permissions missing");
                m_windows.showMissingPermissions();
            } else
                Log::app.info("Setup: complete");
        });
}

void AppDelegate::showOnboarding()
{
    Log::app.info("Setup: onboarding");
    m_windows.showOnboarding();
}

bool AppDelegate::openRequestedSettings(const QStringList& arguments)
{
    const auto section = requestedSection(arguments);
    if (!section)
        return false;
    // Developer mode is switched on only if the tools are already unlocked, and before the window
    // shows. The section is opened either way.
    if (isForDevelopers(*section) && m_state.developerToolsUnlocked)
        m_state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    m_windows.showSettings(*section);
    return true;
}

void AppDelegate::startUpdates()
{
    const QJsonObject info = loadAppInfo();
    // The updater gets `isBusy` as a callback, so it learns the state at the moment it asks. A
    // missing version string counts as "0".
    m_updater = std::make_unique<Updater>(UpdateFeed::address(info), info["CFBundleShortVersionString"].toString("0"),
                                          m_state.clock, [this] { return isBusy(); });
    m_statusMenu->setUpdateCheck([this] { m_updater->controller().checkForUpdates(); });
    // Queued, so `becameIdle` runs from the event loop after the code that set the status has
    // finished, not in the middle of it. `applySettings` announces an idle status again, which
    // brings another call here.
    connect(&m_state, &AppState::statusChanged, this, [this] {
        if (m_state.status().kind == TolvaneStatus::Kind::idle)
            QMetaObject::invokeMethod(
                this, [this] { m_updater->becameIdle(); }, Qt::QueuedConnection);
    });
}

// True during a meeting or episode work, and while the status is a notice, listening or
// processing. Idle, paused and error do not count as busy by themselves.
bool AppDelegate::isBusy()
{
    using enum TolvaneStatus::Kind;
    const TolvaneStatus::Kind status = m_state.status().kind;
    return m_windows.meetings().isBusy() || m_windows.dashboard().episodes().isBusy() || status == notice ||
           status == listening || status == processing;
}

void AppDelegate::recordLaunchTime()
{
    // Measured from the start of the process to this point near the end of `launch`, so work moved
    // ahead of the call adds to the figure. A preview returns earlier and records nothing.
    const auto seconds = ProcessMeasure::secondsSinceProcessStart(QDateTime::currentDateTimeUtc());
    if (const auto event = AppStartReport::event(seconds, false, false, std::nullopt))
        Diagnostics::shared().record(*event);
}

} // namespace tolvane
