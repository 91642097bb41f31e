/*
 * Checks that settings load from old, damaged and newer files without losing what is still usable,
 * and that their stored form is stable. Most of these tests write JSON to the settings path and
 * compare what load makes of it. The rest covers what the settings steer: the dictation style for
 * an application or browser title, the phone's own style choice, and which shortcuts are allowed
 * and how they are shown.
 */
#include "TolvaneCore/Settings/TolvaneSettings.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/RomanianLocale.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QSettings>

namespace tolvane {
namespace {

// Replaces the settings file, so each call starts from exactly the given bytes.
TolvaneSettings loadFrom(const QByteArray& json)
{
    Files::write(TolvaneSettings::fileURL(), json);
    return TolvaneSettings::load();
}

TEST(TolvaneSettings, AnOldPartlyInvalidFileUpgradesKeyByKey)
{
    // A bad value costs only its own key: the unknown hotkey, the timeout given as text and the
    // threshold of 4.5 fall back to defaults, as does the price "free", while usdToRon beside it
    // is kept. With no settingsVersion the file counts as old, so its connect timeout, hands-free
    // limit and cleanup model come out as defaults although they are well formed.
    const auto loaded = loadFrom(R"({
        "dictationHotkey": "leftControl", "dictationShortcut": {"modifier": {"_0": "fn"}, "key": {}},
        "commandHotkey": "middleOption", "languageCodes": [], "microphoneUID": null, "unknown": 1,
        "llmTimeout": "3", "skipLLMWordThreshold": 4.5, "paused": null, "historyEnabled": false,
        "sttConnectTimeout": 1, "handsFreeMaxSeconds": 360,
        "cleanupModel": "claude-haiku-4-5", "commandModel": "claude-sonnet-5-5",
        "appStyles": {"bundleStyles": {"a": "standard"}, "browserBundleIDs": [], "browserTitleRules": []},
        "prices": {"usdToRon": 5, "groqPerHour": "free", "models": {"new": {"input": 1}}}
    })");

    TolvaneSettings expected;
    expected.dictationHotkey = HotkeyKey::leftControl;
    // The stored shortcut names both a modifier and a key and is not usable, so the shortcut is
    // derived from the older hotkey setting.
    expected.dictationShortcut = Shortcut::modifier(HotkeyKey::leftControl);
    // An empty list is a valid value and is not replaced by the default languages.
    expected.languageCodes.clear();
    expected.historyEnabled = false;
    expected.commandModel = "claude-sonnet-5-5";
    expected.prices.usdToRon = 5;
    EXPECT_EQ(Json::encode(loaded), Json::encode(expected));
}

TEST(TolvaneSettings, ValuesChosenAfterAnUpgradeStay)
{
    // The same two values that an unversioned file loses are kept here, because version 3 marks
    // them as chosen later.
    const auto third = loadFrom(R"({"settingsVersion": 3, "sttConnectTimeout": 1, "handsFreeMaxSeconds": 360})");
    EXPECT_EQ(third.sttConnectTimeout, 1s);
    EXPECT_EQ(third.handsFreeMaxSeconds, 360s);

    const auto future = loadFrom(R"({"settingsVersion": 9, "cleanupModel": "claude-haiku-4-5"})");
    EXPECT_EQ(future.cleanupModel, "claude-haiku-4-5");
    // A higher version than the known one is not kept: the loaded settings carry 4.
    EXPECT_EQ(future.settingsVersion, 4);
}

TEST(TolvaneSettings, StoredPricesJoinTheBuiltInOnes)
{
    const auto loaded = loadFrom(R"({"prices": {"models": {
        "claude-haiku-5-5": {"input": 1, "cacheWrite": 2, "cacheRead": 3, "output": 4},
        "new": {"input": 5, "cacheWrite": 6, "cacheRead": 7, "output": 8}}}})");

    // Two models are stored, so at least two of the four come from the built-in list. A model
    // needs all four prices; the incomplete one in the upgrade test is dropped.
    EXPECT_EQ(loaded.prices.models.size(), 4U);
    EXPECT_EQ(loaded.prices.models.at("claude-haiku-5-5"), (ModelPrice{1, 2, 3, 4}));
}

TEST(TolvaneSettings, ATruncatedFileGivesTheDefaultsAndSurvivesTheNextSave)
{
    // Cut off in the middle of a key. Even the complete "paused" before the cut is not taken,
    // since the text as a whole does not parse.
    const QByteArray truncated = R"({"paused": true, "languageCo)";
    const auto loaded = loadFrom(truncated);
    EXPECT_EQ(loaded, TolvaneSettings());

    ASSERT_TRUE(loaded.save());
    // The save moved the damaged bytes aside before writing the new file.
    EXPECT_EQ(Files::read(TolvaneSettings::fileURL() + ".unreadable"), truncated);
}

TEST(TolvaneSettings, TheStoredFormIsTheSameUnderARomanianLocale)
{
    TolvaneSettings settings;
    settings.commandShortcut = Shortcut::key(49, Shortcut::Modifier::control | Shortcut::Modifier::option, "Space");
    ASSERT_TRUE(settings.save());
    const QByteArray stored = Files::read(TolvaneSettings::fileURL());

    // Stays in force to the end of the test, so the load and second save run under it. Romanian
    // writes a decimal comma, which would change or break the file if numbers followed the locale.
    const RomanianLocale romanian;
    EXPECT_EQ(TolvaneSettings::load(), settings);
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(Files::read(TolvaneSettings::fileURL()), stored);

    const QJsonObject json = Json::parse(stored).toObject();
    // Adding or removing a stored setting changes this count, so it has to be updated along with
    // it.
    EXPECT_EQ(json.size(), 29);
    EXPECT_EQ(Json::serialize(json["dictationShortcut"]), R"({"modifier":{"_0":"rightOption"}})");
    // The modifiers are the control and option flags set above, combined into one number.
    EXPECT_EQ(Json::serialize(json["commandShortcut"]), R"({"key":{"code":49,"label":"Space","modifiers":786432}})");
}

TEST(AppStyleConfig, TheApplicationDecidesAndInABrowserTheTitle)
{
    using enum DictationStyle;
    // The application is matched with its exact case, so com.apple.terminal is not the terminal,
    // while titles ignore case. A title counts only in a browser: mousepad with "Gmail" stays
    // standard. A title with both Slack and Gmail in it comes out as email.
    const struct {
        std::optional<QString> bundleID;
        std::optional<QString> title;
        DictationStyle style;
    } cases[]{
        {{}, "Gmail", standard},
        {"com.apple.Terminal", "Gmail", code},
        {"com.apple.terminal", {}, standard},
        {"mousepad", "Gmail", standard},
        {"com.google.Chrome", {}, standard},
        {"com.google.Chrome", "WHATSAPP web", messaging},
        {"com.google.Chrome", "Slack invite - Gmail", email},
    };
    for (const auto& [bundleID, title, style] : cases)
        EXPECT_EQ(AppStyleConfig::defaults().resolve(bundleID, title), style) << title.value_or("");
}

TEST(DictationStyle, ThePhoneCyclesPastCode)
{
    EXPECT_EQ(nextOnPhone(DictationStyle::standard), DictationStyle::formal);
    // Email leads straight back to standard, so cycling does not arrive at code; a code style that
    // is already set also leads to standard.
    EXPECT_EQ(nextOnPhone(DictationStyle::email), DictationStyle::standard);
    EXPECT_EQ(nextOnPhone(DictationStyle::code), DictationStyle::standard);
}

TEST(DictationStyle, ThePhonesChoiceIsKeptByItsRawValue)
{
    QSettings store(scratchPath("defaults.ini"), QSettings::IniFormat);
    EXPECT_EQ(phoneChoice(store), DictationStyle::standard);
    // The stored text must match exactly: "Funny" with a capital is unknown and reads as standard,
    // just like a missing value.
    for (const auto& [stored, style] : {std::pair<QString, DictationStyle>{"funny", DictationStyle::funny},
                                        {"Funny", DictationStyle::standard},
                                        {"standard", DictationStyle::standard}}) {
        store.setValue("phoneDictationStyle", stored);
        EXPECT_EQ(phoneChoice(store), style) << stored;
    }
    savePhoneChoice(DictationStyle::email, store);
    // Writes the pending value out before the file is opened a second time.
    store.sync();
    const QSettings reread(store.fileName(), QSettings::IniFormat);
    EXPECT_EQ(reread.value("phoneDictationStyle"), "email");
    EXPECT_EQ(phoneChoice(reread), DictationStyle::email);
}

TEST(Shortcut, NeverTakesATypingKeyAndReadsAsThisDesktopsKeys)
{
    using Modifier = Shortcut::Modifier;
    // Shift alone still leaves key 0 typing a character, so it needs a modifier such as option.
    // Key 90 is F20, which types nothing, so shift is enough.
    EXPECT_FALSE(Shortcut::isAllowed(0, Modifier::shift));
    EXPECT_TRUE(Shortcut::isAllowed(0, Modifier::option));
    EXPECT_TRUE(Shortcut::isAllowed(90, Modifier::shift));

    // A function key is named by its code, whatever text came with it. Other text is put in
    // capitals, which can lengthen it, and a blank one falls back to the key's number.
    EXPECT_EQ(Shortcut::label(90, "x"), "F20");
    EXPECT_EQ(Shortcut::label(0, "ß"), "SS");
    EXPECT_EQ(Shortcut::label(50, " "), "key 50");

    EXPECT_EQ(Shortcut::key(49, Modifier::all, "Space").displayName(), "Ctrl+Alt+Shift+Super+Space");
    // The symbol shows the modifier when there is one, and otherwise the key's own label.
    EXPECT_EQ(Shortcut::key(121, Modifier::command, "PgDn").symbol(), "Super");
    EXPECT_EQ(Shortcut::key(111, 0, "F12").symbol(), "F12");
}

} // namespace
} // namespace tolvane
