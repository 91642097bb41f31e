#pragma once

#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Desktop/Input/Pasteboard.h"

#include <functional>
#include <memory>
#include <thread>

namespace tolvane {

/// Borrows a pasteboard from the user and puts their contents back, unless somebody else has written to it since.
/// For one thread at a time. Destroying it gives back at once.
class PasteboardLoan {
public:
    PasteboardLoan(std::shared_ptr<Pasteboard> pasteboard, Clock& clock);
    ~PasteboardLoan();

    /// Saves the user's contents. While an earlier loan still runs, those are the ones that it saved.
    void begin();
    /// Takes what the pasteboard holds now for ours, and so for ours to replace.
    void adoptContents();

    void giveBack();
    /// Returns at once. Gives back when `delay` has passed and `awaitReader` has returned.
    void giveBackAfter(Seconds delay, std::function<void()> awaitReader);
    /// Leaves the pasteboard as it is.
    void abandon();

private:
    void restore();

    const std::shared_ptr<Pasteboard> m_pasteboard;
    Clock& m_clock;
    std::optional<PasteboardSnapshot> m_saved;
    std::optional<quint64> m_ourChange;
    /// Has the fields above to itself while it runs, so every operation ends it first.
    std::jthread m_delayedReturn;
};

} // namespace tolvane
