#pragma once

#include "Tolvane/Dashboard/Lists/DictationList.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

class MeetingRecorder;

/// What the dashboard asks of the application around it.
struct DashboardActions {
    std::function<void()> onStartMeeting;
    /// Without it the settings page offers no way back to the setup assistant.
    std::function<void()> onShowOnboarding;
    /// Without it no dictation is offered for inserting again.
    Reinsert onReinsert;
};

/// Everything in the dashboard window: the sidebar, the search field, the meeting button, and the page that the model
/// names. A page is made afresh whenever it is shown. The model and the recorder must outlive the view.
class DashboardView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize smallestSize{1040, 660};

    DashboardView(DashboardModel& model, const MeetingRecorder& recorder, DashboardActions actions);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    /// A section's page, or without one the search results.
    using Page = std::optional<DashboardSection>;

    [[nodiscard]] QWidget* makeSidebar();
    [[nodiscard]] QWidget* makeHeader(const MeetingRecorder& recorder);
    [[nodiscard]] QWidget* makePage(Page page) const;
    [[nodiscard]] Page wantedPage() const;
    [[nodiscard]] std::optional<int> count(DashboardSection section) const;
    void showPage();

    DashboardModel& m_model;
    const DashboardActions m_actions;
    QWidget* m_pageArea;
    Page m_page;
};

} // namespace tolvane
