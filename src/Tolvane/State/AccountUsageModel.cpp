/*
 * Fetches the signed-in account's plan usage in the background and announces the outcome with
 * `changed`. `refresh` files each fetch in `m_loading` under its credential; `publish` takes that
 * entry out and keeps the answer if the credential is still the current one. In a preview, sample
 * usage is shown and nothing is fetched.
 */
#include "Tolvane/State/AccountUsageModel.h"

#include "Tolvane/State/AppState.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvanePlatform/Base/Background.h"

namespace tolvane {

void AccountUsageModel::refresh(bool reporting)
{
    updateSignedIn();
    const auto account = currentAccount();
    if (!account || PreviewData::requested())
        return;

    // A caller that finds a fetch under way joins it, and a wish to report sticks: false then true
    // gives true, and a later false leaves it so.
    const auto [fetch, isNew] = m_loading.try_emplace(account->credential, false);
    fetch->second = fetch->second || reporting;
    if (!isNew)
        return;
    runInBackground(
        this, [account](const std::stop_token& stop) { return account->usage(HttpSession::shared(), stop); },
        [this, credential = account->credential](Result<ProxyAccount::Usage> result) {
            publish(credential, std::move(result));
        });
}

void AccountUsageModel::clear()
{
    m_usage.reset();
    m_problem.reset();
    updateSignedIn();
}

std::optional<ProxyAccount> AccountUsageModel::currentAccount() const
{
    if (m_state.settings().useOwnKeys)
        return std::nullopt;
    return TolvaneFactory::account(m_state.settings(), *m_state.keychain);
}

void AccountUsageModel::updateSignedIn()
{
    m_signedIn = PreviewData::requested() || currentAccount();
    if (PreviewData::requested())
        m_usage = PreviewData::usage();
    Q_EMIT changed();
}

void AccountUsageModel::publish(const QString& credential, Result<ProxyAccount::Usage> result)
{
    // The entry goes before the account is checked, since one left behind by a dropped answer
    // would keep `refresh` from ever fetching for that credential again.
    const bool reporting = m_loading.extract(credential).mapped();
    if (const auto account = currentAccount(); !account || account->credential != credential)
        return;

    if (const auto& error = result.error()) {
        m_usage.reset();
        m_problem = describe(error);
        if (const auto code = DiagnosticsCode::outcome(error).code; code && reporting)
            Diagnostics::shared().problem(*code, DiagnosticsScreen::account);
    } else {
        m_usage = result.take();
        m_problem.reset();
    }
    Q_EMIT changed();
}

} // namespace tolvane
