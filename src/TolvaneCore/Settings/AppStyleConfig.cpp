/*
 * Picks the dictation style for an application from three tables: fixed styles by application
 * identifier, the identifiers of browsers, and keywords for page titles. `defaults` holds the
 * built-in tables, and `resolve` reads those of the object it is called on. The default browsers
 * have no fixed style, since one would end the lookup before the title is read.
 */
#include "TolvaneCore/Settings/AppStyleConfig.h"

#include "TolvaneCore/Text/Unicode.h"

namespace tolvane {

const AppStyleConfig& AppStyleConfig::defaults()
{
    using enum DictationStyle;
    // Built on the first call and shared from then on. Callers get a constant reference, so a
    // changed configuration has to start from a copy.
    static const AppStyleConfig config{
        .bundleStyles =
            {
                {"com.tinyspeck.slackmacgap", messaging},
                {"net.whatsapp.WhatsApp", messaging},
                {"desktop.WhatsApp", messaging},
                {"com.apple.MobileSMS", messaging},
                {"ru.keepcoder.Telegram", messaging},
                {"com.tdesktop.Telegram", messaging},
                {"com.hnc.Discord", messaging},
                {"com.facebook.archon", messaging},
                {"com.apple.mail", email},
                {"com.microsoft.Outlook", email},
                {"com.readdle.smartemail-Mac", email},
                {"com.readdle.SparkDesktop", email},
                {"com.superhuman.electron", email},
                {"com.apple.Terminal", code},
                {"com.googlecode.iterm2", code},
                {"com.mitchellh.ghostty", code},
                {"com.microsoft.VSCode", code},
                {"com.todesktop.230313mzl4w4u92", code},
                {"com.apple.dt.Xcode", code},
                {"com.anthropic.claudefordesktop", code},
                {"dev.warp.Warp-Stable", code},
                {"dev.zed.Zed", code},
            },
        .browserBundleIDs = {"com.google.Chrome", "com.apple.Safari", "company.thebrowser.Browser",
                             "org.mozilla.firefox", "com.brave.Browser", "com.microsoft.edgemac",
                             "com.operasoftware.Opera", "com.vivaldi.Vivaldi"},
        .browserTitleRules =
            {
                {"Gmail", email},
                {"Outlook", email},
                {"Instagram", messaging},
                {"WhatsApp", messaging},
                {"Slack", messaging},
                {"Messenger", messaging},
                {"Discord", messaging},
                {"Telegram", messaging},
            },
    };
    return config;
}

DictationStyle AppStyleConfig::resolve(const std::optional<QString>& bundleID,
                                       const std::optional<QString>& windowTitle) const
{
    if (!bundleID)
        return DictationStyle::standard;
    // The identifier must match exactly, letter case included, unlike the title keywords below.
    if (const auto fixed = bundleStyles.find(*bundleID); fixed != bundleStyles.end())
        return fixed->second;
    // Titles count only for the listed browsers: a text editor with "Gmail" in its window title
    // stays at standard.
    if (!windowTitle || !browserBundleIDs.contains(*bundleID))
        return DictationStyle::standard;
    // The first hit wins, so the order of the rules matters: with the defaults, "Slack invite -
    // Outlook" meets the Outlook rule before the Slack one and gives email.
    for (const TitleRule& rule : browserTitleRules) {
        if (Text::containsIgnoringCase(*windowTitle, rule.keyword))
            return rule.style;
    }
    return DictationStyle::standard;
}

} // namespace tolvane
