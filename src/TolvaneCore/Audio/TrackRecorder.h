#pragma once

#include "TolvanePlatform/Base/Clock.h"

#include <QByteArrayView>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

namespace tolvane {

class AacWriter;

/// Stores one track as numbered AAC pieces, such as "me-0001.aac". A crash costs only the last fraction of a second.
/// The first failure ends the recording for good and keeps what was stored. Any thread may use it.
class TrackRecorder {
public:
    /// Creates `folder`, or throws `SystemError`.
    TrackRecorder(QString folder, QString name, Seconds pieceSeconds, Clock& clock = Clock::system());
    ~TrackRecorder();

    /// Stores a chunk of `TargetAudio`. Returns false when that fails, after a failure and after `close`.
    bool append(QByteArrayView pcm);
    void close();

    [[nodiscard]] Seconds seconds() const;
    [[nodiscard]] bool failed() const;
    [[nodiscard]] std::optional<QDateTime> firstAppendAt() const;

    /// The paths of a track's pieces, in order; none when the folder cannot be listed.
    [[nodiscard]] static QStringList pieces(const QString& folder, const QString& name);

    /// Puts the first `maxSeconds` of a track into "<name>-joined.m4a", a raw ADTS stream despite its name, and returns
    /// the path. Nothing when no piece holds sound. Throws `SystemError`.
    [[nodiscard]] static std::optional<QString> join(const QString& folder, const QString& name, Seconds maxSeconds);

private:
    [[nodiscard]] bool needsNewPiece(qsizetype samples) const;
    void startPiece();

    const QString m_folder;
    const QString m_name;
    const Seconds m_pieceSeconds;
    Clock& m_clock;

    mutable std::mutex m_mutex;
    std::unique_ptr<AacWriter> m_writer;
    int m_index = 0;
    qint64 m_samplesInPiece = 0;
    qint64 m_storedSamples = 0;
    bool m_failed = false;
    bool m_closed = false;
    std::optional<QDateTime> m_firstAppendAt;
};

} // namespace tolvane
