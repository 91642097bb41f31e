#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

namespace tolvane {

/// A 220 Hz tone as 16 kHz PCM, which passes for speech wherever only the level counts. `amplitude` is 0 to 1.
[[nodiscard]] QByteArray syntheticSpeechPCM(Seconds seconds, double amplitude = 0.3);

} // namespace tolvane
