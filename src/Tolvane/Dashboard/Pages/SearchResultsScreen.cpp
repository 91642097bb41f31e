/*
 * Presents the model's current search results as three headed lists and hides the ones without a
 * hit. The screen runs no search itself: resultsChanged makes it read the results again, and the
 * constructor does so once for results that are already there.
 */
#include "Tolvane/Dashboard/Pages/SearchResultsScreen.h"

namespace tolvane {
namespace {

// Puts heading and list into one widget, so that hiding the list's parent hides the heading with
// it.
QWidget* headed(const QString& heading, QWidget* list)
{
    return boxed(vstack({pageHeading(heading), list}, 10));
}

// A click opens the dictionary section as a whole; the word itself is not passed on.
QWidget* wordRow(DashboardModel& model, const QString& word)
{
    return new RowButton(
        word,
        hstack({Stretched{(new Label(word))->setLineLimit(1)}, new SymbolView(Symbol::chevronRight, 10, Tone::muted)},
               12, rowPadding),
        [&model] { model.show(DashboardSection::dictionary); });
}

} // namespace

SearchResultsScreen::SearchResultsScreen(DashboardModel& model, Reinsert onReinsert)
    : m_model(model), m_meetings(new NoteList(model)), m_dictations(new DictationList(std::move(onReinsert))),
      m_words(new RowCard), m_empty(new EmptyState(Symbol::magnifyingGlass, localized("Nothing found"),
                                                   localized("No meeting, dictation or word contains this text.")))
{
    setLayout(scrollingPage({
        pageTitle(localized("Search results")),
        headed(localized("Meetings"), m_meetings),
        headed(localized("Dictations"), m_dictations),
        headed(localized("Words"), m_words),
        m_empty,
    }));
    connect(&model, &DashboardModel::resultsChanged, this, &SearchResultsScreen::showResults);
    showResults();
}

void SearchResultsScreen::showResults()
{
    const DashboardModel::Results& results = m_model.results();
    m_meetings->setNotes(results.meetings);
    m_dictations->setEntries(results.dictations, m_model.state.settings().developerMode);
    // The words serve as their own row keys. The lambda copies them, since `results` refers to
    // data that the model may replace.
    m_words->setRows(results.words,
                     [&model = m_model, words = results.words](int index) { return wordRow(model, words[index]); });

    // The parent is the box made by headed(). A list placed straight into the page would hide far
    // more than itself here.
    m_meetings->parentWidget()->setHidden(results.meetings.empty());
    m_dictations->parentWidget()->setHidden(results.dictations.empty());
    m_words->parentWidget()->setHidden(results.words.isEmpty());
    // "Nothing found" waits until the model is loaded and no results are pending, so it doesn't
    // flash up during a search.
    m_empty->setHidden(!results.isEmpty() || m_model.awaitsResults() || !m_model.isLoaded());
}

} // namespace tolvane
