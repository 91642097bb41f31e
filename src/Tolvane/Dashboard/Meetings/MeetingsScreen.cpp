/*
 * Shows the list of notes or, in its place, the page of the selected one. It keeps no selection of
 * its own: buttons change the model, and the model's signals lead back to showNotes, showSelection
 * and showImportSheet. The overview lives as long as this page and is merely hidden, while a
 * note's page is made when its note is selected and dropped when the selection moves on.
 */
#include "Tolvane/Dashboard/Meetings/MeetingsScreen.h"

#include "Tolvane/Dashboard/Meetings/AssistantSheet.h"
#include "Tolvane/Dashboard/Meetings/EpisodeRows.h"
#include "Tolvane/Dashboard/Meetings/ImportEpisodeWindow.h"
#include "Tolvane/Dashboard/Meetings/MeetingScreen.h"

namespace tolvane {

MeetingsScreen::MeetingsScreen(DashboardModel& model)
    : m_model(model), m_list(new NoteList(model)),
      m_empty(new EmptyState(Symbol::person2, localized("No meetings yet"),
                             localized("Start a meeting or import an episode, and its notes show up here."))),
      m_overview(makeOverview())
{
    // A click on the bare page takes the keyboard focus out of a text field.
    setFocusPolicy(Qt::ClickFocus);
    setLayout(vstack({m_overview}));
    connect(&model, &DashboardModel::notesChanged, this, &MeetingsScreen::showNotes);
    connect(&model, &DashboardModel::selectedChanged, this, &MeetingsScreen::showSelection);
    connect(&model, &DashboardModel::importingChanged, this, &MeetingsScreen::showImportSheet);
    // The model may have loaded its notes before this page was made, and then no signal would come
    // to fill it.
    showNotes();
}

QWidget* MeetingsScreen::makeOverview()
{
    auto* connectAssistant = new Button(localized("Connect an assistant"), ButtonStyle::standard,
                                        [this] { (new AssistantSheet(this))->present(); });
    connectAssistant->setSymbol(Symbol::sparkles);
    auto* importEpisode =
        new Button(localized("Import episode"), ButtonStyle::standard, [this] { m_model.setImporting(true); });
    importEpisode->setSymbol(Symbol::arrowDown);
    return boxed(scrollingPage({
        hstack({pageTitle(localized("Meetings")), Stretch{}, importEpisode, connectAssistant}),
        new EpisodeRows(m_model),
        m_list,
        m_empty,
    }));
}

void MeetingsScreen::showNotes()
{
    const SharedNotes& notes = m_model.notes();
    m_list->setNotes(notes);
    m_list->setHidden(notes.empty());
    // Until the first load is done an empty list says nothing, so "No meetings yet" waits for it.
    m_empty->setHidden(!notes.empty() || !m_model.isLoaded());
    // A reload can bring a new state of the open note or find it gone, so the selection is looked
    // up again.
    showSelection();
}

void MeetingsScreen::showImportSheet()
{
    // The signal also comes when the flag is cleared, and one sheet at a time is enough. The
    // QPointer turns null once the sheet is destroyed, which lets the next one open.
    if (!m_model.importing() || m_importSheet)
        return;
    m_importSheet = new ImportEpisodeWindow(this, m_model);
    // Also when the sheet goes with this page, which the model outlives.
    connect(m_importSheet, &Sheet::dismissed, &m_model, [&model = m_model] { model.setImporting(false); });
    m_importSheet->present();
}

void MeetingsScreen::showSelection()
{
    const SharedNote note = m_model.selected() ? m_model.note(*m_model.selected()) : nullptr;
    // The same note is updated in place, which spares its page from being built again and the
    // reader from losing their place.
    if (m_meeting && note && m_meeting->noteID() == note->id) {
        m_meeting->showNote(note);
        return;
    }
    if (!m_meeting && !note)
        return;
    // Hiding a widget that has the focus makes Qt pass it on to another one, so the page takes it
    // first.
    if (isAncestorOf(window()->focusWidget()))
        setFocus();
    if (m_meeting) {
        m_meeting->hide();
        // This call may come from a button on that very page, such as the one back to the list, so
        // deletion waits for the event loop. The pointer is cleared now, and the page is already
        // hidden, so neither outlasts the switch.
        std::exchange(m_meeting, nullptr)->deleteLater();
    }
    // The list is only hidden, so that it is where it was when the user comes back.
    m_overview->setHidden(note != nullptr);
    if (note) {
        m_meeting = new MeetingScreen(m_model, note);
        layout()->addWidget(m_meeting);
    }
}

} // namespace tolvane
