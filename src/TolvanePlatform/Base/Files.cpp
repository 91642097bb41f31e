/*
 * Works on whole files and folders by path, through system calls and the standard library. Helpers
 * report failures as error codes, which lets their callers forgive the harmless ones before the
 * rest become a `SystemError`. Reading checks the type and size first and then counts what really
 * arrives, while writing goes through an `AtomicFile` that is committed last.
 */
#include "TolvanePlatform/Base/Files.h"

#include "TolvanePlatform/Base/AtomicFile.h"
#include "TolvanePlatform/Base/Error.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::Files {
namespace {

std::filesystem::path native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void throwIfSet(const std::error_code& error)
{
    if (error)
        throw SystemError(error.value());
}

/// Clears an error that only says the thing is gone already, and tells whether no other is left.
bool forgiveVanished(std::error_code& error)
{
    if (error == std::errc::no_such_file_or_directory)
        error.clear();
    return !error;
}

/// Unlike the standard library's, this takes what another remover took meanwhile as done, not as a failure.
void removeTree(const std::filesystem::path& path, std::error_code& error)
{
    // Does not follow links, so a link to a folder is removed itself and the folder's contents
    // stay.
    const auto status = std::filesystem::symlink_status(path, error);
    if (!forgiveVanished(error) || status.type() == std::filesystem::file_type::not_found)
        return;
    if (status.type() == std::filesystem::file_type::directory) {
        std::filesystem::directory_iterator entry(path, error);
        for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
            removeTree(entry->path(), error);
            if (error)
                return;
        }
        // A folder that vanished before or during the listing counts as done, and `remove` below
        // takes a missing path as no error.
        if (!forgiveVanished(error))
            return;
    }
    std::filesystem::remove(path, error);
}

/// 0 when something is at `path`, else the reason why not.
int lookUp(const QString& path)
{
    struct stat status {};
    const auto name = native(path);
    // `lstat` looks at a link itself, so a link to nothing still counts as something there.
    return ::lstat(name.c_str(), &status) == 0 ? 0 : errno;
}

} // namespace

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString name(const QString& path)
{
    // Skipping empty parts ignores trailing slashes: "/a/b/" gives "b", while "/" gives an empty
    // name.
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

QString parent(const QString& path)
{
    return QFileInfo(path).path();
}

bool exists(const QString& path)
{
    return lookUp(path) == 0;
}

bool isAbsent(const QString& path)
{
    return lookUp(path) == ENOENT;
}

namespace {

void checkReadable(const struct stat& status, qint64 limit)
{
    if (!S_ISREG(status.st_mode))
        throw SystemError(EINVAL, "Not a regular file");
    if (status.st_size > limit)
        throw SystemError(EFBIG);
}

} // namespace

QByteArray read(const QString& path, qint64 limit)
{
    // Opening a pipe would otherwise wait for a writer, and a terminal would become ours.
    const auto file = FileDescriptor::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    // Asks the open file rather than the path, so the checks hold for the very file that is read
    // below.
    if (::fstat(file.get(), &status) != 0)
        throw SystemError(errno);
    checkReadable(status, limit);

    // One byte more than announced, so that the end shows without growing the buffer.
    QByteArray bytes(status.st_size + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (const auto count = file.read(std::span(bytes.data(), bytes.size()).subspan(filled))) {
        filled += static_cast<qsizetype>(count);
        // The file may have grown since its size was taken, or have announced 0 as files under
        // /proc do, so the limit is checked again on what arrived.
        if (filled > limit)
            throw SystemError(EFBIG);
        // A full buffer must grow before the next read, since an empty span would read 0 bytes and
        // look like the end. With `filled` at 11 it becomes 22, but it stops at one byte over the
        // limit, which is enough to show an excess.
        if (filled == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(filled * 2, limit + 1)));
    }
    bytes.truncate(filled);
    return bytes;
}

void checkReadable(const QString& path, qint64 limit)
{
    struct stat status {};
    if (::stat(native(path).c_str(), &status) != 0)
        throw SystemError(errno);
    checkReadable(status, limit);
}

bool failsToOpen(const QString& path)
{
    struct stat status {};
    return ::stat(native(path).c_str(), &status) != 0 || S_ISDIR(status.st_mode);
}

void write(const QString& path, QByteArrayView bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}

void move(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(native(from), native(to), error);
    throwIfSet(error);
}

void remove(const QString& path)
{
    std::error_code error;
    removeTree(native(path), error);
    throwIfSet(error);
}

void makeFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return;
    // Ends the recursion at paths that are their own parent, such as "/" and ".".
    if (const QString above = parent(path); above != path && isAbsent(above))
        makeFolder(above);
    const auto name = native(path);
    const int error = ::mkdir(name.c_str(), S_IRWXU) == 0 ? 0 : errno;
    // Another process may have made the folder since the first check; then `mkdir` fails, but the
    // wanted folder is there.
    if (error != 0 && !QFileInfo(path).isDir())
        throw SystemError(error);
}

QStringList list(const QString& folder)
{
    QStringList names;
    std::error_code error;
    std::filesystem::directory_iterator entry(native(folder), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        names.append(QFile::decodeName(entry->path().filename().c_str()));
    throwIfSet(error);
    names.sort();
    return names;
}

QStringList namesEndingIn(const QString& folder, const QString& suffix)
{
    try {
        QStringList names = list(folder);
        names.removeIf([&](const QString& entry) { return !entry.endsWith(suffix); });
        return names;
    } catch (const SystemError&) {
        return {};
    }
}

void syncFolder(const QString& folder) noexcept
{
    // Calls `open` directly, since `FileDescriptor::open` would throw out of a `noexcept` function
    // and end the process.
    const FileDescriptor file(::open(native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.isOpen())
        ::fsync(file.get());
}

void failWritesPastSizeLimit() noexcept
{
    // With the signal ignored, such a write fails with EFBIG, which `FileDescriptor::writeAll`
    // turns into a `SystemError`.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tolvane::Files
