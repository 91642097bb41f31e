/*
 * Puts a named pipe or an endless device link at a path, and turns a failed system call into an
 * exception that carries errno.
 */
#include "support/Base/SpecialFiles.h"

#include "TolvanePlatform/Base/Error.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

std::vector<SpecialFile> specialFiles()
{
    return {
        {"pipe", makePipe},
        {"link to the zero device",
         [](const QString& path) {
             if (::symlink("/dev/zero", QFile::encodeName(path).constData()) != 0)
                 throw SystemError(errno);
         }},
    };
}

void makePipe(const QString& path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) != 0)
        throw SystemError(errno);
}

bool isPipe(const QString& path)
{
    struct stat status {};
    // lstat does not follow links, so a link to a pipe gives false, as a missing path does.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace tolvane
