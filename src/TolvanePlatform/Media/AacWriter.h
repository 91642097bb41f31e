#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace tolvane {

/// Encodes 16-bit mono samples into an AAC file. Every failure is a `PlatformError`.
///
/// A path that ends in ".aac" gets a raw ADTS stream whose frames are written through one by one, so it is readable
/// whenever the process dies. Any other gets an MPEG-4 file, which is readable only once finished.
class AacWriter {
public:
    AacWriter(const QString& path, int sampleRate, int bitRate);
    ~AacWriter();

    /// An odd last byte is ignored.
    void write(QByteArrayView pcm);

    /// Closes this file and goes on in another. The encoder is not restarted, so ADTS files put end to end play
    /// without a gap and keep their time.
    void continueIn(const QString& path);

    /// Writes the fraction of a second that the encoder holds back, and closes the file. Nothing may follow.
    void finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tolvane
