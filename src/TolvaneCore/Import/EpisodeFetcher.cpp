/*
 * Brings a local file or a link to one playable file on disk. Local files are judged by extension
 * and, for videos, by the length of their sound, and are handed back in place. Direct and storage
 * links meet in `fetched`, which downloads through the replaceable `download` and deletes what it
 * refuses; storage links first need the share's id and file name. Video links go to an external
 * program instead. A path that fails after creating a file tries to remove it before it throws, so
 * the caller only has to discard what was returned.
 */
#include "TolvaneCore/Import/EpisodeFetcher.h"

#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/ChildProcess.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

#include <mutex>

namespace tolvane {
namespace {

using Kind = EpisodeError::Kind;

enum class MediaKind { audio, video, other };

bool startsWithMedia(const QString& mimeType)
{
    return mimeType.startsWith(u"audio/") || mimeType.startsWith(u"video/");
}

/// What the name's extension says the file is; its contents are not looked at.
MediaKind kindByExtension(const QString& name)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        return MediaKind::other;
    // The type's own name is tried before its ancestors, so a type named otherwise still counts
    // when it descends from an audio or video type.
    QStringList names = type.allAncestors();
    names.prepend(type.name());
    for (const QString& candidate : names) {
        if (candidate.startsWith(u"audio/"))
            return MediaKind::audio;
        if (candidate.startsWith(u"video/"))
            return MediaKind::video;
    }
    return MediaKind::other;
}

QString titleOf(const QString& name)
{
    return QFileInfo(name).completeBaseName();
}

/// The video's own file is read when its sound is compressed, so nothing is copied: only the sound is checked.
void checkVideoSound(const QString& path)
{
    // Opening the file and asking for its length share one `try`, so an `AudioError` from either
    // is told as `notAudio`. Exactly three hours passes; four hours throws `tooLong` with 4.
    Seconds length{};
    try {
        length = AudioFileStream(path, 10s).duration();
    } catch (const AudioError&) {
        throw EpisodeError(Kind::notAudio);
    }
    if (length > EpisodeFetcher::longestVideo)
        throw RecordingImportError::tooLong(length / 1h);
}

void removeYouTubeLeftovers(const QString& out)
{
    // yt-dlp keeps unfinished data in ".part" and its resume state in ".ytdl". Each removal has
    // its own `try`, so one that fails does not keep the others from being tried.
    for (const QString& path : {out, out + ".part", out + ".ytdl"}) {
        try {
            Files::remove(path);
        } catch (const SystemError&) {
        }
    }
}

/// A report for every hundredth, not for every piece that arrives.
std::function<void(double)> coalesced(std::function<void(double)> progress)
{
    if (!progress)
        return {};
    // Shared, because copies of a `std::function` must go on from the same last value. Starting at
    // -1 lets the first report through even at 0. After that 0.251 passes as 25, 0.259 is dropped
    // as 25 again, and 0.265 passes as 26.
    auto last = std::make_shared<int>(-1);
    return [progress = std::move(progress), last](double share) {
        const int hundredths = static_cast<int>(std::clamp(share, 0.0, 1.0) * 100);
        if (std::exchange(*last, hundredths) != hundredths)
            progress(share);
    };
}

} // namespace

EpisodeFetcher::File EpisodeFetcher::prepare(const QString& localFile, const std::stop_token& stop) const
{
    throwIfStopped(stop);
    const QString title = titleOf(localFile);
    switch (kindByExtension(Files::name(localFile))) {
    case MediaKind::audio: return {localFile, title, false};
    case MediaKind::video: checkVideoSound(localFile); return {localFile, title, false};
    case MediaKind::other: break;
    }
    throw EpisodeError(Kind::notAudio);
}

EpisodeFetcher::File EpisodeFetcher::prepare(const EpisodeLink& link, const std::stop_token& stop) const
{
    switch (link.kind) {
    case EpisodeLink::Kind::direct: return fetched(link.url, titleOf(link.url.fileName()), true, stop);
    case EpisodeLink::Kind::youTube: return fromYouTube(link.url, stop);
    case EpisodeLink::Kind::digiStorage: break;
    }
    // Cancellation and errors already meant for the user pass unchanged; other failures of the
    // storage steps become `unreadableLink`. Direct links return above, so their network errors
    // reach the caller as they are.
    try {
        return fromStorage(link.url, stop);
    } catch (const EpisodeError&) {
        throw;
    } catch (const CancellationError&) {
        throw;
    } catch (const Error&) {
        throw EpisodeError(Kind::unreadableLink);
    }
}

void EpisodeFetcher::discard(const File& file)
{
    // The user's own file comes back with `isTemporary` false, and this test is what protects it
    // from deletion.
    if (!file.isTemporary)
        return;
    try {
        Files::remove(file.path);
    } catch (const SystemError&) {
    }
}

std::optional<QString> EpisodeFetcher::youTubeTool()
{
    if (auto found = ChildProcess::findOnPath("yt-dlp"))
        return found;
    // A desktop session's search path may leave out where it is commonly installed.
    for (const QString& path : {QStringLiteral("/usr/local/bin/yt-dlp"), QDir::home().filePath(".local/bin/yt-dlp")}) {
        const QFileInfo candidate(path);
        if (candidate.isFile() && candidate.isExecutable())
            return path;
    }
    return std::nullopt;
}

EpisodeFetcher::Downloader EpisodeFetcher::httpDownload(std::function<void(double)> progress)
{
    return [progress](const QUrl& url, const QString& path, qint64 limit, const std::stop_token& stop) {
        // `coalesced` is called for each download, so each starts with a fresh last value and
        // reports its own beginning.
        const HttpSession::Download into{.path = path, .sizeLimit = limit, .onProgress = coalesced(progress)};
        HttpResponse response;
        try {
            response = HttpSession::bulk().download({.url = url, .idleLimit = 60s}, into, stop);
        } catch (const NetworkError& error) {
            if (error.kind() == NetworkError::Kind::tooLarge)
                throw EpisodeError(Kind::tooLarge);
            throw;
        }
        // The body of an error answer may already be at `path`. It is removed here because the
        // caller gets no `File` to discard.
        if (!response.isSuccess()) {
            Files::remove(path);
            throw EpisodeError(Kind::unreadableLink);
        }
        return Download{path, response.mimeType(), QFileInfo(path).size()};
    };
}

QUrl EpisodeFetcher::finalURL(const QUrl& url, const std::stop_token& stop)
{
    const HttpResponse response = HttpSession::shared().fetchHeaders({.url = url}, stop);
    return response.url.isEmpty() ? url : response.url;
}

QString EpisodeFetcher::newPath(const QString& suffix) const
{
    Files::makeFolder(folder);
    // A fresh UUID for each call keeps downloads in the same folder from overwriting one another.
    return Files::join(folder, uuidText(QUuid::createUuid()).toUpper() + suffix);
}

EpisodeFetcher::File EpisodeFetcher::fetched(const QUrl& url, const QString& title, bool expectAudio,
                                             const std::stop_token& stop) const
{
    const Download got = download(url, newPath(), sizeLimit, stop);
    File file{got.path, title, true};
    // Checked again because `download` can be replaced. Exactly `sizeLimit` bytes are accepted.
    if (got.size > sizeLimit) {
        discard(file);
        throw EpisodeError(Kind::tooLarge);
    }
    // Either sign of media is enough: "talk.mp3" served as application/octet-stream passes, while
    // text/html from an address without a media extension is refused. Storage links skip this
    // test.
    if (expectAudio && !startsWithMedia(got.mimeType) && kindByExtension(url.fileName()) == MediaKind::other) {
        discard(file);
        throw EpisodeError(Kind::notAudio);
    }
    return file;
}

EpisodeFetcher::File EpisodeFetcher::fromStorage(const QUrl& url, const std::stop_token& stop) const
{
    // Only the short host needs its redirects followed. Wherever they end, `linkID` decides
    // whether the address is usable.
    const QUrl share = EpisodeHosts::isOn(url, EpisodeHosts::storageShort) ? resolve(url, stop) : url;
    const auto id = DigiStorage::linkID(share);
    if (!id)
        throw EpisodeError(Kind::unreadableLink);
    const HttpResponse info = http->send({.url = DigiStorage::infoURL(*id, storageOrigin), .idleLimit = 60s}, stop);
    // A status other than 200, an answer without a name and an invalid address all leave `fileURL`
    // empty, so one check covers the three.
    const auto name = info.status == 200 ? DigiStorage::fileName(info.body) : std::nullopt;
    const auto fileURL = name ? DigiStorage::fileURL(*id, *name, storageOrigin) : std::nullopt;
    if (!fileURL)
        throw EpisodeError(Kind::unreadableLink);
    return fetched(*fileURL, titleOf(*name), false, stop);
}

EpisodeFetcher::File EpisodeFetcher::fromYouTube(const QUrl& url, const std::stop_token& stop) const
{
    const auto tool = youTubeTool();
    if (!tool)
        throw EpisodeError(Kind::unreadableLink);
    const QString out = newPath(".m4a");
    try {
        // A single video is asked for, as m4a if there is one and otherwise as the best audio. The
        // path ends in ".m4a" in both cases.
        ChildProcess process(
            *tool,
            {"--no-playlist", "-f", "bestaudio[ext=m4a]/bestaudio", "-o", out, QString::fromUtf8(url.toEncoded())},
            stop);
        // A zero exit code alone is not enough; the file must be there too. Otherwise control
        // falls through to the cleanup below, as it does after a `SystemError`.
        if (process.wait(stop) == 0 && Files::exists(out))
            return {out, localized("YouTube episode"), true};
    } catch (const CancellationError&) {
        // Cancellation is cleaned up and rethrown here, or it would end as `unreadableLink`.
        removeYouTubeLeftovers(out);
        throw;
    } catch (const SystemError&) {
    }
    removeYouTubeLeftovers(out);
    throw EpisodeError(Kind::unreadableLink);
}

} // namespace tolvane
