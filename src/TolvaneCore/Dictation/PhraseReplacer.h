#pragma once

#include <QSet>
#include <QString>

namespace tolvane {

/// Replaces one phrase after another in a text, whatever their letter case, where no letter or digit touches them.
/// Snippet tokens stay whole.
///
/// Most of a dictionary's phrases are not in a given text, so each is first looked up among the text's words.
class PhraseReplacer {
public:
    explicit PhraseReplacer(QString text);

    void replace(const QString& phrase, const QString& replacement);
    [[nodiscard]] const QString& text() const { return m_text; }

private:
    void indexWords(QStringView folded);
    [[nodiscard]] bool standsAlone(qsizetype start, qsizetype end) const;

    QString m_text;
    /// The text with its case folded, unit for unit.
    QString m_folded;
    /// Every folded word the text has held.
    QSet<QString> m_words;
};

} // namespace tolvane
