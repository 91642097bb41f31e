/*
 * Builds the tray menu from the current state and wires its items to the windows, the dictation
 * controller and the clipboard. The content is discarded and rebuilt by `refill`, at construction
 * and again before each opening, so labels are snapshots of that moment. Items that act go through
 * `addItem`, and the disabled lines about the last dictation go through `addRemark`, which escapes
 * their text.
 */
#include "Tolvane/Shell/StatusMenu.h"

#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Dictation/DictationController.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Shell/MenuStatusDisplay.h"
#include "Tolvane/Shell/QuitFlow.h"
#include "Tolvane/Shell/Windows.h"
#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QWidgetAction>

namespace tolvane {
namespace {

// Cuts at 48 and then adds the ellipsis, so a long text ends up at 49, while one of exactly 48 is
// left whole.
QString shortened(const QString& text)
{
    constexpr qsizetype longest = 48;
    return Text::count(text) > longest ? Text::prefix(text, longest) + u'…' : text;
}

/// In a menu an ampersand marks a mnemonic, and a tab begins the shortcut's column.
QString literal(const QString& text)
{
    // `simplified` turns tabs and line breaks into single spaces. "R&D" becomes "R&&D", which the
    // menu shows as "R&D".
    return text.simplified().replace(u'&', "&&");
}

} // namespace

StatusMenu::StatusMenu(AppState& state, DictationController& controller, Windows& windows,
                       std::shared_ptr<Pasteboard> clipboard)
    : m_state(state), m_controller(controller), m_windows(windows), m_clipboard(std::move(clipboard))
{
    setAccessibleName("Tolvane");
    connect(this, &QMenu::aboutToShow, this, &StatusMenu::refill);
    // Some trays never open a menu that is empty.
    refill();
}

void StatusMenu::refill()
{
    // Deletes the old actions, which this menu owns; without it each opening would append another
    // set.
    clear();
    addHeader();
    addSetupItems();
    addLastDictation();
    addSeparator();
    addCommands();
    addSeparator();
    addNumbered(7, localized("Quit Tolvane"), Qt::CTRL | Qt::Key_Q, &QuitFlow::ask);
}

void StatusMenu::addHeader()
{
    const auto display = MenuStatusDisplay::of(m_state.status(), m_state.isCommandMode(), m_state.history->entries(),
                                               m_state.clock.now());
    // Carries the display twice: as a widget for menus that Qt draws, and as text for trays that
    // can show only that.
    auto* header = new QWidgetAction(this);
    header->setDefaultWidget(display.makeView());
    header->setText(display.text());
    header->setEnabled(false);
    addAction(header);
}

void StatusMenu::addSetupItems()
{
    if (!m_controller.hotkeys().isInstalled())
        addItem(localized("Hotkey inactive: Input Monitoring is missing…"), [this] {
            m_state.needKeys();
            m_windows.showMissingPermissions();
        });
    if (m_state.needsAccountSetup())
        addItem(localized("Sign in…"), [this] { m_windows.showSettings(SettingsSection::account); });
}

void StatusMenu::addLastDictation()
{
    const auto entries = m_state.history->entries();
    if (entries.empty())
        return;
    const HistoryEntry& last = entries.front();
    addSeparator();
    addRemark(localized("last") + " / " + last.appName.value_or("?").toLower())->setFont(Fonts::monospaced(10));
    addRemark(shortened(last.cleaned));
    // The text is captured by value, so the item keeps to the dictation shown above it even if a
    // newer one arrives while the menu is open.
    addItem(localized("Insert again"),
            [this, text = last.cleaned] { m_controller.reinsert(text, DiagnosticsScreen::menu); });
    addItem(localized("Copy"), [this, text = last.cleaned] { copy(text); });
}

void StatusMenu::addCommands()
{
    addNumbered(1, localized("Dashboard"), Qt::CTRL | Qt::Key_D,
                [this] { m_windows.showDashboard(DashboardSection::home); });
    addNumbered(2, localized("History"), Qt::CTRL | Qt::Key_H,
                [this] { m_windows.showDashboard(DashboardSection::dictations); });
    addNumbered(3, localized("Settings"), Qt::CTRL | Qt::Key_Comma,
                [this] { m_windows.showSettings(SettingsSection::general); });
    // The phase is read for the label only; the click itself calls a toggle.
    const bool isRecording = m_windows.meetings().phase() == MeetingRecorder::Phase::recording;
    addNumbered(4, localized(isRecording ? "Stop meeting notes" : "Meeting notes…"), Qt::CTRL | Qt::Key_M,
                [this] { m_windows.toggleMeeting(DiagnosticsScreen::menu); });
    addNumbered(5, localized(m_state.settings().paused ? "Resume" : "Pause"), {}, [this] { togglePause(); });
    addNumbered(6, localized("Check for Updates…"), {}, [this] {
        // Looked up at the click, not when the item is made, because the constructor fills the
        // menu before `setUpdateCheck` can be called. Until a check is set, the item does nothing.
        if (m_checkForUpdates)
            m_checkForUpdates();
    });
}

QAction* StatusMenu::addItem(const QString& title, std::function<void()> action)
{
    return addAction(title, this, std::move(action));
}

void StatusMenu::addNumbered(int number, const QString& title, const QKeySequence& key, std::function<void()> action)
{
    addItem(Numbers::padded(number, 2) + "  " + title, std::move(action))->setShortcut(key);
}

QAction* StatusMenu::addRemark(const QString& text)
{
    QAction* remark = addAction(literal(text));
    remark->setEnabled(false);
    return remark;
}

void StatusMenu::copy(const QString& text)
{
    // Holds its own copies of the text and of the clipboard pointer and touches nothing of the
    // menu, so the write does not depend on the menu still being there.
    const auto write = [clipboard = m_clipboard, text](const std::stop_token&) {
        return clipboard->write(PasteboardSnapshot::ofText(text));
    };
    runInBackground(this, write, [](Result<bool> written) {
        // A write can fail in two ways, with an error or with a plain false; both are only logged.
        if (written.error())
            Log::app.error("The last dictation could not be put on the clipboard: %1", describe(written.error()));
        else if (!written.take())
            Log::app.error("The last dictation could not be put on the clipboard");
    });
}

void StatusMenu::togglePause()
{
    // Negates the stored value at the click, whatever the label said when the menu was filled.
    m_state.editSettings([](TolvaneSettings& settings) { settings.paused = !settings.paused; });
}

} // namespace tolvane
