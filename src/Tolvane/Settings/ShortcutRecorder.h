#pragma once

#include "Tolvane/Settings/ShortcutRecording.h"

#include <QWidget>

namespace tolvane {

class AppState;
class Label;
class RecorderKey;

/// Shows a shortcut as a key, and records a new one after a click. While it records, every key press in the program
/// comes to it alone, and `AppState::shortcutRecording` tells the global hotkeys to stand aside. It stores nothing:
/// `recorded` gives the new shortcut, once for each recording that ends with one.
class ShortcutRecorder : public QWidget {
    Q_OBJECT

public:
    ShortcutRecorder(AppState& state, const Shortcut& shortcut);
    ~ShortcutRecorder() override;

    [[nodiscard]] const Shortcut& shortcut() const { return m_shortcut; }
    /// Shows another shortcut, without telling.
    void setShortcut(const Shortcut& shortcut);
    [[nodiscard]] bool isRecording() const { return m_recording.has_value(); }

Q_SIGNALS:
    void recorded(const Shortcut& shortcut);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void toggle();
    void start();
    void stop();
    void handle(const QKeyEvent& key);
    void showFace();

    AppState& m_state;
    Shortcut m_shortcut;
    std::optional<ShortcutRecording> m_recording;
    RecorderKey* m_key;
    Label* m_problem;
};

} // namespace tolvane
