#pragma once

#include "TolvaneCore/Insertion/InsertionResult.h"
#include "TolvaneCore/Insertion/PasteboardLoan.h"
#include "TolvanePlatform/Desktop/Input/DesktopAccess.h"

#include <mutex>

namespace tolvane {

/// Gets text to where the user is typing: straight into the focused control, else by a paste after which their
/// clipboard is put back, else onto the clipboard. It never types into a password field, and never throws.
///
/// `insert` and `selectedText` wait for other applications, within limits, so they are not for the main thread.
/// Calls from several threads take turns.
class TextInserter {
public:
    /// From a paste until the clipboard is put back.
    static constexpr Seconds restoreDelay = 0.3s;

    explicit TextInserter(DesktopAccess desktop, Clock& clock = Clock::system());

    /// `app` is the front application as the caller just saw it.
    [[nodiscard]] InsertionResult insert(const QString& text, const std::optional<FrontApp>& app);

    /// What is selected in the front application; never empty. A stop counts only until a key has been pressed for
    /// it, since the clipboard must be put back after that.
    [[nodiscard]] std::optional<QString> selectedText(const std::stop_token& stop);

    /// Whether we can type into other applications at all. Answers at once.
    [[nodiscard]] bool isAccessibilityTrusted() const { return m_desktop.keyboard->canPost(); }

private:
    struct Target;

    [[nodiscard]] Target findTarget(const std::optional<FrontApp>& app) const;
    [[nodiscard]] InsertionResult leaveOnClipboard(const QString& text, InsertionReason reason);
    [[nodiscard]] bool paste(const QString& text, const Target& target);
    [[nodiscard]] std::optional<QString> readSelection(const std::stop_token& stop);
    [[nodiscard]] std::optional<QString> copySelection();

    const DesktopAccess m_desktop;
    Clock& m_clock;
    std::mutex m_turn;
    PasteboardLoan m_clipboardLoan;
    PasteboardLoan m_primaryLoan;
};

} // namespace tolvane
