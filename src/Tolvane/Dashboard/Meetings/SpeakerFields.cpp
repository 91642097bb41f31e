/*
 * Keeps a grid of name fields in step with the speaker labels found in a note's segments. The
 * fields are made again when the labels change; otherwise they just take the stored names. A typed
 * name goes to the model with the note's id and the label.
 */
#include "Tolvane/Dashboard/Meetings/SpeakerFields.h"

#include "Tolvane/Dashboard/Lists/StoredField.h"
#include "Tolvane/Design/Kit.h"

#include <QGridLayout>

namespace tolvane {

SpeakerFields::SpeakerFields(DashboardModel& model) : m_model(model), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins({});
    m_grid->setSpacing(8);
}

void SpeakerFields::showNote(const SavedNote& note)
{
    // Keeping the fields while the labels are the same lets a reload pass without replacing one
    // the user is typing in. Their handlers hold the id of the note they were made for, so one
    // instance must serve one note.
    if (const QStringList labels = SpeakerNames::labels(note.segments); labels != m_labels) {
        m_labels = labels;
        makeFields(note.id);
    }
    // This is a copy, so looking up a label without a name, which inserts an empty one, leaves the
    // note as it is.
    auto names = note.speakerNames.value_or(SpeakerNames::Map());
    for (const auto& [label, field] : m_fields)
        field->showStored(names[label]);
    setHidden(m_labels.isEmpty());
}

void SpeakerFields::makeFields(const QUuid& noteID)
{
    constexpr int columns = 3;
    clearLayout(m_grid);
    m_fields.clear();
    for (int index = 0; index < m_labels.size(); ++index) {
        const QString label = m_labels[index];
        const QString unnamed = SpeakerNames::name(label, std::nullopt);
        auto* field = new StoredField(
            localized("Name of %1").arg(unnamed), unnamed,
            [&model = m_model, noteID, label](const QString& name) { model.renameSpeaker(noteID, label, name); });
        field->setToolTip(localized("Type a name for this speaker"));
        // Fills row by row: with three columns, index 4 lands in row 1, column 1.
        m_grid->addWidget(field, index / columns, index % columns);
        m_fields[label] = field;
    }
}

} // namespace tolvane
