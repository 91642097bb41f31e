#pragma once

#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvanePlatform/Base/Time.h"

#include <stop_token>

namespace tolvane::AudioCompressor {

inline constexpr qint64 uploadLimitBytes = qint64{100} * 1024 * 1024;

/// Turns the sound of any audio or video file into one small AAC file in `folder`, and returns its path.
/// Throws `RecordingImportError` or `CancellationError`. Either way the caller removes the folder afterwards.
[[nodiscard]] QString compress(const QString& source, const QString& folder, Seconds maxSeconds, qint64 maxBytes,
                               const std::stop_token& stop);

} // namespace tolvane::AudioCompressor
