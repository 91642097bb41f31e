/*
 * Turns a note's summary text into rows of labels, bullets and tick boxes. The text is parsed into
 * blocks, and the stored tasks are paired with the blocks they belong to; those without a block
 * follow at the end. Clock times become links, and a click on one leaves as the timeChosen signal,
 * in seconds. The rows are rebuilt as a whole, and just when something other than a tick has
 * changed.
 */
#include "Tolvane/Dashboard/Meetings/SummaryView.h"

#include "Tolvane/Dashboard/Lists/TickBox.h"
#include "TolvaneCore/Text/Numbers.h"

namespace tolvane {
namespace {

// Stands before the seconds in a link's address; the click handler cuts it off again by its
// length.
constexpr QStringView timeScheme = u"tolvane-time:";

/// `text` as HTML in which nothing but the clock times is markup.
QString withLinks(const QString& text, const std::vector<NoteBlocks::Timestamp>& times)
{
    // `end` is where the last link stopped, so the times must come in ascending order and not
    // overlap. For "At 01:05 we" with a time at position 3 of length 5, "At " is escaped, "01:05"
    // becomes a link to 65 seconds, `end` moves to 8, and " we" is added after the loop.
    QString html;
    qsizetype end = 0;
    for (const auto& time : times) {
        html += text.sliced(end, time.position - end).toHtmlEscaped();
        html += QString(R"(<a href="%1%2" style="color: %3">%4</a>)")
                    .arg(timeScheme, Numbers::fixed(time.seconds.count(), 0), GlassPalette::waveMiddle.color().name(),
                         text.sliced(time.position, time.length));
        end = time.position + time.length;
    }
    // HTML would fold runs of spaces and line breaks into one space; pre-wrap keeps them.
    return R"(<span style="white-space: pre-wrap">)" + html + text.sliced(end).toHtmlEscaped() + "</span>";
}

/// The boxes follow their ticks by themselves, so a tick is no reason to make the rows again.
std::vector<MeetingTask> tasksWithoutTicks(const SavedNote& note)
{
    // Works on a copy in which no task is done, so two states that differ in ticks alone compare
    // equal.
    auto tasks = note.tasks.value_or(std::vector<MeetingTask>());
    for (MeetingTask& task : tasks)
        task.done = false;
    return tasks;
}

QWidget* markedRow(QWidget* mark, Label* text)
{
    // One width for bullets and tick boxes lets the texts beside them line up.
    mark->setFixedWidth(20);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return boxed(hstack({Aligned{mark, Qt::AlignTop}, Stretched{text}}, 4));
}

} // namespace

SummaryView::SummaryView(DashboardModel& model) : m_model(model), m_rows(vstack({}, 8, rowPadding))
{
    auto* area = new ScrollArea(m_rows);
    area->setAccessibleName(localized("Summary"));
    setLayout(vstack({area}, 0, {0, 0, 0, 8}));
}

void SummaryView::showNote(const SharedNote& note)
{
    // The new note is stored before the comparison because makeRows reads m_note. The earlier one
    // is held here until the comparison is over.
    const SharedNote earlier = std::exchange(m_note, note);
    if (!earlier || earlier->summary != note->summary || tasksWithoutTicks(*earlier) != tasksWithoutTicks(*note))
        makeRows();
}

void SummaryView::makeRows()
{
    clearLayout(m_rows);
    const auto blocks = NoteBlocks::parse(m_note->summary.value_or(QString()));
    // `rows` maps the index of a block to its stored task, and `outside` holds the stored tasks
    // that no block stands for.
    const auto tasks = NoteBlocks::pair(blocks, m_note->tasks.value_or(std::vector<MeetingTask>()));
    if (blocks.empty())
        append(m_rows, new Label(localized("No summary yet"), Fonts::system(), Tone::muted));
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        if (const auto task = tasks.rows.find(index); task != tasks.rows.end())
            addTask(task->second);
        else
            addBlock(blocks[index]);
    }
    // With no task among the blocks the heading is "Tasks"; if some were already shown above, the
    // rest come under "Other tasks".
    if (!tasks.outside.empty())
        addBlock({NoteBlock::Kind::heading, localized(tasks.rows.empty() ? "Tasks" : "Other tasks")});
    for (const MeetingTask& task : tasks.outside)
        addTask(task);
}

void SummaryView::addBlock(const NoteBlock& block)
{
    switch (block.kind) {
    case NoteBlock::Kind::heading:
        // The gap sets a heading apart from what comes before it, so a heading in the first row
        // gets none.
        if (m_rows->count() > 0)
            append(m_rows, Space{6});
        append(m_rows, linkedText(block.text, Fonts::system(14, QFont::DemiBold)));
        break;
    case NoteBlock::Kind::paragraph: append(m_rows, linkedText(block.text)); break;
    case NoteBlock::Kind::bullet:
    case NoteBlock::Kind::task:
        // A task that is not stored has no tick to keep.
        append(m_rows, markedRow((new Label("•", Fonts::system(), Tone::muted))->setCentered(),
                                 linkedText(MeetingTask{.owner = block.owner, .text = block.text}.displayText())));
        break;
    }
}

void SummaryView::addTask(const MeetingTask& task)
{
    append(m_rows, markedRow(new TickBox(m_model, m_note->id, task), linkedText(task.displayText())));
}

Label* SummaryView::linkedText(const QString& text, const QFont& font)
{
    auto* label = (new Label(text, font))->setSelectable();
    const auto times = NoteBlocks::timestamps(text);
    if (times.empty())
        return label;
    // The label's text is about to become HTML, so assistive tools are given the plain wording.
    label->setAccessibleName(text);
    label->setTextFormat(Qt::RichText);
    label->setText(withLinks(text, times));
    // Replaces the flags set above: the text can still be selected, and links now answer to mouse
    // and keyboard.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(label, &QLabel::linkActivated, this, [this](const QString& link) {
        // "tolvane-time:65" leaves "65", which is sent as 65 seconds. An address without a
        // readable number is ignored.
        if (const auto seconds = Numbers::parseDouble(link.sliced(timeScheme.size())))
            Q_EMIT timeChosen(Seconds(*seconds));
    });
    return label;
}

} // namespace tolvane
