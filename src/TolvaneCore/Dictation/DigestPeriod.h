#pragma once

#include <QDateTime>
#include <QLocale>

namespace tolvane {

/// Includes its start and excludes its end.
struct DateInterval {
    QDateTime start;
    QDateTime end;

    bool operator==(const DateInterval&) const = default;
};

/// The days that a digest covers.
struct DigestPeriod {
    enum class Kind { custom, today, yesterday, thisWeek, last7Days, thisMonth };

    Kind kind = Kind::today;
    /// The ends of a custom period, in either order.
    QDateTime from = {};
    QDateTime to = {};

    /// Whole days of the local time zone. `locale` says on which day a week starts.
    [[nodiscard]] DateInterval interval(const QDateTime& now, const QLocale& locale = QLocale()) const;
    [[nodiscard]] QString title() const;

    bool operator==(const DigestPeriod&) const = default;
};

} // namespace tolvane
