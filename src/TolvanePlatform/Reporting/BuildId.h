#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

/// The GNU build id that the linker wrote into an ELF file, by which a crash's addresses can later be matched to the
/// file's symbols. Empty when the file has none or cannot be read.
[[nodiscard]] QByteArray buildIdOf(const QString& path);

/// The form in which the crash-reporting service names an ELF file: its build id's first 16 bytes as a GUID, the first
/// three fields in little-endian order. Empty for an empty id.
[[nodiscard]] QString debugIdentifier(const QByteArray& buildId);

} // namespace tolvane
