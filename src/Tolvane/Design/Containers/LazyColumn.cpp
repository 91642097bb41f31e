#include "Tolvane/Design/Containers/LazyColumn.h"

#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Paint/Skin.h"

#include <QMultiHash>
#include <QPaintEvent>
#include <QPainter>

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
    m_keys.clear();
    m_count = count;
    m_makeRow = std::move(makeRow);
    makeRowsUpTo(std::max(made, batch));
}

void LazyColumn::updateRows(const QStringList& keys, MakeRow makeRow)
{
    const int made = m_rows->count();
    QMultiHash<QString, QWidget*> earlier;
    for (const QString& key : m_keys.mid(0, made))
        earlier.insert(key, std::unique_ptr<QLayoutItem>(m_rows->takeAt(0))->widget());
    clearLayout(m_rows);

    const int added = m_count > 0 ? std::clamp(static_cast<int>(keys.size()) - m_count, 0, batch) : 0;
    m_keys = keys;
    m_count = static_cast<int>(keys.size());
    m_makeRow = std::move(makeRow);
    for (int index = 0; index < std::min(m_count, std::max(made + added, batch)); ++index) {
        QWidget* kept = earlier.take(keys[index]);
        addRow(kept ? kept : m_makeRow(index));
    }
    for (QWidget* row : std::as_const(earlier)) {
        row->hide();
        row->deleteLater();
    }
    update();
}

void LazyColumn::setDivided()
{
    m_divided = true;
    m_rows->setSpacing(1);
}

void LazyColumn::paintEvent(QPaintEvent* event)
{
    if (m_divided)
        paintDividers();

    // Only what is in view gets painted, so this tells how far the user has come.
    constexpr int lookAhead = 300;
    if (m_rows->count() < m_count && event->rect().bottom() + lookAhead >= height()) {
        QMetaObject::invokeMethod(
            this, [this, wanted = m_rows->count() + batch] { makeRowsUpTo(wanted); }, Qt::QueuedConnection);
    }
}

void LazyColumn::makeRowsUpTo(int count)
{
    while (m_rows->count() < std::min(count, m_count))
        addRow(m_makeRow(m_rows->count()));
}

void LazyColumn::addRow(QWidget* row)
{
    m_rows->addWidget(row);
    row->show();
}

void LazyColumn::paintDividers()
{
    QPainter painter(this);
    const QColor hairline = skinOf(this).hairline;
    for (int index = 1; index < m_rows->count(); ++index)
        painter.fillRect(0, m_rows->itemAt(index)->geometry().top() - 1, width(), 1, hairline);
}

} // namespace tolvane
