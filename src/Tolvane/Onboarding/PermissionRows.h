#pragma once

#include "Tolvane/Onboarding/Permissions.h"
#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Base/Timer.h"

#include <QWidget>

#include <array>
#include <functional>

namespace tolvane {

class Button;
class InstrumentRow;
class LED;
class Label;

/// Where the rows learn what the desktop allows, and how they act on it.
struct PermissionSources {
    /// Runs on a thread of its own.
    std::function<Permissions()> read;
    /// Calls back on the main thread while the receiver lives.
    std::function<void(QObject* receiver, std::function<void(bool isEnabled)>)> askAssistiveAccess;
    std::function<void()> enableAssistiveAccess;
    /// Returns false when there is nothing to open.
    std::function<bool()> openSoundSettings;

    [[nodiscard]] static PermissionSources desktop();
};

/// The rows of the microphone, Accessibility and Input Monitoring, with what to do where one is missing.
///
/// While they are visible they ask the desktop again at every `poll`, off the main thread, so that a permission
/// shows as given from the first tick that finds it so.
class PermissionRows : public QWidget {
    Q_OBJECT

public:
    explicit PermissionRows(Seconds poll = 1s, Clock& clock = Clock::system(),
                            PermissionSources sources = PermissionSources::desktop());
    ~PermissionRows() override;

    /// What the rows show now; nothing until the first answer.
    [[nodiscard]] const std::optional<Permissions>& shown() const { return m_shown; }

    /// Carries out what a row's key offers.
    void act(PermissionAction action);

Q_SIGNALS:
    void changed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Row {
        InstrumentRow* row = nullptr;
        Label* state = nullptr;
        LED* lamp = nullptr;
        Button* button = nullptr;
        PermissionAction action = PermissionAction::none;
    };

    [[nodiscard]] Row makeRow(Permission permission, bool showDivider);
    void poll();
    void display(Permissions permissions);
    void showRow(Row& row, const PermissionRow& description);

    const Seconds m_interval;
    const PermissionSources m_sources;
    Timer m_timer;
    bool m_reading = false;
    std::optional<bool> m_assistiveAccess;
    std::optional<Permissions> m_shown;
    std::array<Row, 3> m_rows;
    std::array<bool, 3> m_openFailed{};
};

} // namespace tolvane
