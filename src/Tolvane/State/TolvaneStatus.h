#pragma once

#include <QString>

namespace tolvane {

/// What dictation is doing, as the pill and the tray show it.
struct TolvaneStatus {
    enum class Kind { notice, error, idle, listening, processing, paused };

    Kind kind = Kind::idle;
    /// A notice or an error has a short label for the dot display, and a sentence to show under it.
    QString code;
    QString message;

    [[nodiscard]] static TolvaneStatus notice(QString code, QString message)
    {
        return {Kind::notice, std::move(code), std::move(message)};
    }
    [[nodiscard]] static TolvaneStatus error(QString code, QString message)
    {
        return {Kind::error, std::move(code), std::move(message)};
    }
    [[nodiscard]] static TolvaneStatus idle() { return {Kind::idle}; }
    [[nodiscard]] static TolvaneStatus listening() { return {Kind::listening}; }
    [[nodiscard]] static TolvaneStatus processing() { return {Kind::processing}; }
    [[nodiscard]] static TolvaneStatus paused() { return {Kind::paused}; }

    bool operator==(const TolvaneStatus&) const = default;
};

} // namespace tolvane
