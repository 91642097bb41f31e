/*
 * Loads, saves and upgrades the settings record. `fromJson` decodes the same JSON twice: once into
 * the settings, where an absent key takes its default, and once into `StoredForm`, which shows
 * that the key was absent. It then fills in missing shortcuts from the older hotkeys and applies
 * the upgrades for the stored version.
 */
#include "TolvaneCore/Settings/TolvaneSettings.h"

#include "TolvaneCore/Settings/RecordingLanguage.h"
#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Language/LanguageNames.h"

#include <QSettings>

namespace tolvane {
namespace {

/// The keys whose absence means something other than the default.
struct StoredForm {
    std::optional<Shortcut> dictationShortcut;
    std::optional<Shortcut> commandShortcut;
    // A file without a version counts as version 1 and gets every upgrade. The decoded settings
    // can't tell this, since their own default is the current version.
    qint64 version = 1;

    static void jsonFields(auto& self, auto& field)
    {
        field("dictationShortcut", self.dictationShortcut, Json::Rule::lenient);
        field("commandShortcut", self.commandShortcut, Json::Rule::lenient);
        field("settingsVersion", self.version, Json::Rule::lenient);
    }
};

/// Moves values that were only ever an older version's default on to today's.
void upgrade(TolvaneSettings& settings, qint64 version)
{
    // Only a value equal to the old default is moved, so a timeout of 2 s stays. Each step tests
    // the stored version by itself, so a version 1 file goes through them all.
    if (version < 2 && settings.sttConnectTimeout == 1s)
        settings.sttConnectTimeout = 1.5s;
    if (version < 3 && settings.handsFreeMaxSeconds == 360s)
        settings.handsFreeMaxSeconds = 900s;
    for (QString* model : {&settings.cleanupModel, &settings.commandModel}) {
        if (version < 4 && *model == "claude-haiku-4-5")
            *model = "claude-haiku-5-5";
    }
    // Once this is saved, the steps are not repeated, and a user who later sets 1 s again keeps
    // it.
    settings.settingsVersion = TolvaneSettings::currentVersion;
}

} // namespace

QString TolvaneSettings::fileURL()
{
    return TolvanePaths::file("settings.json");
}

TolvaneSettings TolvaneSettings::load()
{
    return JSONFile::load<TolvaneSettings>(fileURL()).value_or(TolvaneSettings());
}

bool TolvaneSettings::save() const
{
    return JSONFile::save(*this, fileURL());
}

bool TolvaneSettings::developerToolsUnlocked(const QSettings& defaults)
{
    return defaults.value("developerTools").toBool();
}

TolvaneSettings TolvaneSettings::fromJson(const QJsonValue& json)
{
    auto settings = Json::decodeFields<TolvaneSettings>(json);
    const auto stored = Json::decode<StoredForm>(json);
    // A file that has only the old hotkey keeps that key as its shortcut, instead of getting the
    // default one.
    settings.dictationShortcut = stored.dictationShortcut.value_or(Shortcut::modifier(settings.dictationHotkey));
    settings.commandShortcut = stored.commandShortcut.value_or(Shortcut::modifier(settings.commandHotkey));
    upgrade(settings, stored.version);
    return settings;
}

QStringList TolvaneSettings::defaultLanguageCodes()
{
    return RecordingLanguage::defaultCodes(RecordingLanguage::systemLanguage(preferredLanguages()));
}

} // namespace tolvane
