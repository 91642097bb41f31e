#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tolvane {

/// What the file system remembers of a file or folder's past. A date it cannot give is absent.
struct FileDates {
    /// Not every file system keeps this one.
    std::optional<QDateTime> created;
    std::optional<QDateTime> modified;

    [[nodiscard]] static FileDates of(const QString& path);
};

} // namespace tolvane
