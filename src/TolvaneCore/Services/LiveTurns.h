#pragma once

#include <QStringList>

#include <algorithm>
#include <map>

namespace tolvane {

/// A live transcript as the service builds it: turns of speech, each revised until it is final.
class LiveTurns {
public:
    void update(qint64 order, const QString& text, bool isFinal) { m_turns[order] = {text, isFinal}; }

    /// Whether something was heard, and none of it will change.
    [[nodiscard]] bool areSettled() const
    {
        return !m_turns.empty() && std::ranges::all_of(m_turns, [](const auto& turn) { return turn.second.isFinal; });
    }

    [[nodiscard]] QString text() const
    {
        QStringList texts;
        for (const auto& turn : m_turns) {
            if (!turn.second.text.isEmpty())
                texts.append(turn.second.text);
        }
        return texts.join(u' ');
    }

private:
    struct Turn {
        QString text;
        bool isFinal = false;
    };

    std::map<qint64, Turn> m_turns;
};

} // namespace tolvane
