#pragma once

#include <QStringView>

#include <cstdint>

namespace tolvane::Hashing {

/// 64-bit FNV-1a over the UTF-8 bytes. Stored tables are keyed by it, so it must never change.
[[nodiscard]] std::uint64_t fnv(QStringView text);

} // namespace tolvane::Hashing
