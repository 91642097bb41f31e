/*
 * A check box that starts from the task's state, sends a click to the model, and reads the stored
 * state again whenever the notes change.
 */
#include "Tolvane/Dashboard/Lists/TickBox.h"

namespace tolvane {

TickBox::TickBox(DashboardModel& model, const QUuid& noteID, const MeetingTask& task)
{
    setAccessibleName(task.displayText());
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setChecked(task.done);
    // Unlike toggled, clicked isn't emitted by setChecked(), so showing the stored state below
    // doesn't write it back.
    connect(this, &QCheckBox::clicked, &model,
            [&model, noteID, id = task.id](bool done) { model.setTaskDone(noteID, id, done); });
    connect(&model, &DashboardModel::notesChanged, this, [this, &model, noteID, id = task.id] {
        const SharedNote note = model.note(noteID);
        if (!note || !note->tasks)
            return;
        if (const auto stored = std::ranges::find(*note->tasks, id, &MeetingTask::id); stored != note->tasks->end())
            setChecked(stored->done);
    });
}

} // namespace tolvane
