#include "TolvanePlatform/Language/LocalDates.h"

#include "TolvanePlatform/Base/Owned.h"

#include <array>

#include <unicode/udat.h>

namespace tolvane {
namespace {

QString formatted(const QDateTime& date, UDateFormatStyle dateStyle, UDateFormatStyle timeStyle, const QLocale& locale)
{
    // Qt's long format adds the weekday and knows no joining word. ICU gets the wall-clock time as if it were UTC,
    // because it would not notice a change of time zone.
    const QDateTime local = date.toLocalTime();
    const auto wallClock = static_cast<UDate>(QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch());
    const QByteArray reader = locale.language() == QLocale::C ? "en_US" : locale.name().toUtf8();

    UErrorCode status = U_ZERO_ERROR;
    const Owned<UDateFormat, udat_close> format(
        udat_open(timeStyle, dateStyle, reader.constData(), u"UTC", -1, nullptr, 0, &status));
    std::array<UChar, 128> text{};
    const int length = udat_format(format.get(), wallClock, text.data(), text.size(), nullptr, &status);
    return U_SUCCESS(status) ? QString::fromUtf16(text.data(), length) : locale.toString(local, QLocale::ShortFormat);
}

} // namespace

QString longDateAndTime(const QDateTime& date, const QLocale& locale)
{
    return formatted(date, UDAT_LONG, UDAT_SHORT, locale);
}

QString abbreviatedDateAndTime(const QDateTime& date, const QLocale& locale)
{
    return formatted(date, UDAT_MEDIUM, UDAT_SHORT, locale);
}

QString abbreviatedDate(const QDateTime& date, const QLocale& locale)
{
    return formatted(date, UDAT_MEDIUM, UDAT_NONE, locale);
}

} // namespace tolvane
