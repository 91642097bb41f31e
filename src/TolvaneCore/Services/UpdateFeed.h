#pragma once

#include <QJsonObject>
#include <QUrl>

#include <optional>
#include <stop_token>

namespace tolvane {

class HttpSession;

/// A newer version, and the page from which the user may get it.
struct UpdateOffer {
    QString version;
    QUrl page;

    bool operator==(const UpdateOffer&) const = default;
};

/// Where this build learns of newer ones: a JSON document with "version" and "page", at the address that "Info.json"
/// gives as "TolvaneUpdateFeed". The page must be https; nothing here downloads or runs anything.
namespace UpdateFeed {

inline constexpr const char* infoKey = "TolvaneUpdateFeed";

/// Nothing when the build names none, or names one that is no https address (plain http only to this machine).
[[nodiscard]] std::optional<QUrl> address(const QJsonObject& info);

/// Nothing when `current` is as new as what the feed offers. Throws when the feed cannot be read: a failure is never
/// an "up to date".
[[nodiscard]] std::optional<UpdateOffer> check(HttpSession& session, const QUrl& feed, const QString& current,
                                               const std::stop_token& stop);

/// Compares dotted numbers, a missing part counting as 0. Nothing when either is no such version.
[[nodiscard]] std::optional<bool> isNewer(const QString& candidate, const QString& current);

} // namespace UpdateFeed

} // namespace tolvane
