/*
 * Turns saved notes into rows that can be pressed, each with a template dot, a title, a caption
 * and a mark for a final transcript that failed or is pending.
 */
#include "Tolvane/Dashboard/Lists/NoteList.h"

#include "Tolvane/Dashboard/Model/NoteTexts.h"

namespace tolvane {
namespace {

QWidget* stageMark(const SavedNote& note)
{
    // Asked before the waiting stage, so the error wins if both conditions hold.
    if (note.canRetryFinal())
        return new Label(localized("Final transcript failed"), Fonts::system(11), Tone::error);
    if (note.stage == TranscriptStage::waiting)
        return new Label(localized("Final transcript pending"), Fonts::system(11), Tone::muted);
    return nullptr;
}

} // namespace

void NoteList::setNotes(const SharedNotes& notes)
{
    // A changed note is another object. The rows' maker keeps the earlier ones alive, so no address comes twice.
    QStringList keys;
    for (const SharedNote& note : notes)
        keys.append(QString::number(reinterpret_cast<quintptr>(note.get())));
    setRows(keys, [this, notes](int index) { return makeRow(*notes[index]); });
}

// The press handler keeps the note's id and a reference to the model, not the note itself. It
// therefore opens what the model has under that id when pressed, and the model must outlive the
// row.
QWidget* NoteList::makeRow(const SavedNote& note) const
{
    const QString title = listTitle(note);
    auto* texts = boxed(vstack({(new Label(title, Fonts::system(14, QFont::Medium)))->setLineLimit(1),
                                captionLine(listCaption(note))->setLineLimit(1)},
                               3));
    return new RowButton(title,
                         hstack({templateDot(note.templateID), Stretched{texts}, stageMark(note),
                                 new SymbolView(Symbol::chevronRight, 10, Tone::muted)},
                                12, rowPadding),
                         [&model = m_model, id = note.id] { model.showNote(id); });
}

QWidget* templateDot(const std::optional<QString>& templateID)
{
    return new LED(GlassPalette::templateDot(templateID), true, 8);
}

} // namespace tolvane
