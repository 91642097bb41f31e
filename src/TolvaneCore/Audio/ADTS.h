#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

/// Raw AAC streams, whose frames each begin with a header of their own.
namespace tolvane::ADTS {

/// The whole frames at the start of `data` that fit within `seconds`. A damaged or torn frame ends them.
[[nodiscard]] QByteArray prefix(const QByteArray& data, Seconds seconds);

} // namespace tolvane::ADTS
