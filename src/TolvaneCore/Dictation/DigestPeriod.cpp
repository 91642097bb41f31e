/*
 * Turns a chosen period into a run of whole local days and into a title to show. Both methods
 * switch on the same kind, and an unlisted value gives an empty result.
 */
#include "TolvaneCore/Dictation/DigestPeriod.h"

#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Language/LocalDates.h"

namespace tolvane {
namespace {

constexpr int daysInWeek = 7;

QDate localDay(const QDateTime& date)
{
    return date.toLocalTime().date();
}

DateInterval days(QDate first, qint64 count)
{
    // Both ends are midnights found by the calendar, so a day of 23 or 25 hours still counts as
    // one.
    return {first.startOfDay(), first.addDays(count).startOfDay()};
}

} // namespace

DateInterval DigestPeriod::interval(const QDateTime& now, const QLocale& locale) const
{
    const QDate today = localDay(now);
    switch (kind) {
    // One is added because the last day belongs to the period: 3 May to 5 May is two days apart
    // but covers three.
    case Kind::custom: return days(localDay(std::min(from, to)), std::abs(localDay(from).daysTo(localDay(to))) + 1);
    case Kind::today: return days(today, 1);
    case Kind::yesterday: return days(today.addDays(-1), 1);
    case Kind::thisWeek:
        // Adding seven keeps the remainder from going negative: on a Wednesday (3) in a week that
        // starts on Sunday (7), 3 - 7 + 7 steps back three days.
        return days(today.addDays(-((today.dayOfWeek() - locale.firstDayOfWeek() + daysInWeek) % daysInWeek)),
                    daysInWeek);
    case Kind::last7Days: return days(today.addDays(1 - daysInWeek), daysInWeek);
    case Kind::thisMonth: return days(today.addDays(1 - today.day()), today.daysInMonth());
    }
    return {};
}

QString DigestPeriod::title() const
{
    switch (kind) {
    case Kind::custom: return abbreviatedDate(from) + " – " + abbreviatedDate(to);
    case Kind::today: return localized("Today");
    case Kind::yesterday: return localized("Yesterday");
    case Kind::thisWeek: return localized("This week");
    case Kind::last7Days: return localized("Last 7 days");
    case Kind::thisMonth: return localized("This month");
    }
    return {};
}

} // namespace tolvane
