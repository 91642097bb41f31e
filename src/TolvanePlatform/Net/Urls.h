#pragma once

#include <QUrl>

#include <optional>

namespace tolvane::Urls {

/// Whether this is an http or https address with a host.
[[nodiscard]] bool isWeb(const QUrl& url);
[[nodiscard]] bool isLoopback(const QUrl& url);
/// Whether scheme, host and port are the same.
[[nodiscard]] bool haveSameOrigin(const QUrl& left, const QUrl& right);

/// `base` with `path` after its own, and one slash between them. `path` is percent-encoded already.
[[nodiscard]] QUrl appending(QUrl base, const QString& path);

/// Text from outside, encoded as exactly one segment of a path. Nothing for "", "." and "..", which cannot be one.
[[nodiscard]] std::optional<QString> pathSegment(const QString& text);

} // namespace tolvane::Urls
