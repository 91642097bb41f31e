#pragma once

#include "Tolvane/State/Sections.h"
#include "TolvaneCore/Services/ProxyAccount.h"

/// The command-line switches of preview mode, which shows one window over sample data for a screenshot.
namespace tolvane::PreviewData {

/// Only with a data directory of its own, so that sample data never lands among the user's.
[[nodiscard]] bool requested();

/// Whether a bare switch such as "--min-size" was given.
[[nodiscard]] bool has(const QString& name);
/// What follows the "=" of a switch such as "--pill=text".
[[nodiscard]] std::optional<QString> value(const QString& name);

[[nodiscard]] DashboardSection section();
[[nodiscard]] std::optional<ProxyAccount::Usage> usage();

} // namespace tolvane::PreviewData
