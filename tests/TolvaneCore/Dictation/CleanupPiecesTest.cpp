/*
 * Cuts long dictations into pieces for cleanup and joins them again, checking the words in each
 * piece and that the joined text is unchanged.
 */
#include "TolvaneCore/Dictation/CleanupPieces.h"

#include "TolvaneCore/Text/WordCount.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

QString words(int count)
{
    return QString("word ").repeated(count).trimmed();
}

// Two of these characters count as one word, so han(300) is 150 words.
QString han(int count)
{
    return QString(count, u'東');
}

TEST(CleanupPieces, CutsToSizeAndJoinsWithoutChangingAWord)
{
    // A short tail stays with its piece: 92 words would leave 22 and are not cut, 93 leave 23 and
    // are. The dots in "3.5" and "example.com" end no sentence.
    const std::pair<QString, std::vector<qsizetype>> cases[] = {
        {" " + words(70) + ". " + words(20), {90}},
        {words(70) + ". " + words(22), {92}},
        {words(30) + "? " + words(40) + "… " + words(23), {70, 23}},
        {words(150), {70, 80}},
        {words(69) + " 3.5 example.com " + words(9) + ". " + words(30), {80, 30}},
        {words(5) + ". " + words(170) + ". The end 🎉", {75, 70, 32}},
        {han(300), {70, 80}},
        {han(140) + "。" + han(60), {70, 30}},
        {han(139) + "、" + han(160), {70, 80}},
        {han(60) + "x " + QString("longwords ").repeated(20) + han(300), {131, 71}},
    };
    for (const auto& [text, sizes] : cases) {
        const QStringList pieces = CleanupPieces::chunks(text, 70, 90);
        std::vector<qsizetype> counted;
        for (const QString& piece : pieces)
            counted.push_back(Text::wordCount(piece));
        EXPECT_EQ(counted, sizes) << text;
        // Word counts would not notice a lost blank, so the text is compared exactly.
        EXPECT_EQ(CleanupPieces::join(pieces), text);
    }
}

} // namespace
} // namespace tolvane
