/*
 * Asks the system for the machine's name only if the environment variable is unset; a variable set
 * to nothing gives an empty name.
 */
#include "TolvaneCore/Typing/Keys/KeyboardDevice.h"

#include "TolvanePlatform/Base/Machine.h"

namespace tolvane::KeyboardDevice {

QString machine()
{
    constexpr auto simulated = "SIMULATOR_MODEL_IDENTIFIER";
    return qEnvironmentVariableIsSet(simulated) ? qEnvironmentVariable(simulated) : machineName();
}

} // namespace tolvane::KeyboardDevice
