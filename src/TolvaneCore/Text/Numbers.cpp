/*
 * Turns numbers into text and back, and cuts doubles down to integers. Both parsers share one
 * template, which reports every failure, overflow included, as nullopt.
 */
#include "TolvaneCore/Text/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tolvane::Numbers {
namespace {

template <class Number>
std::optional<Number> parse(QStringView text)
{
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails, where dropping it would read -5.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);
    const QByteArray digits = text.toUtf8();
    Number value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

} // namespace

QString fixed(double value, int decimals)
{
    constexpr int signAndPoint = 2;
    // The largest double has 309 digits before the point, so two decimals take 308 + 1 + 2 + 2 =
    // 313 characters.
    std::string digits(std::numeric_limits<double>::max_exponent10 + 1 + signAndPoint + decimals, '\0');
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

QString padded(qint64 value, int width)
{
    return QString::asprintf("%0*lld", width, value);
}

std::optional<qint64> parseInteger(QStringView text)
{
    return parse<qint64>(text);
}

std::optional<double> parseDouble(QStringView text)
{
    return parse<double>(text);
}

qint64 toInteger(double value)
{
    // 2^63 is exact as a double, while the largest qint64, one less, is not. Casting a value
    // outside the range would be undefined.
    constexpr double limit = 0x1p63;
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    return value <= -limit ? std::numeric_limits<qint64>::min() : static_cast<qint64>(value);
}

} // namespace tolvane::Numbers
