#pragma once

#include "TolvanePlatform/Base/FileDescriptor.h"
#include "TolvanePlatform/Media/FFmpeg.h"

namespace tolvane {

/// One local file as FFmpeg reads or writes it. FFmpeg never learns the path, so it cannot take a name for an address
/// or guess a format from it.
class MediaFile {
public:
    enum class Mode { read, write };

    MediaFile(const QString& path, Mode mode);
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    [[nodiscard]] AVIOContext* io() const { return m_io.get(); }

    /// Ends the writing, and reports any write that failed.
    void close();

private:
    static void release(AVIOContext* io);

    FileDescriptor m_file;
    Owned<AVIOContext, release> m_io;
};

} // namespace tolvane
