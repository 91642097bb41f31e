#pragma once

#include <QMenu>

#include <functional>
#include <memory>

namespace tolvane {

class AppState;
class DictationController;
class Pasteboard;
class Windows;

/// The tray icon's menu, filled anew each time it opens.
class StatusMenu : public QMenu {
public:
    StatusMenu(AppState& state, DictationController& controller, Windows& windows,
               std::shared_ptr<Pasteboard> clipboard);

    /// What "Check for Updates…" does.
    void setUpdateCheck(std::function<void()> check) { m_checkForUpdates = std::move(check); }

private:
    void refill();
    void addHeader();
    /// What is missing before dictation can work.
    void addSetupItems();
    void addLastDictation();
    void addCommands();

    QAction* addItem(const QString& title, std::function<void()> action);
    void addNumbered(int number, const QString& title, const QKeySequence& key, std::function<void()> action);
    QAction* addRemark(const QString& text);

    void copy(const QString& text);
    void togglePause();

    AppState& m_state;
    DictationController& m_controller;
    Windows& m_windows;
    const std::shared_ptr<Pasteboard> m_clipboard;
    std::function<void()> m_checkForUpdates;
};

} // namespace tolvane
