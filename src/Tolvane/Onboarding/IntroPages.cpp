/*
 * Builds the first two onboarding pages, the welcome and the permissions, and the title that the
 * account page uses as well. The welcome's two sentences name the current shortcuts, so refresh()
 * writes them anew whenever the settings change. The permissions page is laid out once and leaves
 * what changes to its PermissionRows.
 */
#include "Tolvane/Onboarding/IntroPages.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Onboarding/PermissionRows.h"
#include "Tolvane/State/AppState.h"

namespace tolvane {
namespace {

constexpr int pageSpacing = 16;
/// Extra room between the wrapped lines of the welcome's sentences.
constexpr int bodyLineSpacing = 3;

/// A sentence around a shortcut's name, which stands out in bold.
QString withBoldName(const QString& sentence, const QString& name)
{
    // Splitting keeps the markup apart from the text, so each piece can be escaped by itself.
    // "Hold %1, talk" gives "Hold " and ", talk" with the bold name between them. A sentence
    // without the marker gives one piece, and value(1) is then empty, so the name simply ends up
    // last.
    const QStringList parts = sentence.split("%1");
    return QString("<p style=\"line-height:%1px; -qt-line-height-type:line-distance\">").arg(bodyLineSpacing) +
           parts.value(0).toHtmlEscaped() + "<b>" + name.toHtmlEscaped() + "</b>" + parts.value(1).toHtmlEscaped() +
           "</p>";
}

Label* bodyText(double size)
{
    auto* label = new Label({}, Fonts::system(size));
    // Set outright, so that Qt does not have to guess from the text whether it is markup.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

} // namespace

Label* pageTitle(const QString& text)
{
    QFont font = Fonts::system(30, QFont::DemiBold);
    // The negative spacing draws the large letters slightly closer together.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return new Label(text, font);
}

// The two labels start out empty and get their text from the refresh() at the end of the
// constructor.
WelcomePage::WelcomePage(AppState& state) : m_state(state), m_dictation(bodyText(15)), m_command(bodyText(15))
{
    auto* privacy = new Label(localized("Audio never touches the disk. History stays on this computer."),
                              Fonts::system(13), Tone::muted);
    setLayout(
        vstack({pageTitle(localized("Speak. It types")), m_dictation, m_command, privacy, Stretch{}}, pageSpacing));
    connect(&state, &AppState::settingsChanged, this, &WelcomePage::refresh);
    refresh();
}

void WelcomePage::refresh()
{
    const TolvaneSettings& settings = m_state.settings();
    m_dictation->setText(withBoldName(localized("Hold %1, talk in Romanian, English or both, let go. Clean text "
                                                "appears wherever your cursor is."),
                                      settings.dictationShortcut.displayName()));
    m_command->setText(withBoldName(localized("Double-tap the same key for hands-free. Hold %1 on selected text to "
                                              "rewrite it by voice."),
                                    settings.commandShortcut.displayName()));
}

PermissionsPage::PermissionsPage()
{
    auto* rows = new PermissionRows;
    auto* section = new InstrumentSection("a", localized("desktop permissions"), {rows});
    auto* after = new Label(localized("They tick themselves once this desktop offers them. If the shortcut still does "
                                      "nothing after Input Monitoring shows on, quit and reopen Tolvane."),
                            Fonts::system(12), Tone::muted);
    // The stretch at the end takes the spare height and keeps the content at the top.
    setLayout(
        vstack({pageTitle(localized("Three permissions. Then done")),
                new Label(localized("Tolvane listens only while you hold the key"), Fonts::system(15), Tone::muted),
                section, after, Stretch{}},
               pageSpacing));
}

} // namespace tolvane
