#pragma once

#include <QString>

#include <optional>

namespace tolvane {

/// Works out the backspaces and keystrokes that keep a field in step with a partial transcript that still changes.
/// It counts characters as a reader does.
class LiveInsertion {
public:
    struct Edit {
        qsizetype deleteCount = 0;
        QString insert;

        bool operator==(const Edit&) const = default;
    };

    struct Parts {
        QString first;
        std::optional<QString> last;

        bool operator==(const Parts&) const = default;
    };

    /// `before` is the field's text in front of the caret. The dictation is kept a space away from it.
    explicit LiveInsertion(QStringView before);

    [[nodiscard]] const QString& inserted() const { return m_inserted; }
    /// Nothing when the field already shows `partial`.
    [[nodiscard]] std::optional<Edit> update(const QString& partial);
    /// Whether the field still ends with what was typed, or shows only the tail of it.
    [[nodiscard]] bool stillAtEnd(const QString& text) const;
    /// Splits the last word, which may still change, off a long text.
    [[nodiscard]] static Parts parts(const QString& text);

private:
    QString m_prefix;
    QString m_inserted;
};

} // namespace tolvane
