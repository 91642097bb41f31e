#include "TolvanePlatform/Language/LanguageGuess.h"

#include <array>
#include <cstdio> // CLD2's header uses FILE without including this.
#include <utility>

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

namespace tolvane {
namespace {

QString codeOf(CLD2::Language language)
{
    switch (language) {
    case CLD2::CHINESE: return "zh-Hans";
    case CLD2::HEBREW: return "he";
    default: return CLD2::LanguageCode(language);
    }
}

/// The languages found in `text`, the one with the largest share first.
std::array<CLD2::Language, 3> detect(const QString& text, const QStringList& expected)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray hint = expected.join(u',').toUtf8();
    const CLD2::CLDHints hints{hint.constData(), nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};

    std::array languages{CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE};
    std::array<int, 3> shares{};
    std::array<double, 3> scores{};
    int textBytes = 0;
    int validBytes = 0;
    bool isReliable = false;
    // Without "best effort" there is no answer for a text as short as most dictations are.
    CLD2::ExtDetectLanguageSummaryCheckUTF8(utf8.constData(), static_cast<int>(utf8.size()), true, &hints,
                                            CLD2::kCLDFlagBestEffort, languages.data(), shares.data(), scores.data(),
                                            nullptr, &textBytes, &isReliable, &validBytes);
    return languages;
}

} // namespace

std::optional<QString> guessLanguage(const QString& text, const QStringList& candidates)
{
    for (const CLD2::Language language : detect(text, candidates)) {
        const QString code = codeOf(language);
        if (language != CLD2::UNKNOWN_LANGUAGE && (candidates.isEmpty() || candidates.contains(code)))
            return code;
    }
    return std::nullopt;
}

} // namespace tolvane
