/*
 * Ties the enumerators of the two section lists to their text, so that text from outside, such as
 * the argument PreviewData::section() reads, can become a value. The tables stand apart from the
 * enums: a section added to an enum also needs a row here, or it has no text.
 */
#pragma once

#include "TolvaneCore/Text/RawValue.h"

namespace tolvane {

/// The dashboard's pages, in the sidebar's order.
enum class DashboardSection { home, meetings, dictations, dictionary, templates, settings };

// The unnamed parameter only selects the overload by its type; its value is not read.
constexpr auto enumCases(DashboardSection)
{
    using enum DashboardSection;
    return std::to_array<EnumCase<DashboardSection>>({
        {home, "home"},
        {meetings, "meetings"},
        {dictations, "dictations"},
        {dictionary, "dictionary"},
        {templates, "templates"},
        {settings, "settings"},
    });
}

/// The sections of the settings page, from the top.
enum class SettingsSection { general, account, microphone, permissions, recognition, styles, keys };

constexpr auto enumCases(SettingsSection)
{
    using enum SettingsSection;
    return std::to_array<EnumCase<SettingsSection>>({
        {general, "general"},
        {account, "account"},
        {microphone, "microphone"},
        {permissions, "permissions"},
        {recognition, "recognition"},
        {styles, "styles"},
        {keys, "keys"},
    });
}

} // namespace tolvane
