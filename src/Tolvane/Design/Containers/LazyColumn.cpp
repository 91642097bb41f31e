#include "Tolvane/Design/Containers/LazyColumn.h"

#include "Tolvane/Design/Containers/Stacks.h"

#include <QPaintEvent>

#include <algorithm>

namespace tolvane {

namespace {

constexpr int batch = 30;

} // namespace

LazyColumn::LazyColumn(int spacing, const QMargins& margins) : m_rows(vstack({}, spacing, margins))
{
    setLayout(m_rows);
}

void LazyColumn::setRows(int count, MakeRow makeRow)
{
    const int made = m_rows->count();
    clearLayout(m_rows);
    m_count = count;
    m_makeRow = std::move(makeRow);
    makeRowsUpTo(std::max(made, batch));
}

void LazyColumn::paintEvent(QPaintEvent* event)
{
    // Only what is in view gets painted, so this tells how far the user has come.
    constexpr int lookAhead = 300;
    if (m_rows->count() < m_count && event->rect().bottom() + lookAhead >= height()) {
        QMetaObject::invokeMethod(
            this, [this, wanted = m_rows->count() + batch] { makeRowsUpTo(wanted); }, Qt::QueuedConnection);
    }
}

void LazyColumn::makeRowsUpTo(int count)
{
    while (m_rows->count() < std::min(count, m_count)) {
        QWidget* row = m_makeRow(m_rows->count());
        m_rows->addWidget(row);
        row->show();
    }
}

} // namespace tolvane
