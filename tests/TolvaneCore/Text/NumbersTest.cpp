/*
 * Checks that numbers are formatted and parsed with a decimal point under a Romanian locale, and
 * that integer parsing takes a whole text or nothing.
 */
#include "TolvaneCore/Text/Numbers.h"

#include "support/Base/RomanianLocale.h"
#include "support/Base/Testing.h"

#include <cmath>

namespace tolvane {
namespace {

TEST(Numbers, IgnoreTheLocale)
{
    const RomanianLocale romanian;

    EXPECT_EQ(Numbers::fixed(1234.5, 2), "1234.50");
    EXPECT_EQ(Numbers::parseDouble(u"1.5"), 1.5);
    EXPECT_EQ(Numbers::parseDouble(u"1,5"), std::nullopt);
}

TEST(Numbers, IntegersAreWholeTextsInRange)
{
    EXPECT_EQ(Numbers::parseInteger(u"+12"), 12);
    // The last text is one above the largest qint64, so parsing must refuse it, whereas toInteger
    // clamps.
    for (const QString text : {"", " 1", "12a", "1.5", "+-1", "9223372036854775808"})
        EXPECT_EQ(Numbers::parseInteger(text), std::nullopt) << text;

    EXPECT_EQ(Numbers::toInteger(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(Numbers::toInteger(std::nan("")), 0);
}

} // namespace
} // namespace tolvane
