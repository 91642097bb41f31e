/*
 * Chooses the one language of a long recording and the language list of new settings. Raw codes go
 * through `SpokenLanguages`, which strips regions, repeats and "auto", before the first is taken.
 * `RecordingLanguageChoice` begins with the settings' language, follows them again at
 * `startMeeting` unless the user has picked, and starts afresh at `finishMeeting`.
 */
#include "TolvaneCore/Settings/RecordingLanguage.h"

#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

constexpr auto fallback = "en";

} // namespace

QString RecordingLanguage::code(const QStringList& codes)
{
    // The fallback covers an empty list and one that holds only "auto"; {"auto", "pt-BR"} gives
    // "pt".
    return SpokenLanguages(codes).codes().value(0, fallback);
}

std::optional<QString> RecordingLanguage::systemLanguage(const QStringList& preferred)
{
    for (const QString& language : preferred) {
        if (QString code = SpokenLanguages::base(language); SpokenLanguages::offered().contains(code))
            return code;
    }
    return std::nullopt;
}

QStringList RecordingLanguage::defaultCodes(const std::optional<QString>& systemLanguage)
{
    const QString code = Text::trimmedSpaces(systemLanguage.value_or(fallback).toLower());
    // English must not be listed twice, so "en" gives one entry and "de" gives {"de", "en"}. The
    // region is not stripped here: "pt-BR" is not an offered code and gives English alone.
    if (code == fallback || !SpokenLanguages::offered().contains(code))
        return {fallback};
    return {code, fallback};
}

QStringList RecordingLanguage::firstSavedCodes(bool usedBefore, const std::optional<QString>& appLanguage,
                                               const QStringList& preferred)
{
    return defaultCodes(usedBefore ? appLanguage : systemLanguage(preferred));
}

QStringList RecordingLanguage::options(const QStringList& codes, const QString& including)
{
    QStringList options = SpokenLanguages(codes).codes();
    if (!options.contains(including))
        options.append(including);
    return options;
}

RecordingLanguageChoice::RecordingLanguageChoice(const QStringList& settingsCodes)
    : m_code(RecordingLanguage::code(settingsCodes))
{}

void RecordingLanguageChoice::pick(const QString& code)
{
    // Choosing the language already shown does not count as a pick, so the next `startMeeting`
    // still follows the settings.
    if (code == m_code)
        return;
    m_code = code;
    m_picked = true;
}

void RecordingLanguageChoice::startMeeting(const QStringList& settingsCodes)
{
    if (!m_picked)
        m_code = RecordingLanguage::code(settingsCodes);
}

void RecordingLanguageChoice::finishMeeting(const QStringList& settingsCodes)
{
    *this = RecordingLanguageChoice(settingsCodes);
}

} // namespace tolvane
