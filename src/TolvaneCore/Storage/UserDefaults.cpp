#include "TolvaneCore/Storage/UserDefaults.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QStandardPaths>

namespace tolvane {

QSettings userDefaults()
{
    // Where the settings library keeps them by default. It opens the file itself, and would wait for ever on a pipe
    // in its place or read a device without end, so such a file goes out of the way first.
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
    return QSettings(path, QSettings::IniFormat);
}

} // namespace tolvane
