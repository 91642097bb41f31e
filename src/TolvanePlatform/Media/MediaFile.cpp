/*
 * Lets FFmpeg read, write and seek in an open file descriptor through three callbacks. Each gets
 * the address of `m_file` as its opaque pointer, so that member must stay where it is for as long
 * as the I/O context lives. A writer has to end with `close`, since releasing the context flushes
 * nothing.
 */
#include "TolvanePlatform/Media/MediaFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace tolvane {
namespace {

constexpr int bufferBytes = 32 * 1024;

// No exception may cross FFmpeg's C code, so a `SystemError` goes back as a negative code: errno
// 28 becomes -28.
template <class Call>
auto withFile(void* opaque, Call call) -> decltype(call(std::declval<FileDescriptor&>()))
{
    try {
        return call(*static_cast<FileDescriptor*>(opaque));
    } catch (const SystemError& error) {
        return AVERROR(error.number());
    }
}

int readBytes(void* opaque, uint8_t* bytes, int size)
{
    return withFile(opaque, [&](const FileDescriptor& file) {
        const auto count = file.read({reinterpret_cast<char*>(bytes), static_cast<std::size_t>(size)});
        // FFmpeg expects its own code at the end of a file, not a count of 0.
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    });
}

int writeBytes(void* opaque, uint8_t* bytes, int size)
{
    return withFile(opaque, [&](const FileDescriptor& file) {
        file.writeAll(QByteArrayView(bytes, size));
        return size;
    });
}

int64_t seekTo(void* opaque, int64_t offset, int whence)
{
    return withFile(opaque, [&](const FileDescriptor& file) -> int64_t {
        if (whence & AVSEEK_SIZE)
            return file.size();
        const off_t position = lseek(file.get(), offset, whence & ~AVSEEK_FORCE);
        return position < 0 ? AVERROR(errno) : position;
    });
}

} // namespace

// O_NONBLOCK does nothing to a file, but a named pipe in its place would block for ever without it.
MediaFile::MediaFile(const QString& path, Mode mode)
    : m_file(FileDescriptor::open(path, O_NONBLOCK | (mode == Mode::read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC)))
{
    FFmpeg::silenceLog();
    // A pipe cannot seek, so it is turned away here.
    if (lseek(m_file.get(), 0, SEEK_SET) < 0)
        throw SystemError(errno);
    auto* buffer = static_cast<unsigned char*>(FFmpeg::allocated(av_malloc(bufferBytes)));
    m_io.reset(FFmpeg::allocated(
        avio_alloc_context(buffer, bufferBytes, mode == Mode::write, &m_file, readBytes, writeBytes, seekTo)));
}

void MediaFile::close()
{
    // The flush returns nothing. A failed write shows only in the context's `error`.
    avio_flush(io());
    FFmpeg::check(io()->error);
    m_file.close();
}

void MediaFile::release(AVIOContext* io)
{
    // FFmpeg may have replaced the constructor's buffer, and freeing the context does not free the
    // current one.
    av_freep(&io->buffer);
    avio_context_free(&io);
}

} // namespace tolvane
