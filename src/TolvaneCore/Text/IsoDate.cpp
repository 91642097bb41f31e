#include "TolvaneCore/Text/IsoDate.h"

#include "TolvaneCore/Text/Pattern.h"

namespace tolvane::IsoDate {

QString text(const QDateTime& date)
{
    return date.toUTC().toString(Qt::ISODate);
}

std::optional<QDateTime> parse(const QString& text, Fraction fraction)
{
    // Qt alone would also take a bare date, or a time without a zone.
    static const Pattern shape(R"(\A\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?(?:Z|[+-]\d\d(?::?\d\d)?)\z)");
    const auto match = shape.firstMatch(text);
    if (!match || fraction == (match->hasCaptured(1) ? Fraction::refused : Fraction::required))
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    return date.isValid() ? std::optional(date.toUTC()) : std::nullopt;
}

} // namespace tolvane::IsoDate
