#pragma once

namespace tolvane::SoundSettings {

/// Opens the desktop's own sound settings, or else a mixer. Returns at once; false when neither is installed.
[[nodiscard]] bool open();

} // namespace tolvane::SoundSettings
