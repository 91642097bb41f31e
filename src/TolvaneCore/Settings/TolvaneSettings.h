#pragma once

#include "TolvaneCore/Settings/AppStyleConfig.h"
#include "TolvaneCore/Settings/Prices.h"
#include "TolvaneCore/Settings/Shortcut.h"
#include "TolvaneCore/Storage/Json.h"

class QSettings;

namespace tolvane {

/// Everything the user can set. The application state owns the live copy and is the only one to save it.
/// A bad value in the file costs only its own key.
struct TolvaneSettings {
    static constexpr qint64 currentVersion = 4;

    /// Older files have only these two; they stand in for a missing shortcut.
    HotkeyKey dictationHotkey = HotkeyKey::rightOption;
    HotkeyKey commandHotkey = HotkeyKey::rightCommand;
    Shortcut dictationShortcut = Shortcut::modifier(HotkeyKey::rightOption);
    Shortcut commandShortcut = Shortcut::modifier(HotkeyKey::rightCommand);
    /// Absent for the system's default input.
    std::optional<QString> microphoneUID;
    QStringList languageCodes = defaultLanguageCodes();
    /// The live provider: "assemblyai" or "groq".
    QString primaryProvider = "assemblyai";
    /// With "hybrid" a batch pass writes the final text; with "streaming" the live provider does.
    QString transcriptionMode = "hybrid";
    QString cleanupModel = "claude-haiku-5-5";
    QString commandModel = "claude-haiku-5-5";
    /// A take of at most this many words is cleaned by local rules alone.
    qint64 skipLLMWordThreshold = 4;
    Seconds llmTimeout = 2.5s;
    Seconds commandTimeout = 8s;
    Seconds sttFinalTimeout = 1.5s;
    Seconds sttConnectTimeout = 1.5s;
    Seconds handsFreeMaxSeconds = 900s;
    Seconds doubleTapWindow = 0.35s;
    bool launchAtLogin = false;
    bool paused = false;
    bool historyEnabled = true;
    bool learnFromCorrections = true;
    /// Whether services are called with the user's keys rather than through the account.
    bool useOwnKeys = false;
    bool accountModeChosen = false;
    /// The account service's address; empty for the built-in one.
    QString proxyURL;
    bool developerMode = false;
    bool sendErrorReports = true;
    bool onboardingCompleted = false;
    AppStyleConfig appStyles = AppStyleConfig::defaults();
    Prices prices;
    qint64 settingsVersion = currentVersion;

    [[nodiscard]] static QString fileURL();

    /// The stored record, upgraded; the defaults when there is none or it cannot be read.
    [[nodiscard]] static TolvaneSettings load();
    bool save() const;

    [[nodiscard]] static bool developerToolsUnlocked(const QSettings& defaults);
    void applyDeveloperLock(bool unlocked) { developerMode = developerMode && unlocked; }
    /// Settles the account mode: once the user has picked one, or the first run has chosen from the keyring, no
    /// later choice from the keyring is made.
    void chooseAccountMode(bool ownKeys)
    {
        useOwnKeys = ownKeys;
        accountModeChosen = true;
    }

    bool operator==(const TolvaneSettings&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        using enum Json::Rule;
        field("dictationHotkey", self.dictationHotkey, lenient);
        field("commandHotkey", self.commandHotkey, lenient);
        field("dictationShortcut", self.dictationShortcut, lenient);
        field("commandShortcut", self.commandShortcut, lenient);
        field("microphoneUID", self.microphoneUID, lenient);
        field("languageCodes", self.languageCodes, lenient);
        field("primaryProvider", self.primaryProvider, lenient);
        field("transcriptionMode", self.transcriptionMode, lenient);
        field("cleanupModel", self.cleanupModel, lenient);
        field("commandModel", self.commandModel, lenient);
        field("skipLLMWordThreshold", self.skipLLMWordThreshold, lenient);
        field("llmTimeout", self.llmTimeout, lenient);
        field("commandTimeout", self.commandTimeout, lenient);
        field("sttFinalTimeout", self.sttFinalTimeout, lenient);
        field("sttConnectTimeout", self.sttConnectTimeout, lenient);
        field("handsFreeMaxSeconds", self.handsFreeMaxSeconds, lenient);
        field("doubleTapWindow", self.doubleTapWindow, lenient);
        field("launchAtLogin", self.launchAtLogin, lenient);
        field("paused", self.paused, lenient);
        field("historyEnabled", self.historyEnabled, lenient);
        field("learnFromCorrections", self.learnFromCorrections, lenient);
        field("useOwnKeys", self.useOwnKeys, lenient);
        field("accountModeChosen", self.accountModeChosen, lenient);
        field("proxyURL", self.proxyURL, lenient);
        field("developerMode", self.developerMode, lenient);
        field("sendErrorReports", self.sendErrorReports, lenient);
        field("onboardingCompleted", self.onboardingCompleted, lenient);
        field("appStyles", self.appStyles, lenient);
        field("prices", self.prices, lenient);
        field("settingsVersion", self.settingsVersion, lenient);
    }

    [[nodiscard]] static TolvaneSettings fromJson(const QJsonValue& json);

private:
    static QStringList defaultLanguageCodes();
};

} // namespace tolvane
