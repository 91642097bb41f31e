#include "TolvanePlatform/Desktop/FileViewer.h"

#include "TolvanePlatform/Desktop/SessionBusCall.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tolvane {

void FileViewer::showInFolder(const QString& path)
{
    const QFileInfo file(path);
    const QString address = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
    const SessionBusCall call{"org.freedesktop.FileManager1",
                              "/org/freedesktop/FileManager1",
                              "org.freedesktop.FileManager1",
                              "ShowItems",
                              {QStringList{address}, QString("")}};
    call.send(QCoreApplication::instance(), [folder = file.absolutePath()](const std::optional<QVariantList>& reply) {
        if (!reply)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
}

} // namespace tolvane
