#pragma once

#include <QDateTime>
#include <QString>

namespace tolvane {

/// The local date, such as "2026-03-01". These keys sort as their days do.
[[nodiscard]] inline QString dayKey(const QDateTime& date)
{
    return date.toLocalTime().date().toString(Qt::ISODate);
}

/// What the key of every day in that month begins with.
[[nodiscard]] inline QString monthKey(const QDateTime& date)
{
    return dayKey(date).left(QStringView(u"yyyy-MM").size());
}

} // namespace tolvane
