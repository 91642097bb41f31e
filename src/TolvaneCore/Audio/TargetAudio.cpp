/*
 * Places the loudness of a chunk on a meter from 0 to 1.
 */
#include "TolvaneCore/Audio/TargetAudio.h"

#include "TolvaneCore/Audio/PCM.h"

#include <algorithm>
#include <cmath>

namespace tolvane::TargetAudio {

float level(QByteArrayView pcm)
{
    // Keeps silence from reaching the logarithm as zero: it becomes −120 dB, which clamps to 0.
    constexpr float leastRms = 1e-6F;
    constexpr float quietestDecibels = -55;
    constexpr float rangeDecibels = 50;

    // An RMS of 0.01 is −40 dB, and (−40 + 55) / 50 gives 0.3.
    const float decibels = 20 * std::log10(std::max(static_cast<float>(PCM::rms(pcm)), leastRms));
    return std::clamp((decibels - quietestDecibels) / rangeDecibels, 0.0F, 1.0F);
}

} // namespace tolvane::TargetAudio
