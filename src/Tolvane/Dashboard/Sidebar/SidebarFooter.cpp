/*
 * Shows the account as a title, a detail line and a ring, all worded by linesOf() from the usage
 * model. Usage is asked for when the footer appears and when the application becomes active, and
 * the model's change signal brings the answer to showAccount(). A settings change also redraws the
 * card, and first drops the earlier usage if the credential is a different one.
 */
#include "Tolvane/Dashboard/Sidebar/SidebarFooter.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/State/AccountUsageModel.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"

#include <QGuiApplication>
#include <QTextDocument>

namespace tolvane {
namespace {

constexpr int ringDiameter = 32;

struct AccountLines {
    QString title;
    QString detail;
    double share = 0;
};

// The cases go from least known to most: not signed in, no usage yet, then usage. Only the last
// can fill the ring. A share of 0.42 gives "42% used this month" and a ring at 0.42; without a
// share, the plan's name stands there and the ring is empty.
AccountLines linesOf(const AccountUsageModel& account, bool usesOwnKeys)
{
    if (!account.signedIn())
        return {localized("Account"), localized(usesOwnKeys ? "Using your own keys" : "Not signed in")};
    const auto& usage = account.usage();
    if (!usage)
        return {localized("Account"), localized(account.problem() ? "Usage unavailable" : "Checking…")};
    const auto share = usage->allowanceShare();
    return {usage->statusText(), share ? localized("%1% used this month").arg(qRound(*share * 100)) : usage->name,
            share.value_or(0)};
}

} // namespace

SidebarFooter::SidebarFooter(DashboardModel& model)
    : m_state(model.state), m_ring(Progress::ring(localized("Allowance used"), ringDiameter)),
      m_title((new Label({}, Fonts::system(12, QFont::DemiBold)))->setLineLimit(2)),
      m_detail((new Label({}, Fonts::system(11), Tone::muted))->setLineLimit(1)),
      m_texts(boxed(vstack({Stretch{}, m_title, m_detail, Stretch{}}, 1))),
      m_button(new RowButton(localized("Account settings"), hstack({m_ring, Stretched{m_texts}}, 10),
                             [&model] {
                                 model.state.setSettingsSection(SettingsSection::account);
                                 model.show(DashboardSection::settings);
                             })),
      m_credential(credential())
{
    // The ring is itself a widget with a layout, which holds the person symbol in its middle.
    m_ring->setLayout(hstack({Aligned{new SymbolView(Symbol::person, 11), Qt::AlignCenter}}));
    // Long texts must not ask for more width than the sidebar gives.
    m_texts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The sidebar hands over all the height below its rows; the empty stretched widget takes what
    // is spare and keeps the card at the bottom.
    setLayout(vstack({Stretched{new QWidget}, new GlassSurface(20, vstack({m_button}))}, 0));

    connect(&m_state.accountUsage(), &AccountUsageModel::changed, this, &SidebarFooter::showAccount);
    connect(&m_state, &AppState::settingsChanged, this, &SidebarFooter::forgetEarlierAccount);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshIfShown();
    });
    showAccount();
}

void SidebarFooter::setCollapsed(bool collapsed)
{
    m_texts->setHidden(collapsed);
    m_button->layout()->setContentsMargins(padding(collapsed ? 4 : 12));
}

void SidebarFooter::showEvent(QShowEvent*)
{
    refreshIfShown();
}

void SidebarFooter::refreshIfShown()
{
    // A hidden footer asks for nothing. Qt marks a widget visible before it sends showEvent(), so
    // the call from there passes this check.
    if (isVisible())
        m_state.accountUsage().refresh(false);
}

void SidebarFooter::forgetEarlierAccount()
{
    // The signal comes for any setting, so the credential is compared with the one last seen. Two
    // absent credentials are equal and clear nothing.
    if (const auto current = credential(); std::exchange(m_credential, current) != current) {
        m_state.accountUsage().clear();
        refreshIfShown();
    }
    // Runs even when the credential is unchanged, since useOwnKeys alone changes the wording.
    showAccount();
}

void SidebarFooter::showAccount()
{
    const AccountLines lines = linesOf(m_state.accountUsage(), m_state.settings().useOwnKeys);
    m_title->setText(lines.title);
    m_detail->setTextOrHide(lines.detail);
    m_ring->setFraction(lines.share);
    // The description and the tooltip still tell the whole in the rail, where the texts are
    // hidden.
    m_button->setAccessibleDescription(lines.title + ", " + lines.detail);
    // The plan's name comes from the service, and a tooltip would take markup in it for what it says.
    m_button->setToolTip(Qt::convertFromPlainText(lines.title + '\n' + lines.detail));
}

std::optional<QString> SidebarFooter::credential() const
{
    const auto account = TolvaneFactory::account(m_state.settings(), *m_state.keychain);
    return account ? std::optional(account->credential) : std::nullopt;
}

} // namespace tolvane
