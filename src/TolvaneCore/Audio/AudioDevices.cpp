/*
 * Lists the microphones the sound server reports now. A source's name becomes the uid, which
 * AudioCapture later compares with source names, and its description becomes the name.
 */
#include "TolvaneCore/Audio/AudioDevices.h"

#include "TolvanePlatform/Sound/SoundDevices.h"

namespace tolvane {

std::vector<InputDevice> AudioDevices::inputs()
{
    std::vector<InputDevice> devices;
    for (const SoundSource& source : SoundDevices::current().microphones)
        devices.push_back({source.name, source.description, source.index});
    return devices;
}

} // namespace tolvane
