/*
 * Hands device queries and change watches to the process's one sound connection; a watch is known
 * there by its callback's address, so it cannot be copied and unregisters before that member dies.
 */
#include "TolvanePlatform/Sound/SoundDevices.h"

#include "TolvanePlatform/Sound/SoundConnection.h"

namespace tolvane {

SoundDevices SoundDevices::current()
{
    return SoundConnection::shared().devices();
}

SoundDevicesWatch::SoundDevicesWatch(std::function<void()> onChange) : m_onChange(std::move(onChange))
{
    const SoundConnection::Lock lock;
    SoundConnection::shared().addWatcher(&m_onChange);
}

SoundDevicesWatch::~SoundDevicesWatch()
{
    const SoundConnection::Lock lock;
    SoundConnection::shared().removeWatcher(&m_onChange);
}

} // namespace tolvane
