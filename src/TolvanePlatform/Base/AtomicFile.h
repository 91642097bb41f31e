#pragma once

#include "TolvanePlatform/Base/FileDescriptor.h"

namespace tolvane {

/// New contents for a file, which take its place all at once. Rolls back unless committed.
/// Every failure is a `SystemError`.
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void write(QByteArrayView bytes) { m_file.writeAll(bytes); }

    /// Ends the writing and puts the contents on the disk, so that a commit no longer needs room.
    void flush();
    void commit();

private:
    QString m_path;
    QString m_temporaryPath;
    FileDescriptor m_file;
    bool m_committed = false;
};

} // namespace tolvane
