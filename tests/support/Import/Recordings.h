#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QStringList>

namespace tolvane {

/// Real recordings, made by FFmpeg in the sandbox.
namespace Recordings {

enum class Picture { none, some };
enum class Sound { tone, none };

/// A file of the format that its name's extension tells.
QString made(const QString& name, Seconds length = 3s, Picture picture = Picture::none, Sound sound = Sound::tone);

/// Silence at a low rate, which is quick to make however long it is.
QString quiet(const QString& name, Seconds length);

} // namespace Recordings

/// A yt-dlp on the search path that writes `audio` where it is told to and exits with `status`, or that waits to be
/// ended. It notes the arguments it was given.
class YouTubeToolStandIn {
public:
    enum class Manner { writes, writesNothing, fails, hangs };

    explicit YouTubeToolStandIn(const QString& audio, Manner manner = Manner::writes);

    /// Empty until it has run.
    [[nodiscard]] QStringList arguments() const;
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] bool hasRun() const;

private:
    QString m_folder;
};

} // namespace tolvane
