#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

/// The addresses of the storage service's public links. Nothing here touches the network.
namespace tolvane::DigiStorage {

/// Where the service answers. Tests put a stand-in in its place.
[[nodiscard]] QUrl defaultOrigin();

/// The id after the first "links" in the path: ASCII letters, digits and hyphens.
[[nodiscard]] std::optional<QString> linkID(const QUrl& share);
[[nodiscard]] QUrl infoURL(const QString& linkID, const QUrl& origin = defaultOrigin());
/// The name of the shared file in the answer to `infoURL`.
[[nodiscard]] std::optional<QString> fileName(const QByteArray& info);
[[nodiscard]] std::optional<QUrl> fileURL(const QString& linkID, const QString& name,
                                          const QUrl& origin = defaultOrigin());

} // namespace tolvane::DigiStorage
