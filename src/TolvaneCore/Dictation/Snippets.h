#pragma once

#include "TolvaneCore/Text/Pattern.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace tolvane {

/// A spoken phrase that stands for a longer text.
struct Snippet {
    QUuid id = QUuid::createUuid();
    QString trigger;
    QString expansion;

    bool operator==(const Snippet&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("id", self.id);
        field("trigger", self.trigger);
        field("expansion", self.expansion);
    }
};

/// Gets expansions through cleanup exactly as the user typed them: a trigger becomes a token such as "⟦1⟧" before
/// cleanup, and the token becomes the expansion after it.
class SnippetEngine {
public:
    /// From token to expansion.
    using Expansions = std::map<QString, QString>;

    struct Protected {
        QString text;
        Expansions expansions;
    };

    static constexpr QChar tokenStart = u'⟦';
    static constexpr QChar tokenEnd = u'⟧';

    explicit SnippetEngine(std::vector<Snippet> snippets = {});

    /// Puts a fresh token in place of every trigger, longer triggers first.
    [[nodiscard]] Protected protect(const QString& text) const;
    /// Nothing when one of the tokens is no longer in `text`.
    [[nodiscard]] static std::optional<QString> restore(const QString& text, const Expansions& expansions);

    [[nodiscard]] static QString token(qsizetype number);
    [[nodiscard]] static QStringList tokens(const QString& text);
    /// Matches the trigger's words in any case, with or without Romanian diacritics, and with punctuation between
    /// them. Nothing for a trigger without words.
    [[nodiscard]] static std::optional<Pattern> triggerRegex(const QString& trigger);

    [[nodiscard]] static QString fileURL();
    /// Empty when the file is missing or unreadable.
    [[nodiscard]] static std::vector<Snippet> load(const QString& path = fileURL());
    static bool save(const std::vector<Snippet>& snippets);

private:
    struct Rule {
        Pattern trigger;
        QString expansion;
    };

    std::vector<Rule> m_rules;
};

} // namespace tolvane
