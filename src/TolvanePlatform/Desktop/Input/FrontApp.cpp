#include "TolvanePlatform/Desktop/Input/FrontApp.h"

#include <QStringList>

#include <algorithm>

namespace tolvane {
namespace {

using enum FrontApp::Terminal;

struct KnownApplication {
    const char* bundleID;
    /// In lower case, with spaces between them.
    const char* windowClasses;
    FrontApp::Terminal terminal = none;
};

constexpr auto anyTerminal = "com.apple.Terminal";

constexpr KnownApplication knownApplications[]{
    {"com.tolvane.mac", "tolvane"},

    {"com.google.Chrome", "google-chrome google-chrome-beta google-chrome-unstable chromium chromium-browser "
                          "org.chromium.chromium"},
    {"org.mozilla.firefox", "firefox firefox-esr firefox_firefox firefox-aurora firefox-nightly librewolf waterfox "
                            "floorp zen"},
    {"com.apple.Safari", "epiphany org.gnome.epiphany falkon konqueror qutebrowser"},
    {"com.brave.Browser", "brave-browser brave"},
    {"com.microsoft.edgemac", "microsoft-edge microsoft-edge-beta microsoft-edge-dev"},
    {"com.operasoftware.Opera", "opera"},
    {"com.vivaldi.Vivaldi", "vivaldi vivaldi-stable"},

    {"com.apple.mail", "thunderbird thunderbird-esr thunderbird-default org.mozilla.thunderbird betterbird evolution "
                       "org.gnome.evolution geary org.gnome.geary kmail claws-mail mailspring"},

    {"com.tinyspeck.slackmacgap", "slack"},
    {"com.hnc.Discord", "discord"},
    {"com.tdesktop.Telegram", "telegramdesktop telegram-desktop org.telegram.desktop"},
    {"net.whatsapp.WhatsApp", "whatsapp whatsapp-for-linux zapzap"},
    {"com.microsoft.teams2", "teams-for-linux"},

    {"com.microsoft.VSCode", "code code-oss vscodium"},
    {"com.todesktop.230313mzl4w4u92", "cursor"},
    {"dev.zed.Zed", "dev.zed.zed"},
    {"com.anthropic.claudefordesktop", "claude"},
    {"com.figma.Desktop", "figma-linux"},
    {"notion.id", "notion"},
    {"com.spotify.client", "spotify"},

    {"com.microsoft.Word", "libreoffice-writer libreoffice soffice"},
    {"com.microsoft.Excel", "libreoffice-calc"},
    {"com.microsoft.Powerpoint", "libreoffice-impress"},

    {"com.mitchellh.ghostty", "ghostty com.mitchellh.ghostty", pastesClipboard},
    {"dev.warp.Warp-Stable", "dev.warp.warp", pastesClipboard},
    {anyTerminal, "xterm uxterm koi8rxterm urxvt rxvt mlterm eterm aterm", pastesPrimary},
    {anyTerminal,
     "konsole yakuake alacritty kitty tilix guake tilda sakura st st-256color kgx org.gnome.console "
     "ptyxis org.gnome.ptyxis blackbox com.raggesilver.blackbox contour rio hyper tabby termite termit",
     pastesClipboard},
};

/// There are too many terminals to list, and most say what they are.
bool soundsLikeTerminal(const QString& windowClass)
{
    return windowClass.contains(u"termin") || windowClass.endsWith(u"term");
}

/// "org.gnome.TextEditor" gives "TextEditor", and "firefox-esr" gives "Firefox Esr".
QString readableName(const QString& windowClass)
{
    const bool isReversedDomain = windowClass.count(u'.') >= 2;
    QStringList words =
        (isReversedDomain ? windowClass.section(u'.', -1) : windowClass).split(u'-', Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word[0].toUpper();
    return words.isEmpty() ? windowClass : words.join(u' ');
}

} // namespace

FrontApp FrontApp::ofWindowClass(const QString& windowClass)
{
    if (windowClass.isEmpty())
        return {};
    const QString key = windowClass.toLower();
    const auto* known = std::ranges::find_if(knownApplications, [&](const KnownApplication& application) {
        return QString(application.windowClasses).split(u' ').contains(key);
    });
    if (known != std::end(knownApplications))
        return {.bundleID = known->bundleID, .name = readableName(windowClass), .terminal = known->terminal};
    if (soundsLikeTerminal(key))
        return {.bundleID = anyTerminal, .name = readableName(windowClass), .terminal = pastesClipboard};
    return {.bundleID = windowClass, .name = readableName(windowClass)};
}

} // namespace tolvane
