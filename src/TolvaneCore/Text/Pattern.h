#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tolvane {

/// A regular expression whose classes and word boundaries know Unicode. Compiling is the costly step, so keep one
/// in a static or a member. It may be used from several threads at once.
class Pattern {
public:
    using Match = QRegularExpressionMatch;

    explicit Pattern(const QString& pattern, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

    /// A pattern that matches exactly `text`.
    [[nodiscard]] static QString literal(const QString& text) { return QRegularExpression::escape(text); }

    [[nodiscard]] bool occursIn(const QString& text) const { return firstMatch(text).has_value(); }
    [[nodiscard]] std::optional<Match> firstMatch(const QString& text) const;
    [[nodiscard]] std::vector<Match> matches(const QString& text) const;

    /// Replaces every match by `replacement` exactly as it stands; nothing in it refers to a group.
    [[nodiscard]] QString replace(const QString& text, const QString& replacement) const;
    [[nodiscard]] QString replace(const QString& text, const std::function<QString(const Match&)>& replacement) const;

private:
    QRegularExpression m_expression;
};

} // namespace tolvane
