#pragma once

#include "TolvanePlatform/Desktop/Input/KeyEvent.h"

#include <functional>
#include <vector>

namespace tolvane {

/// The keyboard of the whole desktop, whichever application has the focus. For any thread.
class Keyboard {
public:
    struct Combination {
        qint64 keyCode = 0;
        quint64 modifiers = 0;

        bool operator==(const Combination&) const = default;
    };

    /// The keys that mean something to us, and so should mean nothing to the application in front.
    struct Claim {
        /// These are kept from it.
        std::vector<Combination> combinations;
        /// These modifier keys still reach it, but do not open its menu when they are pressed alone.
        std::vector<qint64> loneModifiers;

        bool operator==(const Claim&) const = default;
    };

    enum class Chord { controlC, controlV, controlShiftV, shiftInsert };

    using Observer = std::function<void(const KeyEvent&)>;

    virtual ~Keyboard() = default;

    [[nodiscard]] virtual bool canObserve() const = 0;
    [[nodiscard]] virtual bool canPost() const = 0;

    /// Calls `observer` on another thread for each press and release, but not for repeats or for what we post.
    /// Returns false when that cannot be arranged.
    [[nodiscard]] virtual bool startObserving(Observer observer) = 0;
    virtual void stopObserving() = 0;

    /// Replaces the earlier claim. Returns false when a combination cannot be kept from applications, as when
    /// another program holds it. It is observed all the same.
    virtual bool claim(const Claim& claim) = 0;

    /// Presses exactly `chord` in the application in front, whatever modifiers the user is holding.
    virtual void post(Chord chord) = 0;
};

} // namespace tolvane
