/*
 * Lays out the shared parts and decides which of them are visible. A subclass fills the form,
 * listens to filterChanged, picks the entries with passesFilter() and hands their ids to
 * showRows().
 */
#include "Tolvane/Dashboard/Pages/EntryPane.h"

#include "TolvaneCore/History/SearchQuery.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {

EntryPane::EntryPane(Symbol symbol, const Texts& texts)
    : m_form(new InstrumentCard), m_filter(new SearchField(texts.filter)), m_rows(new RowCard),
      m_empty(new EmptyState(symbol, texts.empty)),
      m_noMatch(new Label(localized("Nothing matches the filter"), Fonts::system(), Tone::muted))
{
    m_filter->setFixedWidth(260);
    setLayout(vstack(
        {new Label(texts.explanation, Fonts::system(), Tone::muted), m_form, m_filter, m_rows, m_empty, m_noMatch},
        pageSpacing));
    connect(m_filter, &QLineEdit::textChanged, this, &EntryPane::filterChanged);
}

void EntryPane::setForm(QLayout* form)
{
    m_form->setLayout(form);
}

bool EntryPane::passesFilter(const QStringList& texts) const
{
    const SearchQuery wanted(m_filter->text());
    // A blank filter lets every entry pass, even one without texts.
    return Text::isBlank(m_filter->text()) ||
           std::ranges::any_of(texts, [&](const QString& text) { return wanted.occursIn(text); });
}

void EntryPane::showRows(const std::vector<QUuid>& ids, std::size_t total,
                         const std::function<QWidget*(QUuid)>& makeRow)
{
    QStringList keys;
    for (const QUuid& id : ids)
        keys.append(id.toString());
    // Copies of the ids and of the factory go along, so the callback doesn't depend on the
    // caller's arguments.
    m_rows->setRows(keys, [ids, makeRow](int index) { return makeRow(ids[index]); });
    m_rows->setHidden(ids.empty());
    // With 5 entries and no match, the filter stays so that it can be changed, and the no-match
    // label shows. With 0 entries, only the empty state shows.
    m_filter->setHidden(total == 0);
    m_empty->setHidden(total > 0);
    m_noMatch->setHidden(total == 0 || !ids.empty());
}

} // namespace tolvane
