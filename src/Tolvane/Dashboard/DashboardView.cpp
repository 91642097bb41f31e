/*
 * Puts the dashboard together from a sidebar, a header, two failure banners and an area that holds
 * one page. Control runs through the model: the search field changes its query, and its signals
 * come back to `showPage`, which replaces the page if another is now wanted. `wantedPage` makes
 * that choice and `m_page` remembers what is shown. The sidebar asks for its numbers through
 * `count` and is told by signals when to ask again.
 */
#include "Tolvane/Dashboard/DashboardView.h"

#include "Tolvane/Dashboard/FailureBanner.h"
#include "Tolvane/Dashboard/Lists/TabOrder.h"
#include "Tolvane/Dashboard/MeetingButton.h"
#include "Tolvane/Dashboard/Meetings/MeetingsScreen.h"
#include "Tolvane/Dashboard/PagePanel.h"
#include "Tolvane/Dashboard/Pages/DictationsScreen.h"
#include "Tolvane/Dashboard/Pages/DictionaryScreen.h"
#include "Tolvane/Dashboard/Pages/HomeScreen.h"
#include "Tolvane/Dashboard/Pages/SearchResultsScreen.h"
#include "Tolvane/Dashboard/Pages/TemplatesScreen.h"
#include "Tolvane/Dashboard/Sidebar/GlassSidebar.h"
#include "Tolvane/Dashboard/Sidebar/SidebarFooter.h"
#include "Tolvane/Settings/SettingsView.h"
#include "TolvaneCore/Storage/UserDefaults.h"

namespace tolvane {

// `m_page` is initialized by a call to `wantedPage`, which reads `m_model`, so `m_model` has to
// stay declared before it.
DashboardView::DashboardView(DashboardModel& model, const MeetingRecorder& recorder, DashboardActions actions)
    : m_model(model), m_actions(std::move(actions)), m_pageArea(boxed(vstack())), m_page(wantedPage())
{
    setMinimumSize(smallestSize);
    // A click anywhere on the page then ends the editing of a field, which stores it.
    m_pageArea->setFocusPolicy(Qt::ClickFocus);
    auto* failure = new FailureBanner;
    // History has a banner of its own, so that the end of another save does not overwrite its
    // message.
    auto* historyFailure = new FailureBanner;
    auto* panel = new PagePanel(vstack({makeHeader(recorder), failure, historyFailure, Stretched{m_pageArea}}, 0));
    setLayout(hstack({makeSidebar(), Stretched{panel}}, 0));
    m_pageArea->layout()->addWidget(makePage(m_page));

    connect(&model, &DashboardModel::sectionChanged, this, &DashboardView::showPage);
    connect(&model, &DashboardModel::queryChanged, this, &DashboardView::showPage);
    connect(&model, &DashboardModel::saveEnded, failure, &FailureBanner::showMessage);
    // The reference is bound to the model's state, not to a local, so it stays valid after the
    // constructor returns. A saved history sends an empty text.
    const auto showHistoryFailure = [historyFailure, &state = model.state] {
        historyFailure->showMessage(state.historySaved() ? QString() : AppState::historyUnsavedText());
    };
    // The signal reports later changes alone, so a failure from before the window opened has to be
    // shown here.
    showHistoryFailure();
    connect(&model.state, &AppState::historySavedChanged, historyFailure, showHistoryFailure);
}

bool DashboardView::focusNextPrevChild(bool next)
{
    // Worked out anew at each move of the focus, because pages come and go while the window is
    // open.
    orderTabsByLayout(this);
    return QWidget::focusNextPrevChild(next);
}

QWidget* DashboardView::makeSidebar()
{
    // Being static, the key can be used in the lambda below without a capture.
    static constexpr auto collapsedKey = "dashboard.sidebarCollapsed";
    const bool collapsed = userDefaults().value(collapsedKey, false).toBool();
    const auto sections = allCases<DashboardSection>();
    auto* footer = new SidebarFooter(m_model);
    footer->setCollapsed(collapsed);
    auto* sidebar = new GlassSidebar(m_model, [this](DashboardSection section) { return count(section); }, collapsed,
                                     footer, {sections.begin(), sections.end()});

    // One signal keeps the footer in step with the sidebar and stores the choice, which the next
    // `makeSidebar` reads back.
    connect(sidebar, &GlassSidebar::collapsedChanged, footer, [footer](bool isCollapsed) {
        footer->setCollapsed(isCollapsed);
        userDefaults().setValue(collapsedKey, isCollapsed);
    });
    // These four signals cover the sources that `count` reads. A section that gains a count needs
    // its signal here as well, or its number goes stale.
    connect(&m_model, &DashboardModel::notesChanged, sidebar, &GlassSidebar::refreshCounts);
    connect(&m_model, &DashboardModel::templatesChanged, sidebar, &GlassSidebar::refreshCounts);
    connect(&m_model.state, &AppState::historyVersionChanged, sidebar, &GlassSidebar::refreshCounts);
    connect(&m_model.state, &AppState::dictionaryChanged, sidebar, &GlassSidebar::refreshCounts);
    return sidebar;
}

QWidget* DashboardView::makeHeader(const MeetingRecorder& recorder)
{
    auto* search = new SearchField(localized("Search"));
    search->setMaximumWidth(420);
    search->setText(m_model.query());
    // `textEdited` fires when the user types, not when the program sets the text. Writing the
    // model's query back into the field therefore does not set it again.
    connect(search, &QLineEdit::textEdited, &m_model, &DashboardModel::setQuery);
    connect(&m_model, &DashboardModel::queryChanged, search, [this, search] { search->showText(m_model.query()); });
    return new WindowDrag(hstack({Stretched{search}, Stretch{}, new MeetingButton(recorder, m_actions.onStartMeeting)},
                                 12, {pageMargin, 16, pageMargin, 4}));
}

// The new page has no parent yet. The caller hands it to the layout of the page area, which then
// owns it through its parent widget.
QWidget* DashboardView::makePage(Page page) const
{
    if (!page)
        return new SearchResultsScreen(m_model, m_actions.onReinsert);
    switch (*page) {
    case DashboardSection::home: return new HomeScreen(m_model);
    case DashboardSection::meetings: return new MeetingsScreen(m_model);
    case DashboardSection::dictations: return new DictationsScreen(m_model, m_actions.onReinsert);
    case DashboardSection::dictionary: return new DictionaryScreen(m_model);
    case DashboardSection::templates: return new TemplatesScreen(m_model);
    case DashboardSection::settings:
        return new SettingsView(m_model.state, m_actions.onShowOnboarding, pageTitle(localized("Settings")));
    }
    // Each section needs a case above, since reaching this point is undefined behavior.
    Q_UNREACHABLE();
}

DashboardView::Page DashboardView::wantedPage() const
{
    // A search hides the section but leaves it in the model, so ending the search brings its page
    // back.
    return m_model.isSearching() ? Page() : m_model.section();
}

std::optional<int> DashboardView::count(DashboardSection section) const
{
    const AppState& state = m_model.state;
    switch (section) {
    case DashboardSection::meetings:
        // No number before the notes are loaded, as 0 would claim that there are none.
        return m_model.isLoaded() ? std::optional<int>(m_model.notes().size()) : std::nullopt;
    case DashboardSection::dictations: return state.history->entries().size();
    case DashboardSection::dictionary: return state.dictionary().entries.size();
    case DashboardSection::templates: return state.templates->all().size();
    default: return std::nullopt;
    }
}

void DashboardView::showPage()
{
    // `exchange` stores the new page and returns the old one for the comparison. Typing on in a
    // running search gives no page both times, so the results screen stays instead of being
    // rebuilt at every letter.
    if (std::exchange(m_page, wantedPage()) == wantedPage())
        return;
    // Else Qt would pass the focus on, to the button that closes the window.
    if (m_pageArea->isAncestorOf(window()->focusWidget()))
        m_pageArea->setFocus();
    // Comes after the focus has moved, since it removes the widget that may have held it.
    clearLayout(m_pageArea->layout());
    m_pageArea->layout()->addWidget(makePage(m_page));
}

} // namespace tolvane
