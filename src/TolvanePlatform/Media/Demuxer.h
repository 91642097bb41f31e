#pragma once

#include "TolvanePlatform/Base/Time.h"
#include "TolvanePlatform/Media/MediaFile.h"

namespace tolvane {

/// The packets of the main sound track of an audio or video file. No other file is ever opened on its behalf.
class Demuxer {
public:
    explicit Demuxer(const QString& path);

    [[nodiscard]] const AVStream& track() const { return *m_format->streams[m_track]; }

    /// Fills `packet` and returns 0, or returns FFmpeg's code for the end or the error.
    [[nodiscard]] int read(AVPacket& packet);

    /// The length that the file states, or else that of all its packets. Call it in place of reading.
    [[nodiscard]] Seconds measure();

private:
    MediaFile m_file;
    FFmpeg::Object<AVFormatContext, avformat_close_input> m_format;
    int m_track = 0;
};

} // namespace tolvane
