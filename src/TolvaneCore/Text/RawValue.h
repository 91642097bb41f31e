#pragma once

#include <QString>

#include <array>
#include <optional>
#include <type_traits>

namespace tolvane {

template <class Enum>
struct EnumCase {
    Enum value;
    const char* rawValue;
};

/// An enumeration with a fixed text for each case. It gets one by a function beside it:
///
///     constexpr auto enumCases(Side) { return std::to_array<EnumCase<Side>>({{Side::left, "left"}, ...}); }
template <class Enum>
concept HasRawValues = std::is_enum_v<Enum> && requires(Enum value)
{
    enumCases(value);
};

template <HasRawValues Enum>
[[nodiscard]] QString rawValue(Enum value)
{
    static constexpr auto cases = enumCases(Enum{});
    for (const auto& entry : cases) {
        if (entry.value == value)
            return QString::fromLatin1(entry.rawValue);
    }
    return {};
}

/// The case with exactly this text.
template <HasRawValues Enum>
[[nodiscard]] std::optional<Enum> fromRawValue(QStringView text)
{
    static constexpr auto cases = enumCases(Enum{});
    for (const auto& entry : cases) {
        if (text == QLatin1StringView(entry.rawValue))
            return entry.value;
    }
    return std::nullopt;
}

template <HasRawValues Enum>
[[nodiscard]] constexpr auto allCases()
{
    constexpr auto cases = enumCases(Enum{});
    std::array<Enum, cases.size()> values{};
    for (std::size_t index = 0; index < cases.size(); ++index)
        values[index] = cases[index].value;
    return values;
}

} // namespace tolvane
