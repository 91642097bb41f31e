/*
 * Ties controls to the stored settings: a change passes through `changeSettings`, which reports a
 * failed save on the pane's problem line.
 */
#include "Tolvane/Settings/SettingsRows.h"

namespace tolvane {

Label* problemLine()
{
    auto* line = new Label({}, Fonts::system(12), Tone::error);
    line->setContentsMargins(16, 4, 16, 10);
    line->hide();
    return line;
}

void changeSettings(AppState& state, Label* problem, const std::function<void(TolvaneSettings&)>& edit)
{
    // The edit holds in memory even when the save fails, hence the wording of the message.
    const bool saved = state.editSettings(edit);
    problem->setTextOrHide(saved ? QString()
                                 : localized("The setting couldn't be saved. It holds until Tolvane quits."));
}

HardwareSwitch* settingSwitch(AppState& state, Label* problem, const QString& name, bool TolvaneSettings::*field)
{
    // The switch keeps references to the state and the problem line, so both must outlive it.
    return new HardwareSwitch(name, state.settings().*field, [&state, problem, field](bool on) {
        changeSettings(state, problem, [&](TolvaneSettings& settings) { settings.*field = on; });
    });
}

} // namespace tolvane
