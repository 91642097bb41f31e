/*
 * Offers the system default and the connected inputs, and stores the picked one by its uid. The
 * list is built anew when the settings or the sound devices change, so it follows a microphone
 * being plugged in or pulled out while the pane exists.
 */
#include "Tolvane/Settings/MicrophonePane.h"

#include "TolvaneCore/Audio/AudioDevices.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Sound/SoundDevices.h"

namespace tolvane {

MicrophonePane::MicrophonePane(AppState& state)
    : InstrumentSection("c", localized("microphone")), m_state(state), m_problem(problemLine()),
      m_picker(new Picker(localized("Microphone")))
{
    m_picker->setMinimumWidth(240);
    body()->addWidget(new InstrumentRow(localized("Microphone"), m_picker,
                                        {.hint = localized("When it isn't connected, the system's default input "
                                                           "records instead.")}));
    body()->addWidget(m_problem);
    connect(m_picker, &Picker::picked, this, [this](const QString& uid) {
        changeSettings(m_state, m_problem, [&](TolvaneSettings& settings) {
            // The empty id belongs to "System default" and is stored as no choice at all.
            settings.microphoneUID = uid.isEmpty() ? std::nullopt : std::optional(uid);
        });
    });
    connect(&state, &AppState::settingsChanged, this, &MicrophonePane::showDevices);
    // Widgets may only be touched on the main thread, so the watch's callback is passed on to it.
    m_watch = std::make_unique<SoundDevicesWatch>(onMainThread(this, [this] { showDevices(); }));
    showDevices();
}

// Defined here, where SoundDevicesWatch is a complete type, which deleting m_watch needs.
MicrophonePane::~MicrophonePane() = default;

void MicrophonePane::showDevices()
{
    const auto& chosen = m_state.settings().microphoneUID;
    std::vector<PickerOption> options{{{}, localized("System default")}};
    for (const InputDevice& device : AudioDevices::inputs())
        options.push_back({device.uid, device.name});
    // A chosen microphone that is unplugged stays in the list, so the selection below still has
    // its entry. Only its uid is stored, so that stands in for the name.
    if (chosen && std::ranges::none_of(options, [&](const PickerOption& option) { return option.id == *chosen; }))
        options.push_back({*chosen, localized("%1 (not connected)").arg(*chosen)});
    m_picker->setOptions(options);
    m_picker->setSelection(chosen.value_or(QString()));
}

} // namespace tolvane
