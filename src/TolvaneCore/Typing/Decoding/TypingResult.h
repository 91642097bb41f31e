#pragma once

#include <QStringList>

#include <optional>

namespace tolvane {

/// What the taps of one word may mean. The other words are cased like the typed one.
struct TypingResult {
    QString typed;
    /// The likeliest word other than the typed one, and up to two more.
    std::optional<QString> best;
    QStringList alternates;
    /// What is to replace the typed word when it ends.
    std::optional<QString> correction;

    /// The suggestion bar: the typed word, and the first there is of `correcting`, `learned` and `best`.
    [[nodiscard]] QStringList barWords(const std::optional<QString>& correcting,
                                       const std::optional<QString>& learned) const
    {
        for (const auto& second : {correcting, learned, best}) {
            if (second)
                return {typed, *second};
        }
        return {typed};
    }

    bool operator==(const TypingResult&) const = default;
};

} // namespace tolvane
