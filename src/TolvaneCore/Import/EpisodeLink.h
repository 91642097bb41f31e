#pragma once

#include <QUrl>

#include <optional>

namespace tolvane {

/// A pasted link, sorted by how its recording is fetched: downloaded as it is, through the storage service's public
/// links, or with yt-dlp from the video site. Only the host decides.
struct EpisodeLink {
    enum class Kind { direct, digiStorage, youTube };

    Kind kind = Kind::direct;
    /// As it was typed, trimmed.
    QUrl url;

    /// Nothing unless the text is an http or https address with a host.
    [[nodiscard]] static std::optional<EpisodeLink> parse(const QString& text);

    bool operator==(const EpisodeLink&) const = default;
};

/// The hosts that links are sorted by.
namespace EpisodeHosts {
inline constexpr auto videoShort = "youtu.be";
inline constexpr auto video = "youtube.com";
inline constexpr auto storage = "storage.rcs-rds.ro";
inline constexpr auto storageShort = "s.go.ro";

/// Whether the url's host is `host`, whatever the case of its letters.
[[nodiscard]] bool isOn(const QUrl& url, const char* host);
} // namespace EpisodeHosts

} // namespace tolvane
