/*
 * Reads the build's "Info.json" from an override folder or the installed resources.
 */
#include "TolvaneCore/Storage/AppInfo.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"

namespace tolvane {

QJsonObject loadAppInfo()
{
    constexpr auto name = "Info.json";
    QString folder = qEnvironmentVariable("TOLVANE_RESOURCES");
    // An override folder without the file is passed over, but one whose file can't be decoded is
    // still used and gives an empty object.
    if (folder.isEmpty() || !Files::exists(Files::join(folder, name)))
        folder = TolvanePaths::resourceDirectory();
    return JSONFile::load<QJsonObject>(Files::join(folder, name)).value_or(QJsonObject());
}

} // namespace tolvane
