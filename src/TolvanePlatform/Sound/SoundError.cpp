/*
 * Makes errors out of libpulse codes, with the library's own text for the code as message, and
 * tells a refused format by its code alone.
 */
#include "TolvanePlatform/Sound/SoundError.h"

#include <pulse/def.h>
#include <pulse/error.h>

namespace tolvane {

SoundError::SoundError(int code) : PlatformError(Domain::sound, code, QString::fromUtf8(pa_strerror(code))) {}

SoundError SoundError::noServer()
{
    return SoundError(PA_ERR_CONNECTIONREFUSED);
}

SoundError SoundError::noDevice()
{
    return SoundError(PA_ERR_NOENTITY);
}

bool SoundError::isUnsupportedFormat() const
{
    return number() == PA_ERR_NOTSUPPORTED;
}

} // namespace tolvane
