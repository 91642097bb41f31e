#pragma once

#include "TolvaneCore/Import/DigiStorage.h"
#include "TolvaneCore/Import/EpisodeLink.h"
#include "TolvaneCore/Services/EpisodeError.h"
#include "TolvaneCore/Services/EpisodeHTTP.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace tolvane {

/// Turns what the user picked into one local file with sound in it: a local file as it is, a link downloaded into
/// `folder`. Files that it makes are the caller's to `discard`; the user's own file is never touched.
///
/// Failures are `EpisodeError`, `RecordingImportError::tooLong`, `CancellationError`, or, for a direct link whose
/// transfer fails, the `NetworkError` as it is.
class EpisodeFetcher {
public:
    struct File {
        QString path;
        /// Shown in the queue and given to the note.
        QString title;
        /// Made by the fetcher, so `discard` deletes it.
        bool isTemporary = false;

        bool operator==(const File&) const = default;
    };

    struct Download {
        QString path;
        /// As the server declared it; empty when it declared none.
        QString mimeType;
        qint64 size = 0;
    };

    /// Fetches `url` into the file at `path`. More than `limit` bytes, announced or received, is
    /// `EpisodeError::tooLarge`, and then there is no file.
    using Downloader =
        std::function<Download(const QUrl& url, const QString& path, qint64 limit, const std::stop_token& stop)>;
    /// Follows a short link's redirects to where they end.
    using Resolver = std::function<QUrl(const QUrl& url, const std::stop_token& stop)>;

    /// The most that any download may be: decimal, and exactly this much is accepted.
    static constexpr qint64 largestDownload = 2'000'000'000;
    /// The longest sound a local video may hold.
    static constexpr Seconds longestVideo = 3h;

    std::shared_ptr<EpisodeHTTP> http;
    Downloader download;
    /// Private to this import; made when the first download needs it.
    QString folder;
    Resolver resolve = finalURL;
    QUrl storageOrigin = DigiStorage::defaultOrigin();
    qint64 sizeLimit = largestDownload;

    [[nodiscard]] File prepare(const QString& localFile, const std::stop_token& stop) const;
    [[nodiscard]] File prepare(const EpisodeLink& link, const std::stop_token& stop) const;

    /// Deletes the file if the fetcher made it. Errors are ignored.
    static void discard(const File& file);

    /// Where yt-dlp is installed, if it is.
    [[nodiscard]] static std::optional<QString> youTubeTool();

    /// Downloads over HTTP, telling `progress` the share received now and then, from another thread.
    [[nodiscard]] static Downloader httpDownload(std::function<void(double)> progress);
    /// Reads no body: the headers of the last answer tell where the redirects ended.
    [[nodiscard]] static QUrl finalURL(const QUrl& url, const std::stop_token& stop);

private:
    [[nodiscard]] QString newPath(const QString& suffix = {}) const;
    [[nodiscard]] File fetched(const QUrl& url, const QString& title, bool expectAudio,
                               const std::stop_token& stop) const;
    [[nodiscard]] File fromStorage(const QUrl& url, const std::stop_token& stop) const;
    [[nodiscard]] File fromYouTube(const QUrl& url, const std::stop_token& stop) const;
};

} // namespace tolvane
