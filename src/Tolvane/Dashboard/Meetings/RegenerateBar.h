#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

/// Has a note's summary written again with a chosen template and length, and tells why that failed.
class RegenerateBar : public QWidget {
    Q_OBJECT

public:
    /// The choices start as those of the note's summary.
    RegenerateBar(DashboardModel& model, const SharedNote& note);

    void showNote(const SharedNote& note);

private:
    void regenerate();
    void showProgress();

    DashboardModel& m_model;
    SharedNote m_note;
    Picker* m_template;
    Picker* m_length;
    Button* m_button;
    QWidget* m_working;
    Label* m_failure;
};

} // namespace tolvane
