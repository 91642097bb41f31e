#pragma once

#include "TolvaneCore/Text/RawValue.h"

namespace tolvane {

/// Where a note's transcript stands.
enum class TranscriptStage {
    live,    ///< The quick transcript stays; no final one will replace it.
    waiting, ///< A final transcript is queued or being made.
    failed,  ///< The final transcript was given up.
    final,   ///< The final transcript has replaced the quick one.
};

constexpr auto enumCases(TranscriptStage)
{
    using enum TranscriptStage;
    return std::to_array<EnumCase<TranscriptStage>>(
        {{live, "live"}, {waiting, "waiting"}, {failed, "failed"}, {final, "final"}});
}

} // namespace tolvane
