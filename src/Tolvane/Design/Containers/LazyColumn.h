#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace tolvane {

/// A long column in a scroll area, whose rows are made only as the user scrolls towards them.
class LazyColumn : public QWidget {
    Q_OBJECT

public:
    using MakeRow = std::function<QWidget*(int index)>;

    explicit LazyColumn(int spacing = 0, const QMargins& margins = {});

    /// Replaces the rows. As many are made at once as there were, so the scroll position holds.
    void setRows(int count, MakeRow makeRow);
    /// The same with a key for each row. A row whose key is still there is kept, and so are its focus and
    /// what is being typed in it.
    void updateRows(const QStringList& keys, MakeRow makeRow);
    /// Draws a hairline between the rows.
    void setDivided();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeRowsUpTo(int count);
    void addRow(QWidget* row);
    void paintDividers();

    QVBoxLayout* m_rows;
    MakeRow m_makeRow;
    int m_count = 0;
    QStringList m_keys;
    bool m_divided = false;
};

} // namespace tolvane
