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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeRowsUpTo(int count);

    QVBoxLayout* m_rows;
    MakeRow m_makeRow;
    int m_count = 0;
};

} // namespace tolvane
