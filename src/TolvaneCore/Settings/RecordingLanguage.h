#pragma once

#include <QStringList>

#include <optional>

namespace tolvane {

/// A long recording is transcribed in one language. These pick it, and the languages of new settings.
namespace RecordingLanguage {

/// The first real language among the settings' codes, else English.
[[nodiscard]] QString code(const QStringList& codes);

/// The first of the user's preferred languages that we offer.
[[nodiscard]] std::optional<QString> systemLanguage(const QStringList& preferred);

/// The system language, if we offer it, and then English.
[[nodiscard]] QStringList defaultCodes(const std::optional<QString>& systemLanguage);

/// The codes to store the first time settings are written.
[[nodiscard]] QStringList firstSavedCodes(bool usedBefore, const std::optional<QString>& appLanguage,
                                          const QStringList& preferred);

/// A picker's entries: the settings' languages, then `including` if it is not among them.
[[nodiscard]] QStringList options(const QStringList& codes, const QString& including);

} // namespace RecordingLanguage

/// The language of one meeting. It follows the settings until the user picks another, for that meeting only.
class RecordingLanguageChoice {
public:
    explicit RecordingLanguageChoice(const QStringList& settingsCodes);

    [[nodiscard]] const QString& code() const { return m_code; }

    void pick(const QString& code);
    void startMeeting(const QStringList& settingsCodes);
    void finishMeeting(const QStringList& settingsCodes);

    bool operator==(const RecordingLanguageChoice&) const = default;

private:
    QString m_code;
    bool m_picked = false;
};

} // namespace tolvane
