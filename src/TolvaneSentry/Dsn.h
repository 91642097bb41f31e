#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane {

/// The crash-reporting service's endpoint key: "https://KEY@HOST/PROJECT".
struct Dsn {
    QUrl envelopeUrl;
    QString publicKey;

    /// Nothing for a malformed key, and for one that would send reports in the clear beyond this machine.
    [[nodiscard]] static std::optional<Dsn> parse(const QString& text);

    /// The value of the header that proves the sender knows the key.
    [[nodiscard]] QString authorization(const QString& client) const;
};

} // namespace tolvane
