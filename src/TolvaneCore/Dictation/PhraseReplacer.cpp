#include "TolvaneCore/Dictation/PhraseReplacer.h"

#include "TolvaneCore/Dictation/Snippets.h"
#include "TolvaneCore/Text/Characters.h"

namespace tolvane {
namespace {

/// Whether the scalar that the unit at `index` belongs to is a letter or a number.
bool isInWord(QStringView text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return false;
    if (index > 0 && text[index].isLowSurrogate())
        --index;
    return QChar::isLetterOrNumber(Text::firstScalar(text.sliced(index)));
}

/// Cuts the next run of letters and numbers off `text`. Empty when there is none.
QStringView takeWord(QStringView& text)
{
    qsizetype start = 0;
    while (start < text.size() && !isInWord(text, start))
        ++start;
    qsizetype end = start;
    while (isInWord(text, end))
        ++end;
    const QStringView word = text.sliced(start, end - start);
    text = text.sliced(end);
    return word;
}

/// Unit for unit, so that positions in the folded text are positions in the text. Unlike the general folding, this
/// one also takes the Turkish İ for the capital of i.
QString caseFolded(const QString& text)
{
    return text.toCaseFolded().replace(u'İ', u'i');
}

QString firstWord(QStringView text)
{
    return takeWord(text).toString();
}

} // namespace

PhraseReplacer::PhraseReplacer(QString text) : m_text(std::move(text)), m_folded(caseFolded(m_text))
{
    indexWords(m_folded);
}

void PhraseReplacer::replace(const QString& phrase, const QString& replacement)
{
    const QString wanted = caseFolded(phrase);
    const QString word = firstWord(wanted);
    if (wanted.isEmpty() || (!word.isEmpty() && !m_words.contains(word)))
        return;

    const QString foldedReplacement = caseFolded(replacement);
    QString text;
    QString folded;
    qsizetype copied = 0;
    for (qsizetype at = m_folded.indexOf(wanted); at >= 0; at = m_folded.indexOf(wanted, std::max(at + 1, copied))) {
        if (!standsAlone(at, at + wanted.size()))
            continue;
        text.append(QStringView(m_text).sliced(copied, at - copied)).append(replacement);
        folded.append(QStringView(m_folded).sliced(copied, at - copied)).append(foldedReplacement);
        copied = at + wanted.size();
    }
    if (copied == 0)
        return;
    m_text = text.append(QStringView(m_text).sliced(copied));
    m_folded = folded.append(QStringView(m_folded).sliced(copied));
    indexWords(foldedReplacement);
}

void PhraseReplacer::indexWords(QStringView folded)
{
    while (!folded.isEmpty())
        m_words.insert(takeWord(folded).toString());
}

bool PhraseReplacer::standsAlone(qsizetype start, qsizetype end) const
{
    const bool isInToken = start > 0 && m_text[start - 1] == SnippetEngine::tokenStart;
    return !isInToken && !isInWord(m_text, start - 1) && !isInWord(m_text, end);
}

} // namespace tolvane
