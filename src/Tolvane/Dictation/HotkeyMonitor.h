#pragma once

#include "TolvaneCore/Settings/Shortcut.h"
#include "TolvanePlatform/Base/Timer.h"
#include "TolvanePlatform/Desktop/Input/Keyboard.h"

#include <QObject>

#include <memory>
#include <vector>

namespace tolvane {

/// Watches the whole desktop's keyboard for the shortcuts, and keeps their keys from the application in front where
/// it can. Lives on the main thread.
class HotkeyMonitor {
public:
    struct Event {
        enum class Kind {
            down,
            up,
            /// Another key was pressed while a shortcut is held.
            otherKey,
        };

        Kind kind = Kind::otherKey;
        /// Absent for `otherKey`.
        std::optional<Shortcut> shortcut;
        /// The uptime at which the key moved. Measure holds by this: the main thread may hear of it late.
        Seconds time = 0s;

        bool operator==(const Event&) const = default;
    };

    explicit HotkeyMonitor(std::shared_ptr<Keyboard> keyboard, Clock& clock = Clock::system());
    ~HotkeyMonitor();

    /// Keeps trying until the keyboard can be watched.
    void start();
    void stop();

    /// The first that matches a key wins. Each call tries again for keys that another program held.
    void setShortcuts(std::vector<Shortcut> shortcuts);
    /// While suspended, nothing is reported and every key reaches the applications.
    void setSuspended(bool isSuspended);

    [[nodiscard]] bool isInstalled() const { return m_tap != nullptr; }
    /// False when it can only listen, so that a shortcut's key is typed as well.
    [[nodiscard]] bool isActiveTap() const { return m_isActiveTap; }

    std::function<void(const Event&)> onEvent;

private:
    [[nodiscard]] bool install();
    void claimKeys();
    void handle(const KeyEvent& key);
    void handleModifier(const KeyEvent& key);
    void handleKey(const KeyEvent& key);
    [[nodiscard]] bool isPressed(const Shortcut& shortcut) const;
    void setPressed(Shortcut shortcut, bool isDown, Seconds time);
    void report(const Event& event) const;

    const std::shared_ptr<Keyboard> m_keyboard;
    Clock& m_clock;
    Timer m_retry;
    std::vector<Shortcut> m_shortcuts{Shortcut::modifier(HotkeyKey::rightOption),
                                      Shortcut::modifier(HotkeyKey::rightCommand)};
    std::vector<Shortcut> m_pressed;
    /// Receives the keyboard's events, so that those still on their way end with it.
    std::unique_ptr<QObject> m_tap;
    bool m_isActiveTap = false;
    bool m_isSuspended = false;
    Seconds m_resumedAt = 0s;
};

} // namespace tolvane
