#pragma once

#include "Tolvane/Settings/SettingsRows.h"

#include <memory>

namespace tolvane {

class SoundDevicesWatch;

/// Which microphone dictation and meetings record. The list follows devices as they come and go.
class MicrophonePane : public InstrumentSection {
    Q_OBJECT

public:
    explicit MicrophonePane(AppState& state);
    ~MicrophonePane() override;

private:
    void showDevices();

    AppState& m_state;
    Label* m_problem;
    Picker* m_picker;
    std::unique_ptr<SoundDevicesWatch> m_watch;
};

} // namespace tolvane
