#pragma once

#include "Tolvane/Shell/UpdateController.h"
#include "TolvaneCore/Services/UpdatePromptGate.h"

namespace tolvane {

/// Keeps update prompts from interrupting: one found by a scheduled check while the program is busy waits until the
/// program has been idle for a moment, and then comes up as if the user had asked.
class Updater : public QObject {
public:
    /// How long the program must stay idle before a held update is shown.
    static constexpr Seconds settlingTime = 1.5s;

    Updater(std::optional<QUrl> feed, const QString& currentVersion, Clock& clock, std::function<bool()> isBusy);

    [[nodiscard]] UpdateController& controller() { return *m_controller; }
    [[nodiscard]] const UpdatePromptGate& gate() const { return m_gate; }

    /// To be told each time the status is announced as idle.
    void becameIdle();

private:
    void settle();

    std::unique_ptr<UpdateController> m_controller;
    UpdatePromptGate m_gate;
    std::function<bool()> m_isBusy;
    Timer m_settling;
};

} // namespace tolvane
