#pragma once

#include "TolvaneCore/Settings/Shortcut.h"
#include "TolvanePlatform/Desktop/Input/KeyEvent.h"

namespace tolvane {

/// What one recording of a shortcut makes of the keys that arrive: a modifier key becomes the shortcut when it is
/// released alone, an ordinary key when it goes down with Ctrl, Alt or Super, or when it is a function key.
class ShortcutRecording {
public:
    enum class Outcome {
        goesOn,
        /// A key that is needed for typing: the recording goes on, with the hint.
        refused,
        /// Escape alone.
        cancelled,
        recorded,
    };

    struct Answer {
        Outcome outcome = Outcome::goesOn;
        /// Only for `recorded`.
        std::optional<Shortcut> shortcut;

        bool operator==(const Answer&) const = default;
    };

    /// `characters` is what the key types without modifiers.
    [[nodiscard]] Answer handle(const KeyEvent& event, const QString& characters = {});

    [[nodiscard]] static QString refusalHint();

private:
    [[nodiscard]] Answer modifierChanged(const KeyEvent& event);
    [[nodiscard]] static Answer keyDown(const KeyEvent& event, const QString& characters);

    /// Held alone so far, and the shortcut if it is released so.
    std::optional<HotkeyKey> m_pendingModifier;
};

} // namespace tolvane
