#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"

namespace tolvane {

/// The frame that the words and the snippets share: a form that adds an entry, a filter, and the entries' rows.
class EntryPane : public QWidget {
    Q_OBJECT

Q_SIGNALS:
    void filterChanged();

protected:
    struct Texts {
        QString explanation;
        QString filter;
        QString empty;
    };

    EntryPane(Symbol symbol, const Texts& texts);

    void setForm(QLayout* form);
    /// Whether an entry with these texts passes the filter.
    [[nodiscard]] bool passesFilter(const QStringList& texts) const;
    void clearFilter() { m_filter->clear(); }
    /// `total` counts the entries that the filter hides too.
    void showRows(const std::vector<QUuid>& ids, std::size_t total, const std::function<QWidget*(QUuid)>& makeRow);

private:
    InstrumentCard* m_form;
    SearchField* m_filter;
    RowCard* m_rows;
    EmptyState* m_empty;
    Label* m_noMatch;
};

} // namespace tolvane
