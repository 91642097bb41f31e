/*
 * Asks ICU for the display name of a language and Qt for the user's language list.
 */
#include "TolvanePlatform/Language/LanguageNames.h"

#include <array>

#include <unicode/uloc.h>

namespace tolvane {

std::optional<QString> languageName(const QString& code, const QLocale& locale)
{
    // The C locale names no human language, so English stands in.
    const QByteArray reader = locale.language() == QLocale::C ? "en" : locale.name().toUtf8();
    std::array<UChar, ULOC_FULLNAME_CAPACITY> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int length =
        uloc_getDisplayLanguage(code.toUtf8().constData(), reader.constData(), name.data(), name.size(), &status);
    // ICU gives this warning when it has no name and hands back the code itself.
    if (code.isEmpty() || U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length == 0)
        return std::nullopt;
    return QString::fromUtf16(name.data(), length);
}

QStringList preferredLanguages()
{
    return QLocale::system().uiLanguages();
}

} // namespace tolvane
