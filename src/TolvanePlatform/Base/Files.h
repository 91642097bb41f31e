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

/// Well above the largest file that we store: a full history of half-hour takes comes to some 14 MB, the service's
/// answer for a ten-hour recording to some 17 MB, and a three-hour meeting's note to under 1 MB.
constexpr qint64 largestStoredFile = 64 << 20;

/// The whole file. What is no regular file (a pipe, a device, a folder), or longer than `limit`, is refused at once
/// like a file that cannot be read: one may stand where a stored file belongs, and must neither hold up its reader
/// nor fill the memory. A link to a regular file is read as that file.
[[nodiscard]] QByteArray read(const QString& path, qint64 limit = largestStoredFile);
/// Throws what `read` would throw for what stands at `path`, without opening it, for readers that open the file
/// themselves.
void checkReadable(const QString& path, qint64 limit = largestStoredFile);
/// Whether a reader that opens `path` itself would merely fail to: at a folder, a link to nothing, or a path that
/// this user may not look into. Such a refusal of `checkReadable` holds up no one.
[[nodiscard]] bool failsToOpen(const QString& path);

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
