/*
 * Wraps the POSIX file calls so that an interrupted one is retried and a failed one throws.
 * Closing bypasses the retry helper, because a descriptor must not be closed twice. The value -1
 * marks an object that owns nothing.
 */
#include "TolvanePlatform/Base/FileDescriptor.h"

#include "TolvanePlatform/Base/Error.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

template <class Call>
auto checked(Call call)
{
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw SystemError(errno);
    }
}

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // `previous` closes the old file on return. On self-assignment the inner exchange empties the
    // object, the outer one puts the number back, and `previous` gets -1 and closes nothing.
    const FileDescriptor previous(std::exchange(m_descriptor, std::exchange(other.m_descriptor, -1)));
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (isOpen())
        ::close(m_descriptor);
}

FileDescriptor FileDescriptor::open(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    return FileDescriptor(checked([&] { return ::open(name.constData(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); }));
}

qint64 FileDescriptor::size() const
{
    struct stat status {};
    checked([&] { return ::fstat(m_descriptor, &status); });
    return status.st_size;
}

std::size_t FileDescriptor::read(std::span<char> buffer) const
{
    return checked([&] { return ::read(m_descriptor, buffer.data(), buffer.size()); });
}

void FileDescriptor::writeAll(QByteArrayView bytes) const
{
    while (!bytes.empty())
        bytes = bytes.sliced(checked([&] { return ::write(m_descriptor, bytes.data(), bytes.size()); }));
}

void FileDescriptor::sync() const
{
    checked([&] { return ::fsync(m_descriptor); });
}

void FileDescriptor::close()
{
    // The member is -1 before the result is known, so the destructor cannot close a reused number.
    // EINTR counts as closed, since Linux has released the descriptor by then.
    if (isOpen() && ::close(std::exchange(m_descriptor, -1)) != 0 && errno != EINTR)
        throw SystemError(errno);
}

} // namespace tolvane
