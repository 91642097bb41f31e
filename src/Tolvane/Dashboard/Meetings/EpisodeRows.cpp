/*
 * Shows the import queue as a column of rows, cleared and built again whenever the queue or the
 * notes change. The state of an item decides its text, tone, busy mark and buttons. The buttons
 * act on the queue or the model by id, so they don't depend on an item staying where it is in the
 * list.
 */
#include "Tolvane/Dashboard/Meetings/EpisodeRows.h"

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Design/Kit.h"

namespace tolvane {
namespace {

using Kind = EpisodeQueue::State::Kind;

/// The busy mark of a running import: a bar where the share is known, else a spinner. One that waits has none.
QWidget* progressOf(const EpisodeQueue::State& state)
{
    if (state.isFinal() || state.kind == Kind::waiting)
        return nullptr;
    if (state.progress) {
        Progress* bar = Progress::bar(localized("Download"));
        bar->setFraction(*state.progress);
        bar->setFixedWidth(120);
        return bar;
    }
    return new Spinner;
}

Tone toneOf(const EpisodeQueue::State& state)
{
    return state.kind == Kind::failed || state.kind == Kind::summaryFailed ? Tone::error : Tone::muted;
}

} // namespace

QString stateText(const EpisodeQueue::State& state)
{
    switch (state.kind) {
    case Kind::waiting: return localized("Waiting");
    case Kind::gettingFile:
        // The share is a fraction: 0.426 gives 42.6, which is rounded and shown as 43%. Without a
        // share the text leaves the amount out.
        if (state.progress)
            return localized("Downloading… %1%").arg(QString::number(qRound(*state.progress * 100)));
        return localized("Getting the file…");
    case Kind::compressing: return localized("Preparing the audio…");
    case Kind::transcribing: return localized("Transcribing…");
    case Kind::summarizing: return localized("Writing the summary…");
    case Kind::done: return localized("Imported");
    case Kind::summaryFailed: return localized("Imported without a summary: ") + state.message;
    case Kind::failed: return state.message;
    }
    // The switch has no default, so that a compiler can warn of a kind that has no text yet.
    return {};
}

EpisodeRows::EpisodeRows(DashboardModel& model) : m_model(model), m_rows(vstack({}, 0))
{
    setLayout(vstack({new ListCard(m_rows)}, 0));
    connect(&model.episodes(), &EpisodeQueue::itemsChanged, this, &EpisodeRows::showItems);
    // Notes are followed too, because the Open button depends on whether the note still exists.
    connect(&model, &DashboardModel::notesChanged, this, &EpisodeRows::showItems);
    showItems();
}

void EpisodeRows::showItems()
{
    // The old rows and dividers go first, or each change would add the whole queue again below
    // them.
    clearLayout(m_rows);
    const std::vector<EpisodeQueue::Item>& items = m_model.episodes().items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        // A divider goes before each row but the first, so three items get two.
        if (index > 0)
            m_rows->addWidget(new Divider);
        m_rows->addWidget(makeRow(items[index]));
    }
    setHidden(items.empty());
}

QWidget* EpisodeRows::makeRow(const EpisodeQueue::Item& item)
{
    // The handlers below capture this by reference. Such a capture is bound to the model's queue
    // and not to the local name, so it holds after the function returns, for as long as the queue
    // lives.
    EpisodeQueue& queue = m_model.episodes();
    const EpisodeQueue::State& state = item.state;
    auto* texts = boxed(vstack({(new Label(item.title, Fonts::system(14, QFont::Medium)))->setLineLimit(1),
                                (new Label(stateText(state), Fonts::system(12), toneOf(state)))->setLineLimit(2)},
                               3));
    // This and the two buttons below stay null where they don't apply, and go into the stack as
    // they are.
    QWidget* open = nullptr;
    // The note may have been deleted since, even while its summary was being written.
    const bool saved = state.kind == Kind::done || state.kind == Kind::summaryFailed;
    if (saved && m_model.note(state.note))
        open = new Button(localized("Open"), ButtonStyle::small, [this, id = state.note] { m_model.showNote(id); });
    QWidget* retry = nullptr;
    if (state.kind == Kind::failed)
        retry = new Button(localized("Retry"), ButtonStyle::small, [&queue, id = item.id] { queue.retry(id); });
    QWidget* remove = nullptr;
    // An import still under way gets no Remove button.
    if (state.isFinal())
        remove = new Button(localized("Remove"), ButtonStyle::small, [&queue, id = item.id] { queue.remove(id); });
    auto* row = boxed(hstack(
        {new SymbolView(Symbol::waveform, 14, Tone::muted), Stretched{texts}, progressOf(state), open, retry, remove},
        12, rowPadding));
    row->setAccessibleName(item.title);
    return row;
}

} // namespace tolvane
