#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include <QWidget>

namespace tolvane {

class Label;
class Progress;
class RowButton;

/// The card at the foot of the sidebar, with the account's plan and how much of its allowance is used. Pressing it
/// opens the account settings.
class SidebarFooter : public QWidget {
    Q_OBJECT

public:
    explicit SidebarFooter(DashboardModel& model);

    /// In the rail, only the ring is left.
    void setCollapsed(bool collapsed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshIfShown();
    void forgetEarlierAccount();
    void showAccount();
    [[nodiscard]] std::optional<QString> credential() const;

    AppState& m_state;
    Progress* m_ring;
    Label* m_title;
    Label* m_detail;
    QWidget* m_texts;
    RowButton* m_button;
    std::optional<QString> m_credential;
};

} // namespace tolvane
