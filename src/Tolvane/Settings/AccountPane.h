#pragma once

#include "Tolvane/Settings/SettingsRows.h"

namespace tolvane {

/// Signed out: the ways to sign in. Signed in: the plan and its use, subscribing, the billing portal, signing out and
/// deleting the account.
class AccountPane : public InstrumentSection {
    Q_OBJECT

public:
    explicit AccountPane(AppState& state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QWidget* signedOutRows();
    [[nodiscard]] QWidget* signedInRows();
    void useInviteCode();
    void subscribe();
    void manageSubscription();
    void signOut();
    void confirmDelete();
    /// Asks the service for a page and opens it in the browser.
    void openPage(std::function<QUrl(const QString& credential, const std::stop_token&)> page);
    void showAccount();
    [[nodiscard]] bool hasCredential() const;

    AppState& m_state;
    Label* m_problem;
    QWidget* m_signedOut = nullptr;
    QWidget* m_signedIn = nullptr;
    TextField* m_invite = nullptr;
    Label* m_status = nullptr;
    Label* m_usage = nullptr;
    Label* m_mode = nullptr;
    SegmentedPicker* m_plan = nullptr;
    SegmentedPicker* m_interval = nullptr;
    QWidget* m_manage = nullptr;
    QWidget* m_delete = nullptr;
};

} // namespace tolvane
