#pragma once

#include "Tolvane/State/Sections.h"
#include "TolvaneCore/Diagnostics/Vocabulary.h"

#include <QObject>

#include <memory>

namespace tolvane {

class AppState;
class DashboardModel;
class GlassWindow;
class MeetingRecorder;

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
    GlassWindow& showDashboard(DashboardSection section);
    /// The dashboard at the settings, scrolled to `section`.
    GlassWindow& showSettings(SettingsSection section);

Q_SIGNALS:
    /// Only while something listens does the dashboard offer the setup assistant.
    void onboardingRequested();
    void reinsertRequested(const QString& text);

private:
    void startMeeting();

    AppState& m_state;

    // The models come before the windows, which refer to them.
    std::unique_ptr<MeetingRecorder> m_meetings;
    std::unique_ptr<DashboardModel> m_dashboard;

    std::unique_ptr<GlassWindow> m_meetingWindow;
    std::unique_ptr<GlassWindow> m_dashboardWindow;
};

} // namespace tolvane
