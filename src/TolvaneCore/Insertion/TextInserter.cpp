#include "TolvaneCore/Insertion/TextInserter.h"

#include <QSet>

namespace tolvane {
namespace {

using Edit = AccessibleElement::Edit;
using Role = AccessibleElement::Role;
using Terminal = FrontApp::Terminal;

/// These take text through accessibility badly or not at all, even when they say they do.
bool isPasteOnly(const QString& bundleID)
{
    static const QSet<QString> pasteOnlyBundleIDs{
        "com.google.Chrome",
        "com.apple.Safari",
        "company.thebrowser.Browser",
        "org.mozilla.firefox",
        "com.brave.Browser",
        "com.microsoft.edgemac",
        "com.microsoft.VSCode",
        "com.todesktop.230313mzl4w4u92",
        "com.tinyspeck.slackmacgap",
        "com.hnc.Discord",
        "net.whatsapp.WhatsApp",
        "desktop.WhatsApp",
        "com.anthropic.claudefordesktop",
        "com.figma.Desktop",
        "notion.id",
        "com.spotify.client",
        "com.apple.Terminal",
        "com.googlecode.iterm2",
        "com.mitchellh.ghostty",
        "dev.warp.Warp-Stable",
        "com.microsoft.Word",
        "com.microsoft.Excel",
        "com.microsoft.Powerpoint",
        "com.microsoft.teams2",
    };
    return pasteOnlyBundleIDs.contains(bundleID);
}

Edit insertWithAccessibility(const QString& text, AccessibleElement& element)
{
    const auto before = element.value();
    const bool changesNothing = element.selectedText() == text;
    const Edit edit = element.replaceSelection(text);
    const bool wasIgnored = edit == Edit::accepted && before && !changesNothing && element.value() == before;
    return wasIgnored ? Edit::refused : edit;
}

Keyboard::Chord pasteChord(Terminal terminal)
{
    switch (terminal) {
    case Terminal::none: break;
    case Terminal::pastesClipboard: return Keyboard::Chord::controlShiftV;
    case Terminal::pastesPrimary: return Keyboard::Chord::shiftInsert;
    }
    return Keyboard::Chord::controlV;
}

bool lend(const QString& text, Pasteboard& pasteboard, PasteboardLoan& loan)
{
    loan.begin();
    if (!pasteboard.write(PasteboardSnapshot::ofTransientText(text)))
        return false;
    loan.adoptContents();
    return true;
}

} // namespace

/// Where the keyboard is. Either half may be unknown.
struct TextInserter::Target {
    std::optional<FrontApp> app;
    std::shared_ptr<AccessibleElement> element;

    [[nodiscard]] bool hasRole(Role role) const { return element && element->role() == role; }
    [[nodiscard]] bool takesDirectEdits() const
    {
        return element && app && app->bundleID && !isPasteOnly(*app->bundleID);
    }
    [[nodiscard]] bool isFrozen(Workspace& workspace) const { return app && !workspace.responds(*app); }

    [[nodiscard]] Terminal terminal() const
    {
        if (app && app->terminal != Terminal::none)
            return app->terminal;
        return hasRole(Role::terminal) ? Terminal::pastesClipboard : Terminal::none;
    }

    [[nodiscard]] InsertionResult typedBy(InsertionMethod method) const
    {
        return {.method = method,
                .field = element && element->value() ? std::optional(WatchedField{element}) : std::nullopt};
    }
};

TextInserter::TextInserter(DesktopAccess desktop, Clock& clock)
    : m_desktop(std::move(desktop)), m_clock(clock), m_clipboardLoan(m_desktop.clipboard, clock),
      m_primaryLoan(m_desktop.primarySelection, clock)
{}

InsertionResult TextInserter::insert(const QString& text, const std::optional<FrontApp>& app)
{
    if (text.isEmpty())
        return {.reason = InsertionReason::empty};

    const std::scoped_lock lock(m_turn);
    const Target target = findTarget(app);
    if (target.hasRole(Role::password))
        return leaveOnClipboard(text, InsertionReason::secureInput);
    if (!isAccessibilityTrusted())
        return leaveOnClipboard(text, InsertionReason::noAccessibility);
    // It would get to our paste when it wakes, and find the user's own clipboard back in place.
    if (target.isFrozen(*m_desktop.workspace))
        return leaveOnClipboard(text, InsertionReason::pasteFailed);

    const Edit edit = target.takesDirectEdits() ? insertWithAccessibility(text, *target.element) : Edit::refused;
    if (edit == Edit::accepted)
        return target.typedBy(InsertionMethod::accessibility);
    // An unanswered edit may still be made, and a paste would then double the text.
    if (edit == Edit::refused && paste(text, target))
        return target.typedBy(InsertionMethod::paste);
    return leaveOnClipboard(text, InsertionReason::pasteFailed);
}

std::optional<QString> TextInserter::selectedText(const std::stop_token& stop)
{
    const std::scoped_lock lock(m_turn);
    const auto text = readSelection(stop);
    return text && !text->isEmpty() ? text : std::nullopt;
}

TextInserter::Target TextInserter::findTarget(const std::optional<FrontApp>& app) const
{
    const auto front = app && app->bundleID ? app : m_desktop.workspace->frontApp();
    return {front, m_desktop.accessibility->focusedElement(front)};
}

InsertionResult TextInserter::leaveOnClipboard(const QString& text, InsertionReason reason)
{
    m_clipboardLoan.abandon();
    const bool isSecret = reason == InsertionReason::secureInput;
    m_desktop.clipboard->write(isSecret ? PasteboardSnapshot::ofTransientText(text) : PasteboardSnapshot::ofText(text));
    return {.reason = reason};
}

bool TextInserter::paste(const QString& text, const Target& target)
{
    // Such a terminal can be set to read the clipboard instead, so it gets the text on both.
    const bool needsPrimary = target.terminal() == Terminal::pastesPrimary;
    if (!lend(text, *m_desktop.clipboard, m_clipboardLoan) ||
        (needsPrimary && !lend(text, *m_desktop.primarySelection, m_primaryLoan)))
        return false;

    m_desktop.keyboard->post(pasteChord(target.terminal()));

    // The application fetches the text from us when it gets to the keys, which a busy one does late.
    const auto awaitApplication = [workspace = m_desktop.workspace, app = target.app.value_or(FrontApp{})] {
        std::ignore = workspace->responds(app);
    };
    m_clipboardLoan.giveBackAfter(restoreDelay, awaitApplication);
    if (needsPrimary)
        m_primaryLoan.giveBackAfter(restoreDelay, awaitApplication);
    return true;
}

std::optional<QString> TextInserter::readSelection(const std::stop_token& stop)
{
    const Target target = findTarget(std::nullopt);
    if (target.hasRole(Role::password) || target.isFrozen(*m_desktop.workspace))
        return std::nullopt;
    if (auto text = target.element ? target.element->selectedText() : std::nullopt; text && !text->isEmpty())
        return text;
    if (!isAccessibilityTrusted() || stop.stop_requested())
        return std::nullopt;
    if (target.terminal() == Terminal::none)
        return copySelection();

    // Ctrl+C would interrupt whatever runs in a terminal.
    Pasteboard& primary = *m_desktop.primarySelection;
    return target.app && primary.isHeldBy(*target.app) ? primary.text() : std::nullopt;
}

std::optional<QString> TextInserter::copySelection()
{
    constexpr Seconds pollInterval = 25ms;
    constexpr int mostPolls = 20;

    Pasteboard& clipboard = *m_desktop.clipboard;
    m_clipboardLoan.begin();
    const quint64 count = clipboard.changeCount();
    m_desktop.keyboard->post(Keyboard::Chord::controlC);

    std::optional<QString> copied;
    for (int poll = 0; poll < mostPolls; ++poll) {
        m_clock.sleep(pollInterval, {});
        if (clipboard.changeCount() != count) {
            copied = clipboard.text();
            m_clipboardLoan.adoptContents();
            break;
        }
    }
    m_clipboardLoan.giveBack();
    return copied;
}

} // namespace tolvane
