/*
 * Fills two independent parts of the page: the figures come from the activity of the current
 * month, the task rows from the model's open tasks. Each part is rebuilt by its own signals, and
 * the figures also whenever the page is shown. A task row leads to its note and carries a tick box
 * for the task.
 */
#include "Tolvane/Dashboard/Pages/HomeScreen.h"

#include "Tolvane/Dashboard/Lists/TickBox.h"
#include "Tolvane/Dashboard/Model/NoteTexts.h"
#include "TolvaneCore/Text/Numbers.h"

namespace tolvane {
namespace {

Label* figure()
{
    return (new Label({}, Fonts::system(30, QFont::DemiBold)))->setLineLimit(1);
}

Stretched figureCard(Symbol symbol, const QString& title, Label* figure)
{
    auto* name = hstack(
        {new SymbolView(symbol, 12, Tone::muted), new Label(title, Fonts::system(12), Tone::muted), Stretch{}}, 6);
    return {new InstrumentCard(vstack({name, figure}, 6, padding(18, 16)))};
}

} // namespace

HomeScreen::HomeScreen(DashboardModel& model)
    : m_model(model), m_words(figure()), m_dictations(figure()), m_minutesSaved(figure()), m_tasks(new RowCard),
      m_noTasks(new ListCard(vstack({new EmptyState(Symbol::checkmark, localized("No open tasks"),
                                                    localized("Tasks from your meetings show up here."))})))
{
    setLayout(scrollingPage({
        pageTitle(localized("Home")),
        pageHeading(localized("This month")),
        hstack({figureCard(Symbol::waveform, localized("Words"), m_words),
                figureCard(Symbol::mic, localized("Dictations"), m_dictations),
                figureCard(Symbol::clock, localized("Minutes saved"), m_minutesSaved)},
               pageSpacing),
        Space{8},
        pageHeading(localized("Open tasks")),
        m_tasks,
        m_noTasks,
    }));
    connect(&model, &DashboardModel::notesChanged, this, &HomeScreen::showTasks);
    connect(&model.state, &AppState::historyVersionChanged, this, &HomeScreen::showFigures);
    // A dictation counts also while no history is kept.
    connect(&model.state, &AppState::statusChanged, this, &HomeScreen::showFigures);
    // Only the tasks need a first fill here; showEvent() fills the figures before they are seen.
    showTasks();
}

// The figures depend on the clock as well as on the signals: a new month can begin while the page
// is hidden, and nothing connected here would tell.
void HomeScreen::showEvent(QShowEvent*)
{
    showFigures();
}

void HomeScreen::showFigures()
{
    const DayActivity month = m_model.state.activity->month(m_model.state.clock.now());
    m_words->setText(locale().toString(month.words));
    m_dictations->setText(locale().toString(month.dictations));
    // Rounds to whole minutes with halves going up, so 12.5 shows as 13.
    m_minutesSaved->setText(
        locale().toString(Numbers::toInteger(std::round(ActivityStore::minutesSaved(month.words)))));
}

void HomeScreen::showTasks()
{
    const auto tasks = m_model.openTasks();
    QStringList keys;
    // The key joins what the row depends on, so a reworded task or a renamed note yields a
    // different key. The id keeps two tasks with the same wording apart.
    for (const auto& open : tasks)
        keys.append(open.task.id.toString() + open.task.displayText() + open.note->title);
    // The lambda holds its own copy of the list, so its indexes keep matching the keys given here.
    m_tasks->setRows(keys, [this, tasks](int index) { return taskRow(tasks[index]); });
    m_tasks->setHidden(tasks.empty());
    // Before the model has loaded, both the rows and the empty state stay hidden; otherwise the
    // page would claim that there are no tasks when they just aren't known yet.
    m_noTasks->setHidden(!tasks.empty() || !m_model.isLoaded());
}

QWidget* HomeScreen::taskRow(const DashboardModel::OpenTask& open) const
{
    constexpr int widestSource = 240;
    // Cuts the note's title to 240 pixels with an ellipsis, so a long title can't squeeze out the
    // text of the task.
    const QString title = QFontMetrics(Fonts::system()).elidedText(listTitle(*open.note), Qt::ElideRight, widestSource);
    // Captures the note's id by value, because `open` is a reference that need not outlive this
    // call.
    auto* source =
        new Button(title, ButtonStyle::plain, [&model = m_model, id = open.note->id] { model.showNote(id); });
    return boxed(
        hstack({new TickBox(m_model, open.note->id, open.task), Stretched{new Label(open.task.displayText())}, source},
               10, rowPadding));
}

} // namespace tolvane
