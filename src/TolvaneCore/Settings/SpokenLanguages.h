#pragma once

#include <QLocale>
#include <QStringList>

namespace tolvane {

/// The languages a user speaks, and what follows from them for recognition and cleanup.
class SpokenLanguages {
public:
    enum class Profile {
        home,  ///< Only Romanian and English, or nothing chosen.
        mixed, ///< Romanian with some language other than English.
        other, ///< No Romanian, and some language other than English.
    };

    /// The languages whose text shows while the user speaks.
    [[nodiscard]] static const QStringList& live();
    /// The languages that are transcribed only after the take.
    [[nodiscard]] static const QStringList& finalOnly();
    [[nodiscard]] static const QStringList& offered();

    [[nodiscard]] static SpokenLanguages home() { return {}; }

    /// A code without its region or script: "pt-BR" gives "pt".
    [[nodiscard]] static QString base(const QString& code);

    /// The language's name with a capital, or the code itself when `locale` has none.
    [[nodiscard]] static QString name(const QString& code, const QLocale& locale = QLocale());

    SpokenLanguages() = default;
    explicit SpokenLanguages(QStringList codes);

    /// The base codes in the user's order, without repeats and without "auto".
    [[nodiscard]] const QStringList& codes() const { return m_codes; }
    [[nodiscard]] Profile profile() const;

    [[nodiscard]] bool hasLiveText() const;
    [[nodiscard]] QStringList liveStreamCodes() const;

    [[nodiscard]] bool keepsCedillas() const { return m_codes.contains(u"tr"); }
    [[nodiscard]] bool keepsLongDashes() const { return m_codes.contains(u"ru") || m_codes.contains(u"uk"); }
    [[nodiscard]] bool keepsSpaceBeforePunctuation() const { return m_codes.contains(u"fr"); }

    /// A regular expression for one filler word, with the comma or full stop after it.
    [[nodiscard]] QString fillerPattern() const;

    /// The chosen languages' names as `locale` writes them, joined with commas.
    [[nodiscard]] QString names(const QLocale& locale, const QStringList& excluding = {}) const;

    bool operator==(const SpokenLanguages&) const = default;

private:
    QStringList m_raw;
    QStringList m_codes;
};

} // namespace tolvane
