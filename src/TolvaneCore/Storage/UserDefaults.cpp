#include "TolvaneCore/Storage/UserDefaults.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QStandardPaths>

namespace tolvane {

QSettings userDefaults()
{
    // Where the settings library keeps them. It opens the file itself: a pipe in its place would hold it up for ever,
    // and through a link to a device it would write to the device. So what is no file goes out of the way first, and
    // when it cannot, the flags are kept in memory alone.
    const QString path =
        Files::join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), "Tolvane/Tolvane.conf");
    if (!Files::isAbsent(path)) {
        try {
            Files::checkReadable(path);
        } catch (const SystemError& error) {
            Log::app.error("Skipped %1: %2", Files::name(path), error.description());
            try {
                JSONFile::keepAside(path);
            } catch (const SystemError&) {
                return QSettings(QString(), QSettings::IniFormat);
            }
        }
    }
    return QSettings("Tolvane", "Tolvane");
}

} // namespace tolvane
