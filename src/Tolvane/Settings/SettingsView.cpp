/*
 * Puts the settings sections into one scrolling column and brings a requested one into view. The
 * constructor makes every section once and keeps it in `m_sections`; later, sections are only
 * shown or hidden. A request lives in the shared state. It is served at once if the page is
 * visible, and otherwise waits there until `showEvent` queues the jump.
 */
#include "Tolvane/Settings/SettingsView.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Onboarding/PermissionRows.h"
#include "Tolvane/Settings/AccountPane.h"
#include "Tolvane/Settings/GeneralPane.h"
#include "Tolvane/Settings/KeysPane.h"
#include "Tolvane/Settings/MicrophonePane.h"
#include "Tolvane/Settings/RecognitionPane.h"
#include "Tolvane/Settings/StylesPane.h"

namespace tolvane {
namespace {

constexpr int margin = 24;
constexpr int spacing = 16;

bool isForDevelopers(SettingsSection section)
{
    return section == SettingsSection::recognition || section == SettingsSection::styles;
}

} // namespace

SettingsView::SettingsView(AppState& state, std::function<void()> onShowOnboarding, QWidget* header) : m_state(state)
{
    auto* column = vstack({header}, spacing, padding(margin));
    // The order of the enumeration is the order on the page.
    for (const SettingsSection section : allCases<SettingsSection>()) {
        // A section that `makeSection` leaves out gets no entry in the map, so `section` answers
        // null for it.
        if (QWidget* widget = makeSection(section, onShowOnboarding)) {
            m_sections[section] = widget;
            column->addWidget(widget);
        }
    }
    m_scroll = new ScrollArea(column);
    m_scroll->setAccessibleName(localized("Settings"));
    setLayout(vstack({m_scroll}, 0));

    connect(&state, &AppState::settingsChanged, this, &SettingsView::showDeveloperSections);
    connect(&state, &AppState::settingsSectionChanged, this, [this] {
        // A hidden page leaves the request in the state, where `showEvent` picks it up.
        if (isVisible())
            goToRequestedSection();
    });
    showDeveloperSections();
}

QWidget* SettingsView::section(SettingsSection section) const
{
    const auto found = m_sections.find(section);
    return found == m_sections.end() ? nullptr : found->second;
}

void SettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The account and the keys are shown as they are once read.
    m_state.needKeys();
    // Once the window has given the page its size, so that the section's place is known.
    QMetaObject::invokeMethod(this, &SettingsView::goToRequestedSection, Qt::QueuedConnection);
}

QWidget* SettingsView::makeSection(SettingsSection section, const std::function<void()>& onShowOnboarding)
{
    // No default case, so that a compiler can warn about a section that was added to the
    // enumeration but not here.
    switch (section) {
    case SettingsSection::general: return new GeneralPane(m_state, onShowOnboarding);
    case SettingsSection::account: return new AccountPane(m_state);
    case SettingsSection::microphone: return new MicrophonePane(m_state);
    case SettingsSection::permissions: {
        auto* permissions = new InstrumentSection("d", localized("permissions"));
        permissions->body()->addWidget(new PermissionRows);
        return permissions;
    }
    case SettingsSection::recognition: return new RecognitionPane(m_state);
    case SettingsSection::styles: return new StylesPane(m_state);
    case SettingsSection::keys: return new KeysPane(m_state);
    }
    return nullptr;
}

void SettingsView::showDeveloperSections()
{
    // The developer sections exist even when they are hidden, so switching the mode needs no
    // rebuilding and keeps what they hold.
    for (const auto& [section, widget] : m_sections) {
        if (isForDevelopers(section))
            widget->setVisible(m_state.settings().developerMode);
    }
}

void SettingsView::goToRequestedSection()
{
    const auto requested = m_state.settingsSection();
    // Asked again because the call from `showEvent` is queued: by now the page may be hidden, or
    // the request served.
    if (!requested || !isVisible())
        return;
    // `isHidden` is true only for a widget that was hidden itself, such as a developer section
    // outside of developer mode. There is no place to scroll to then.
    if (QWidget* widget = section(*requested); widget && !widget->isHidden()) {
        // The first section brings the page's title along, rather than cutting it in half.
        const bool first = widget == m_sections.begin()->second;
        // The margin leaves some room above the section. For the first one, the whole column is
        // the target, without a margin.
        m_scroll->scrollTo(first ? m_scroll->widget() : widget, first ? 0 : margin);
    }
    // Cleared even if the section couldn't be shown, or the page would jump there at some later
    // showing. Should this announce a change, the handler finds no request and returns.
    m_state.setSettingsSection(std::nullopt);
}

} // namespace tolvane
