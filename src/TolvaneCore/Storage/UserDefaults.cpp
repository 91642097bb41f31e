#include "TolvaneCore/Storage/UserDefaults.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QStandardPaths>

#include <vector>

namespace tolvane {
namespace {

constexpr auto organization = "Tolvane";
constexpr auto application = "Tolvane";
const QString applicationFile = "Tolvane/Tolvane.conf";
const QString organizationFile = "Tolvane.conf";

/// A file that the settings library opens for the user's defaults.
struct Place {
    QString path;
    /// For the log, which names no folder of the user's.
    QString name;
    /// The user's own may be moved aside; a system folder's is not ours to move.
    bool usersOwn;
};

/// Where the settings library reads, in its order: the user's folder, then each of XDG_CONFIG_DIRS (else /etc/xdg),
/// with the application's file before the organisation's. The first is the one it writes.
std::vector<Place> places()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = folders.takeFirst();
    std::vector<Place> found{
        {Files::join(user, applicationFile), applicationFile, true},
        {Files::join(user, organizationFile), organizationFile, true},
    };
    for (const QString& file : {applicationFile, organizationFile}) {
        for (const QString& folder : std::as_const(folders)) {
            const QString path = Files::join(folder, file);
            found.push_back({path, path, false});
        }
    }
    return found;
}

/// Whether the settings library can open it without being held up or reading without end. Logs why not.
bool isSafe(const Place& place)
{
    if (Files::isAbsent(place.path))
        return true;
    try {
        Files::checkReadable(place.path);
        return true;
    } catch (const SystemError& error) {
        Log::app.error("Skipped %1: %2", place.name, error.description());
        return false;
    }
}

bool keptAside(const QString& path)
{
    try {
        JSONFile::keepAside(path);
        return true;
    } catch (const SystemError&) {
        return false;
    }
}

} // namespace

QSettings userDefaults()
{
    // The settings library opens each of these files itself: a pipe in the place of one would hold it up for ever,
    // and through a link to a device it would read without end or write to the device. So what is no file goes out of
    // the way first. What cannot be moved, as in a system folder, leaves the user's own file alone to be read, and
    // when that one cannot be moved either, the flags are kept in memory alone.
    const std::vector<Place> found = places();
    bool fallbacks = true;
    for (const Place& place : found) {
        if (isSafe(place) || (place.usersOwn && keptAside(place.path)))
            continue;
        if (&place == &found.front())
            return QSettings(QString(), QSettings::IniFormat);
        fallbacks = false;
    }
    if (!fallbacks) {
        Log::app.error("Read the user's defaults without fallbacks");
        return QSettings(found.front().path, QSettings::IniFormat);
    }
    return QSettings(organization, application);
}

} // namespace tolvane
