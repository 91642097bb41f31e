#pragma once

#include "TolvaneCore/Storage/Json.h"

#include <functional>
#include <optional>

/// Stored records. Any thread may call these; each store serialises access to its own file.
///
/// Loading never changes a file. But a file that failed to load is not lost to the next save either: it is first
/// kept as "<name>.unreadable", or "<name>.unreadable-2" and so on beside earlier copies.
namespace tolvane::JSONFile {

namespace detail {
void load(const QString& path, const std::function<void(const QByteArray&)>& decode);
bool save(const QString& path, const std::function<QByteArray()>& encode);
} // namespace detail

/// Nothing when the file is missing, or cannot be read or decoded, which is logged.
/// `Files::isAbsent` tells these apart.
template <class T>
[[nodiscard]] std::optional<T> load(const QString& path)
{
    std::optional<T> record;
    detail::load(path, [&](const QByteArray& bytes) { record = Json::fromBytes<T>(bytes); });
    return record;
}

/// Moves a stored file that cannot be read to the first free one of those names, as a save does before replacing it.
void keepAside(const QString& path);

/// Replaces the file durably. On failure, which is logged, the old file stays whole.
template <class T>
bool save(const T& record, const QString& path, Json::Layout layout = Json::Layout::pretty)
{
    return detail::save(path, [&] { return Json::toBytes(record, layout); });
}

} // namespace tolvane::JSONFile
