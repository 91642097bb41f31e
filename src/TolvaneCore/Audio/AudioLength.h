#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QString>

namespace tolvane::AudioLength {

/// The length of the sound in an audio or video file; 0 when it cannot be read.
[[nodiscard]] Seconds seconds(const QString& path);

} // namespace tolvane::AudioLength
