#pragma once

/// Whether the desktop starts this program at login, through an XDG autostart entry.
namespace tolvane::LoginItem {

/// False too when the user has switched the entry off in the desktop's own settings.
[[nodiscard]] bool isEnabled();

/// Throws `SystemError`.
void setEnabled(bool isEnabled);

} // namespace tolvane::LoginItem
