#include "TolvaneCore/Storage/TolvanePaths.h"

#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tolvane::TolvanePaths {
namespace {

constexpr auto folderName = "Tolvane";
constexpr auto formerFolderName = "Zarn";

QString absolutePath(QString path)
{
    if (path == u'~' || path.startsWith(u"~/"))
        path.replace(0, 1, QDir::homePath());
    return QDir(path).absolutePath();
}

} // namespace

QString dataDirectory()
{
    if (const QString chosen = qEnvironmentVariable("TOLVANE_DATA_DIR"); !chosen.isEmpty())
        return ensure(absolutePath(chosen));

    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString current = Files::join(dataHome, folderName);
    const QString former = Files::join(dataHome, formerFolderName);
    // When this fails, the other program has just done it, or we start afresh and leave the old folder alone.
    if (!Files::exists(current) && Files::exists(former))
        QDir().rename(former, current);
    return ensure(current);
}

QString file(const QString& name)
{
    return Files::join(dataDirectory(), name);
}

QString ensure(const QString& folder)
{
    try {
        Files::makeFolder(folder);
    } catch (const SystemError&) {
        // The first write into it reports the problem, with the file's name.
    }
    return folder;
}

QString cacheDirectory()
{
    return Files::join(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), folderName);
}

QString programDirectory()
{
    return Files::parent(QFile::symLinkTarget("/proc/self/exe"));
}

QString resourceDirectory()
{
    return Files::join(Files::parent(programDirectory()), "share/tolvane");
}

} // namespace tolvane::TolvanePaths
