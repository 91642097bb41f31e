#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Whole files and folders by path. What can fail throws `SystemError`.
namespace tolvane::Files {

[[nodiscard]] QString join(const QString& folder, const QString& name);
[[nodiscard]] QString name(const QString& path);
[[nodiscard]] QString parent(const QString& path);

/// Whether something is known to be at `path`.
[[nodiscard]] bool exists(const QString& path);
/// Whether nothing is at `path`. When the system cannot tell, both this and `exists` are false.
[[nodiscard]] bool isAbsent(const QString& path);

[[nodiscard]] QByteArray read(const QString& path);

/// Durable and all at once: a reader, or the next start after a crash, sees the old contents or the new.
void write(const QString& path, QByteArrayView bytes);

/// Renames within one file system, replacing a file at `to`.
void move(const QString& from, const QString& to);
/// Removes a file, or a folder with all it holds. A missing one is no error.
void remove(const QString& path);

/// Creates the folder and its missing parents, for this user only.
void makeFolder(const QString& path);
/// The names in a folder, hidden ones too, sorted.
[[nodiscard]] QStringList list(const QString& folder);
/// Those of them that end in `suffix`; none, rather than an error, when the folder cannot be listed.
[[nodiscard]] QStringList namesEndingIn(const QString& folder, const QString& suffix);
/// Makes the folder's entries survive a power cut, where the file system can.
void syncFolder(const QString& folder) noexcept;

/// From then on, a write past the process's limit on the size of a file fails as on a full disk, rather than ending
/// the process.
void failWritesPastSizeLimit() noexcept;

} // namespace tolvane::Files
