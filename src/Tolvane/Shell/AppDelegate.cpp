#include "Tolvane/Shell/AppDelegate.h"

#include "Tolvane/Design/GlassStyle.h"
#include "Tolvane/Dictation/DictationController.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Shell/PreviewLaunch.h"
#include "Tolvane/Shell/StatusItem.h"
#include "Tolvane/Shell/StatusMenu.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Base/Machine.h"
#include "TolvanePlatform/Desktop/Capabilities.h"
#include "TolvanePlatform/Desktop/Notifications.h"
#include "TolvanePlatform/Desktop/SystemDesktop.h"

namespace tolvane {
namespace {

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
    connect(&m_terminationRequests, &TerminationRequests::requested, &m_quitFlow, &QuitFlow::request);
    connect(&m_quitFlow, &QuitFlow::granted, this, [] { QCoreApplication::exit(); });
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::launch()
{
    GlassStyle::install();
    if (PreviewData::requested()) {
        launchPreview(m_state, m_overlay, m_windows);
        return;
    }
    startDictation();
    createStatusItem();
    connect(&m_state, &AppState::settingsChanged, this, &AppDelegate::applySettings);
    if (m_state.settings().paused)
        m_state.setStatus(TolvaneStatus::paused());

    m_state.whenKeysLoaded(this, [this] { checkSetup(); });
    openRequestedSettings(QCoreApplication::arguments());
    Log::app.info("Tolvane started");
    // A clock that was set back would make it negative.
    if (const auto started = timeSinceProcessStart(); started && *started >= 0s)
        Diagnostics::shared().record({DiagnosticsEvent::AppStart{started->count()}});
}

void AppDelegate::reopen(const QStringList& arguments)
{
    if (!openRequestedSettings(arguments))
        m_windows.showSettings(m_state.needsAccountSetup() ? SettingsSection::account : SettingsSection::general);
}

void AppDelegate::willTerminate()
{
    m_state.flush();
}

void AppDelegate::startDictation()
{
    m_desktop = connectToDesktop();
    m_controller = std::make_unique<DictationController>(m_state, m_overlay, m_desktop);
    connect(&m_state, &AppState::shortcutRecording, this,
            [this](bool isListening) { m_controller->hotkeys().setSuspended(isListening); });
    m_controller->start();
    m_windows.setDashboardActions(dashboardActions());
    if (Capabilities::isWaylandSession())
        warnOfWayland();
}

DashboardActions AppDelegate::dashboardActions()
{
    return {
        .onStartMeeting =
            [this] {
                MeetingRecorder& recorder = m_windows.meetings();
                if (recorder.phase() != MeetingRecorder::Phase::recording) {
                    recorder.reset();
                    recorder.start(DiagnosticsScreen::dashboard);
                }
                m_windows.showMeetingWindow();
            },
        .onRebuild = [this] { m_controller->rebuild(); },
        .onShowOnboarding = {},
        .onReinsert =
            [this](const QString& text) {
                m_windows.hideDashboard();
                if (const auto app = m_desktop.workspace->lastExternal(); app && m_desktop.workspace->responds(*app))
                    m_desktop.workspace->activate(*app);
                m_controller->reinsert(text, DiagnosticsScreen::dashboard);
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
    m_controller->rebuild();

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
    Log::app.info(m_state.needsAccountSetup() ? "Credentials: missing" : "Credentials: found");
}

bool AppDelegate::openRequestedSettings(const QStringList& arguments)
{
    const auto section = requestedSection(arguments);
    if (!section)
        return false;
    if (isForDevelopers(*section) && m_state.developerToolsUnlocked)
        m_state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    m_windows.showSettings(*section);
    return true;
}

} // namespace tolvane
