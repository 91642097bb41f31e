/*
 * Builds the page of one note: actions on top, then title, caption and a stage line, and below
 * them the summary beside the transcript. A later state of the note enters through showNote, which
 * hands it on to the child views. Edits go the other way, into the model under the note's id, and
 * come back as a new note once the model has reloaded. Progress that is not part of the note
 * arrives by the model's progressChanged signal.
 */
#include "Tolvane/Dashboard/Meetings/MeetingScreen.h"

#include "Tolvane/Dashboard/Lists/StoredField.h"
#include "Tolvane/Dashboard/Meetings/RegenerateBar.h"
#include "Tolvane/Dashboard/Meetings/SpeakerFields.h"
#include "Tolvane/Dashboard/Meetings/SummaryView.h"
#include "Tolvane/Dashboard/Meetings/TranscriptView.h"
#include "Tolvane/Dashboard/Model/NoteTexts.h"
#include "TolvaneCore/Notes/TranscriptStatusText.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tolvane {
namespace {

/// One of two cards of equal width, whatever is in them.
QWidget* column(QBoxLayout* header, QWidget* tools, QWidget* body)
{
    constexpr int headerHeight = 32;
    // The strut keeps a header at least 32 pixels high, whether it holds a heading alone or a
    // search field too.
    header->addStrut(headerHeight);
    auto* card = new ListCard(vstack({vstack({header, tools}, 10, rowPadding), new Divider, Stretched{body}}, 0));
    // Ignored drops the size hints, so the columns share the width by their equal stretch and a
    // long line in one cannot squeeze the other.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return card;
}

} // namespace

MeetingScreen::MeetingScreen(DashboardModel& model, const SharedNote& note)
    : m_model(model), m_note(note),
      m_title(new StoredField(localized("Title"), localized("Title"), [this](const QString& typed) { rename(typed); })),
      m_caption(captionLine({})), m_working(new Spinner), m_stageLine(new Label({}, Fonts::system(12), Tone::muted)),
      m_retry(
          new Button(localized("Try again"), ButtonStyle::small, [this] { m_model.retryFinalTranscript(noteID()); })),
      m_stage(new ListCard(hstack({m_working, Stretched{m_stageLine}, m_retry}, 10, padding(16, 10)))),
      m_regenerate(new RegenerateBar(model, note)), m_summary(new SummaryView(model)),
      m_speakers(new SpeakerFields(model)), m_transcript(new TranscriptView)
{
    m_title->setFrame(false);
    m_title->setFont(Fonts::system(24, QFont::Bold));
    m_title->setToolTip(localized("Click to rename"));
    // Both columns are made here and not in the initializer list, because they use the regenerate
    // bar, the summary, the speaker fields and the transcript, which have to exist by then.
    auto* columns = boxed(hstack({Stretched{makeSummaryColumn()}, Stretched{makeTranscriptColumn()}}, pageSpacing));
    setLayout(vstack({makeActions(), vstack({m_title, m_caption}, 2), m_stage, Stretched{columns}}, 12,
                     {pageMargin, pageSpacing, pageMargin, pageMargin}));
    // Whether a retry is running is known to the model and not to the note, so the stage line has
    // to follow this signal too.
    connect(&model, &DashboardModel::progressChanged, this, &MeetingScreen::showStage);
    showNote(note);
}

void MeetingScreen::showNote(const SharedNote& note)
{
    // Stored first, since showStage and the button handlers read m_note.
    m_note = note;
    m_title->showStored(listTitle(*note));
    m_caption->setText(listCaption(*note));
    showStage();
    m_regenerate->showNote(note);
    m_summary->showNote(note);
    m_speakers->showNote(*note);
    m_transcript->showNote(note);
}

QLayout* MeetingScreen::makeActions()
{
    auto* back = new Button(localized("All meetings"), ButtonStyle::plain, [this] { m_model.setSelected({}); });
    back->setSymbol(Symbol::chevronLeft);
    // The handler reads m_note at the click, so it copies the latest state and not the one the
    // page was built with.
    auto* copy = new Button(localized("Copy as Markdown"), ButtonStyle::standard,
                            [this] { QGuiApplication::clipboard()->setText(m_note->markdown()); });
    copy->setSymbol(Symbol::copy);
    return hstack({back, Stretch{}, copy,
                   new Button(localized("Delete meeting"), ButtonStyle::destructive, [this] { confirmDelete(); })});
}

QWidget* MeetingScreen::makeSummaryColumn()
{
    return column(hstack({pageHeading(localized("Summary"))}), m_regenerate, m_summary);
}

QWidget* MeetingScreen::makeTranscriptColumn()
{
    auto* find = new SearchField(localized("Find in transcript"));
    find->setFixedWidth(190);
    connect(find, &QLineEdit::textChanged, m_transcript, &TranscriptView::setFilter);
    connect(m_summary, &SummaryView::timeChosen, m_transcript, [this, find](Seconds time) {
        // The search has to be cleared before the scroll. Clearing emits textChanged at once,
        // which fills the transcript with all its lines again, so the wanted one is there to be
        // found. The other way round, that refill would drop the mark and jump back to the start.
        find->clear();
        m_transcript->scrollTo(time);
    });
    return column(hstack({pageHeading(localized("Transcript")), Stretch{}, find}), m_speakers, m_transcript);
}

// A blank entry puts the stored title back and saves nothing. Anything else is saved without its
// outer spaces, so "  Standup " becomes "Standup".
void MeetingScreen::rename(const QString& typed)
{
    // A row without a title could not be told from the others.
    if (Text::isBlank(typed))
        m_title->showStored(listTitle(*m_note));
    else
        m_model.setTitle(noteID(), Text::trimmed(typed));
}

void MeetingScreen::confirmDelete()
{
    // The handler holds the model and the id instead of this page, so it does not depend on the
    // page still being there when the user confirms.
    Alert::confirmation(localized("Delete “%1”?").arg(listTitle(*m_note)),
                        localized("Its summary, tasks and transcript are removed from your notes."),
                        localized("Delete"), [&model = m_model, id = noteID()] { model.remove(id); })
        .show(this);
}

void MeetingScreen::showStage()
{
    // Without a line the whole card goes, and the retry button and spinner with it.
    const auto line = TranscriptStatusText::line(*m_note);
    const bool isRetrying = m_model.retrying().contains(noteID());
    m_stage->setHidden(!line);
    m_stageLine->setText(line.value_or(QString()));
    m_stageLine->setColor(m_note->canRetryFinal() ? Tone::error : Tone::muted);
    m_working->setHidden(!m_note->showsCleaning() && !isRetrying);
    m_retry->setHidden(!m_note->canRetryFinal());
    // During a retry the button stays in sight but is disabled, while the spinner shows that work
    // is under way.
    m_retry->setEnabled(!isRetrying);
}

} // namespace tolvane
