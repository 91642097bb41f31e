#pragma once

#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Net/MultipartForm.h"

namespace tolvane {

/// An empty form for uploading audio, with a boundary that the audio will not contain.
[[nodiscard]] inline MultipartForm makeAudioForm()
{
    return MultipartForm("zarn-" + uuidText(QUuid::createUuid()));
}

} // namespace tolvane
