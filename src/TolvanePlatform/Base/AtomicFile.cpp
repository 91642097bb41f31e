#include "TolvanePlatform/Base/AtomicFile.h"

#include "TolvanePlatform/Base/Files.h"

#include <QFile>
#include <QUuid>

#include <fcntl.h>

namespace tolvane {
namespace {

/// Hidden and with an ending of its own, so that no listing mistakes it for a stored file.
QString temporaryPathBeside(const QString& path)
{
    return Files::join(Files::parent(path), "." + QUuid::createUuid().toString(QUuid::Id128) + ".tmp");
}

} // namespace

AtomicFile::AtomicFile(QString path)
    : m_path(std::move(path)), m_temporaryPath(temporaryPathBeside(m_path)),
      m_file(FileDescriptor::open(m_temporaryPath, O_WRONLY | O_CREAT | O_EXCL))
{}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        QFile::remove(m_temporaryPath);
}

void AtomicFile::flush()
{
    if (!m_file.isOpen())
        return;
    m_file.sync();
    m_file.close();
}

void AtomicFile::commit()
{
    flush();
    Files::move(m_temporaryPath, m_path);
    m_committed = true;
    Files::syncFolder(Files::parent(m_path));
}

} // namespace tolvane
