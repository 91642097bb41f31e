#include "TolvanePlatform/Desktop/LoginItem.h"

#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace tolvane {
namespace {

QString entryPath()
{
    return Files::join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                       "autostart/tolvane.desktop");
}

/// One word of a command line, escaped for the command and then again for the file that holds it.
QString quoted(QString word)
{
    for (const QChar special : QStringView(u"\\\"`$"))
        word.replace(special, QString(u'\\') + special);
    return u'"' + word.replace(u'\\', "\\\\").replace(u'\n', "\\n").replace(u'%', "%%") + u'"';
}

} // namespace

bool LoginItem::isEnabled()
{
    // The settings library opens the entry itself, and would wait for ever on a pipe in its place.
    try {
        Files::checkReadable(entryPath());
    } catch (const SystemError&) {
        return false;
    }
    QSettings entry(entryPath(), QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    return !entry.value("Hidden", false).toBool() && entry.value("X-GNOME-Autostart-enabled", true).toBool();
}

void LoginItem::setEnabled(bool isEnabled)
{
    if (!isEnabled) {
        Files::remove(entryPath());
        return;
    }
    const QString entry = "[Desktop Entry]\nType=Application\nName=Tolvane\nIcon=tolvane\nExec=" +
                          quoted(QCoreApplication::applicationFilePath()) + u'\n';
    Files::makeFolder(Files::parent(entryPath()));
    Files::write(entryPath(), entry.toUtf8());
}

} // namespace tolvane
