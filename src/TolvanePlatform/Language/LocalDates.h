#pragma once

#include <QDateTime>
#include <QLocale>

namespace tolvane {

/// The local date and time as `locale` spells them out, such as "March 14, 2025 at 9:05 AM".
[[nodiscard]] QString longDateAndTime(const QDateTime& date, const QLocale& locale = QLocale());
/// The same with a short month, such as "Mar 14, 2025, 9:05 AM".
[[nodiscard]] QString abbreviatedDateAndTime(const QDateTime& date, const QLocale& locale = QLocale());
/// That without the time, such as "Mar 14, 2025".
[[nodiscard]] QString abbreviatedDate(const QDateTime& date, const QLocale& locale = QLocale());

} // namespace tolvane
