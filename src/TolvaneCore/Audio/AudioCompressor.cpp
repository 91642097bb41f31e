/*
 * Compresses an imported file in two stages: its sound is decoded block by block and recorded as
 * pieces, which are then joined into one file. Working in blocks avoids holding a long recording
 * in memory. The length is checked before and during encoding, the size at the end, and audio or
 * platform errors become import errors.
 */
#include "TolvaneCore/Audio/AudioCompressor.h"

#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvanePlatform/Base/Cancellation.h"

#include <QFileInfo>

namespace tolvane::AudioCompressor {
namespace {

constexpr auto trackName = "import";
constexpr Seconds blockSeconds = 10s;
constexpr Seconds pieceSeconds = 300s;
/// A file may run a little past the length it declares.
constexpr Seconds tolerance = 2s;

void requireWithin(Seconds length, Seconds limit)
{
    // The quotient is a plain number of hours: 5400 s gives 1.5.
    if (length > limit)
        throw RecordingImportError::tooLong(length / 1h);
}

void encodePieces(const QString& source, const QString& folder, Seconds maxSeconds, const std::stop_token& stop)
{
    AudioFileStream stream(source, blockSeconds);
    // Refuses a file by its declared length before any of it is encoded.
    requireWithin(stream.duration(), maxSeconds);

    TrackRecorder recorder(folder, trackName, pieceSeconds);
    while (const auto block = stream.next()) {
        throwIfStopped(stop);
        if (!recorder.append(*block))
            break;
        // The declared length can be wrong, so what was really recorded is checked too. With a
        // limit of 3600 s, encoding stops once more than 3602 s are recorded.
        requireWithin(recorder.seconds(), maxSeconds + tolerance);
    }
    // The recorder is closed before it is asked about failure, and before compress() joins the
    // pieces.
    recorder.close();
    if (recorder.failed())
        throw RecordingImportError::unreadable("The audio couldn't be written on this device.");
}

} // namespace

QString compress(const QString& source, const QString& folder, Seconds maxSeconds, qint64 maxBytes,
                 const std::stop_token& stop)
{
    std::optional<QString> joined;
    try {
        encodePieces(source, folder, maxSeconds, stop);
        // The folder and track name must be those given to the recorder, as join() gets nothing
        // else to find the pieces by.
        joined = TrackRecorder::join(folder, trackName, maxSeconds);
    } catch (const AudioError& error) {
        throw RecordingImportError::unreadable(error.description());
    } catch (const PlatformError& error) {
        throw RecordingImportError::unreadable(error.description());
    }
    if (!joined)
        throw RecordingImportError::nothingHeard();
    // Checked on the finished file; one of exactly maxBytes is accepted.
    if (QFileInfo(*joined).size() > maxBytes)
        throw RecordingImportError::tooBig();
    return *joined;
}

} // namespace tolvane::AudioCompressor
