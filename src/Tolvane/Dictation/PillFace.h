#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tolvane {

class AppState;

/// Everything that the pill shows at one moment, apart from the levels of its meter.
struct PillFace {
    enum class Content {
        /// One line of large dots, from the left edge or up to the right one.
        text,
        trailingText,
        /// Two lines of small dots, and then the level meter.
        textWithWave,
        wave,
    };

    /// The pace at which the lamp blinks and the dots after "writing" grow.
    static constexpr std::chrono::milliseconds beat{500};

    /// The label under the lamp.
    QString tag;
    QColor led;
    bool ledLit = false;
    QColor ink = Qt::white;
    Content content = Content::text;
    QString text;
    std::optional<QString> caption;
    /// A second border around the capsule.
    std::optional<QColor> rim;

    [[nodiscard]] static PillFace of(const AppState& state, const QDateTime& date);

    bool operator==(const PillFace&) const = default;
};

} // namespace tolvane
