/*
 * Compares and searches texts by their composed forms, and decodes UTF-8 strictly.
 */
#include "TolvaneCore/Text/Unicode.h"

#include <QStringDecoder>

#include <algorithm>

namespace tolvane::Text {

QString composed(const QString& text)
{
    constexpr char16_t firstCombiningMark = 0x300;
    // A text wholly below U+0300 is already composed, so it comes back shared and skips the
    // costlier normalising.
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < firstCombiningMark; }))
        return text;
    return text.normalized(QString::NormalizationForm_C);
}

bool equal(const QString& left, const QString& right)
{
    return left == right || composed(left) == composed(right);
}

bool equalIgnoringCase(const QString& left, const QString& right)
{
    return composed(left).compare(composed(right), Qt::CaseInsensitive) == 0;
}

bool containsIgnoringCase(const QString& text, const QString& part)
{
    return !part.isEmpty() && composed(text).contains(composed(part), Qt::CaseInsensitive);
}

std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut short at the end an error; otherwise the decoder would wait
    // for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString does the decoding, so hasError can be asked only after it.
    QString text = decoder(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(std::move(text));
}

} // namespace tolvane::Text
