#pragma once

/// The fixed grid of the dashboard's sidebar, measured from its top.
namespace tolvane::SidebarLayout {

inline constexpr double openWidth = 244;
inline constexpr double railWidth = 84;
inline constexpr double railPadding = 22;
inline constexpr double brandTop = 40;
inline constexpr double rowHeight = 40;
inline constexpr double rowGap = 6;
inline constexpr double firstRowTop = 92;

[[nodiscard]] constexpr double rowTop(int index)
{
    return firstRowTop + index * (rowHeight + rowGap);
}

} // namespace tolvane::SidebarLayout
