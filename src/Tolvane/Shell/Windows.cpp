/*
 * Creates the program's windows and their models on first use and keeps them for later calls. Each
 * window is sized and placed once, when it is made, so showing it again does not reset either. The
 * meeting recorder and the dashboard model are held apart from the windows, so callers can reach
 * them before a window exists. Settings have no window of their own and open as a section of the
 * dashboard.
 */
#include "Tolvane/Shell/Windows.h"

#include "Tolvane/Dashboard/DashboardWindow.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Meeting/MeetingWindow.h"
#include "Tolvane/Onboarding/OnboardingView.h"
#include "Tolvane/Onboarding/OnboardingWindow.h"
#include "Tolvane/Shell/QuitFlow.h"
#include "Tolvane/State/AppState.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Audio/AudioCapture.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>

namespace tolvane {
namespace {

/// What every window needs once, before it is first shown.
template <class Window>
std::unique_ptr<Window> prepared(std::unique_ptr<Window> window, QSize size)
{
    const QRect screen = window->screen()->availableGeometry();
    window->resize(size.boundedTo(screen.size()));
    // Needs the size just set. On a free area of 1920 by 1040 at the origin, a window of 1180 by
    // 720 lands at 370, 160.
    window->move(screen.center() - window->rect().center());
    // The only way to quit on a desktop without a tray.
    new QShortcut(Qt::CTRL | Qt::Key_Q, window.get(), &QuitFlow::ask);
    return window;
}

} // namespace

Windows::Windows(AppState& state) : m_state(state) {}

Windows::~Windows() = default;

MeetingRecorder& Windows::meetings()
{
    if (!m_meetings) {
        m_meetings = std::make_unique<MeetingRecorder>(m_state);
        connect(m_meetings.get(), &MeetingRecorder::settingsRequested, this,
                [this] { showSettings(SettingsSection::permissions); });
    }
    return *m_meetings;
}

DashboardModel& Windows::dashboard()
{
    if (!m_dashboard)
        m_dashboard = std::make_unique<DashboardModel>(m_state);
    return *m_dashboard;
}

GlassWindow& Windows::showMeetingWindow()
{
    if (!m_meetingWindow)
        m_meetingWindow = prepared(std::make_unique<MeetingWindow>(meetings()), {640, 640});
    m_meetingWindow->present();
    return *m_meetingWindow;
}

void Windows::toggleMeeting(DiagnosticsScreen screen)
{
    meetings().toggle(screen);
    showMeetingWindow();
}

GlassWindow& Windows::showDashboard(DashboardSection section)
{
    DashboardModel& model = dashboard();
    model.show(section);
    // Drops the last search on each showing, so a query that should stay must be set after this
    // call.
    model.setQuery({});
    model.reload();
    if (!m_dashboardWindow)
        m_dashboardWindow =
            prepared(std::make_unique<DashboardWindow>(model, meetings(), m_dashboardActions), {1180, 720});
    m_dashboardWindow->present();
    return *m_dashboardWindow;
}

void Windows::hideDashboard()
{
    if (m_dashboardWindow)
        m_dashboardWindow->hide();
}

void Windows::showSettings(SettingsSection section)
{
    // Set before the dashboard is shown, so that it opens on the wanted section.
    m_state.setSettingsSection(section);
    showDashboard(DashboardSection::settings);
}

GlassWindow& Windows::showOnboarding()
{
    if (!m_onboardingWindow) {
        auto flow = std::make_unique<OnboardingFlow>(
            m_state, std::make_unique<FirstTest>(m_state, std::make_unique<AudioCapture>()));
        flow->onRebuild = [this] {
            // Tested when the flow calls it, so the handler may be set after the window is made.
            if (onRebuild)
                onRebuild();
        };
        // Reads the member when the flow finishes, because at this point the window has not been
        // made yet.
        flow->onFinish = [this] { m_onboardingWindow->close(); };
        m_onboardingWindow = prepared(std::make_unique<OnboardingWindow>(std::move(flow)), OnboardingView::size);
    }
    if (PreviewData::requested())
        m_onboardingWindow->flow().showPreview(PreviewData::value("--onboarding"));
    m_onboardingWindow->present();
    return *m_onboardingWindow;
}

void Windows::showMissingPermissions()
{
    // Makes the window if there is none, so that the next line has a flow to reach. The step is
    // set last, since in preview mode `showOnboarding` picks one too.
    showOnboarding();
    m_onboardingWindow->flow().showStep(OnboardingFlow::permissions);
}

} // namespace tolvane
