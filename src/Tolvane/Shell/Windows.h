#pragma once

#include "Tolvane/Dashboard/DashboardView.h"
#include "Tolvane/State/Sections.h"
#include "TolvaneCore/Diagnostics/Vocabulary.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tolvane {

class AppState;
class DashboardModel;
class GlassWindow;
class MeetingRecorder;
class OnboardingWindow;

/// The program's windows and the models behind them. Each is made when it is first asked for, and then kept:
/// closing a window only hides it.
class Windows : public QObject {
    Q_OBJECT

public:
    explicit Windows(AppState& state);
    ~Windows() override;

    [[nodiscard]] MeetingRecorder& meetings();
    GlassWindow& showMeetingWindow();
    /// Stops a recording or starts one, and shows it.
    void toggleMeeting(DiagnosticsScreen screen);

    [[nodiscard]] DashboardModel& dashboard();
    /// What the dashboard asks of the rest of the program; until it is set, those buttons do nothing.
    void setDashboardActions(DashboardActions actions) { m_dashboardActions = std::move(actions); }
    /// Opens the dashboard at `section`, leaving any search.
    GlassWindow& showDashboard(DashboardSection section);
    void hideDashboard();

    /// Opens the dashboard's settings at `section`.
    void showSettings(SettingsSection section);

    /// Made on first use and kept, so a later show finds the step and the drafts it was left with.
    GlassWindow& showOnboarding();
    /// Onboarding at the step that says which of the desktop's permissions is missing and what to do about it.
    void showMissingPermissions();
    /// Rebuilds the dictation engine after onboarding changed keys or settings.
    std::function<void()> onRebuild;

private:
    AppState& m_state;
    DashboardActions m_dashboardActions;

    // The models come before the windows, which refer to them.
    std::unique_ptr<MeetingRecorder> m_meetings;
    std::unique_ptr<DashboardModel> m_dashboard;

    std::unique_ptr<GlassWindow> m_meetingWindow;
    std::unique_ptr<GlassWindow> m_dashboardWindow;
    std::unique_ptr<OnboardingWindow> m_onboardingWindow;
};

} // namespace tolvane
