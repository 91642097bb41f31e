/*
 * Shows the dictation history with a switch for keeping it and a button that deletes it. The
 * controls change the `AppState`, and its signals lead to `showHistory()`, which sets every widget
 * from the state again.
 */
#include "Tolvane/Dashboard/Pages/DictationsScreen.h"

namespace tolvane {
namespace {

void keepHistory(DashboardModel& model, bool keep)
{
    const bool saved = model.state.editSettings([keep](TolvaneSettings& settings) { settings.historyEnabled = keep; });
    // Reported on success as well, since that clears the message of an earlier failure.
    model.reportSave(saved, localized("The setting couldn't be saved. It holds until Tolvane quits."));
}

void clearHistory(DashboardModel& model)
{
    model.reportSave(model.state.history->clear(), localized("The history couldn't be deleted."));
    // Done even when deleting failed, so that the page shows what the history holds now.
    model.state.bumpHistoryVersion();
}

} // namespace

DictationsScreen::DictationsScreen(DashboardModel& model, Reinsert onReinsert)
    : m_model(model), m_keepHistory(new HardwareSwitch(localized("Keep history"), model.state.settings().historyEnabled,
                                                       [&model](bool keep) { keepHistory(model, keep); })),
      m_deleteAll(new Button(localized("Delete all history"), ButtonStyle::destructive, [this] { confirmClear(); })),
      m_list(new DictationList(std::move(onReinsert))),
      m_empty(new Label(localized("Nothing dictated yet"), Fonts::system(), Tone::muted))
{
    setLayout(scrollingPage({
        pageTitle(localized("Dictations")),
        new InstrumentCard(
            hstack({new Label(localized("Keep history"), Fonts::system(14)), m_keepHistory, Stretch{}, m_deleteAll}, 16,
                   rowPadding)),
        captionLine(localized("Your last 200 dictations show up here, stored only on this computer.")),
        m_list,
        m_empty,
    }));
    connect(&model.state, &AppState::historyVersionChanged, this, &DictationsScreen::showHistory);
    // The settings matter to the list too, which is given the developer mode along with the
    // entries.
    connect(&model.state, &AppState::settingsChanged, this, &DictationsScreen::showHistory);
    // The signals tell only of later changes, so the first filling is done here.
    showHistory();
}

void DictationsScreen::showHistory()
{
    const auto entries = m_model.state.history->entries();
    const TolvaneSettings& settings = m_model.state.settings();
    m_keepHistory->setChecked(settings.historyEnabled);
    m_deleteAll->setEnabled(!entries.empty());
    m_list->setEntries(entries, settings.developerMode);
    // Exactly one of the list and the "Nothing dictated yet" label is visible.
    m_list->setHidden(entries.empty());
    m_empty->setHidden(!entries.empty());
}

void DictationsScreen::confirmClear()
{
    // Nothing is deleted until the user confirms. The action captures the model and not the
    // screen, so it does not need the screen to exist.
    Alert::confirmation(localized("Delete all history?"), {}, localized("Delete all"), [&model = m_model] {
        clearHistory(model);
    }).show(this);
}

} // namespace tolvane
