#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

/// The summary templates: choosing the default, and making, editing and deleting the user's own.
class TemplatesScreen : public QWidget {
    Q_OBJECT

public:
    explicit TemplatesScreen(DashboardModel& model);

private:
    void showTemplates();
    [[nodiscard]] QWidget* templateRow(const SummaryTemplate& shown, bool isDefault);
    void makeDefault(const SummaryTemplate& chosen);
    void duplicate(const SummaryTemplate& original);
    void edit(const SummaryTemplate& custom);
    void confirmDelete(const SummaryTemplate& custom);
    void announceChange();

    DashboardModel& m_model;
    TemplateStore& m_store;
    RowCard* m_rows;
};

} // namespace tolvane
