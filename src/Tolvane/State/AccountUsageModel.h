#pragma once

#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvanePlatform/Base/Result.h"

#include <QObject>

#include <map>

namespace tolvane {

class AppState;

/// What the signed-in account has used of its plan, for the sidebar and the account settings.
class AccountUsageModel : public QObject {
    Q_OBJECT

public:
    explicit AccountUsageModel(AppState& state) : m_state(state) {}

    [[nodiscard]] const std::optional<ProxyAccount::Usage>& usage() const { return m_usage; }
    /// Why the last fetch failed.
    [[nodiscard]] const std::optional<QString>& problem() const { return m_problem; }
    [[nodiscard]] bool signedIn() const { return m_signedIn; }

    /// Fetches in the background, once for however many ask meanwhile. With `reporting`, a failure goes to
    /// diagnostics. An answer for an account that is no longer the user's is dropped.
    void refresh(bool reporting);
    void clear();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] std::optional<ProxyAccount> currentAccount() const;
    void updateSignedIn();
    void publish(const QString& credential, Result<ProxyAccount::Usage> result);

    AppState& m_state;
    std::optional<ProxyAccount::Usage> m_usage;
    std::optional<QString> m_problem;
    bool m_signedIn = false;
    /// The fetches under way by credential, and whether anyone wants their failure reported.
    std::map<QString, bool> m_loading;
};

} // namespace tolvane
