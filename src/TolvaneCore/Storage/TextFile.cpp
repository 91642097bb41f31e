/*
 * Reads a whole file as UTF-8 text, turning a `SystemError` into an empty result; other exceptions
 * pass through.
 */
#include "TolvaneCore/Storage/TextFile.h"

#include "TolvaneCore/Text/Unicode.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

namespace tolvane {

std::optional<QString> readTextFile(const QString& path)
{
    try {
        return Text::fromUtf8(Files::read(path));
    } catch (const SystemError&) {
        return std::nullopt;
    }
}

} // namespace tolvane
