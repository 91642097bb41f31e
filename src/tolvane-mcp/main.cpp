/*
 * Serves the note library over standard input and output, one message a line, until the input
 * ends. Each line goes to the server, and its reply, if there is one, is written back as a line.
 */
#include "TolvaneCore/NotesServer/MCPServer.h"

#include <iostream>
#include <string>

#include <syslog.h>

namespace {

/// Standard output belongs to the protocol, and clients show whatever comes on standard error as a fault.
void logToSyslog(QtMsgType level, const QMessageLogContext&, const QString& message)
{
    const bool isProblem = level != QtDebugMsg && level != QtInfoMsg;
    syslog(LOG_USER | (isProblem ? LOG_ERR : LOG_INFO), "%s", qUtf8Printable(message));
}

} // namespace

int main()
{
    using namespace tolvane;

    // Installed before the store is opened, so that messages from there stay off the standard
    // streams too.
    qInstallMessageHandler(logToSyslog);
    std::ios::sync_with_stdio(false);
    const MCPServer server(EpisodeLibrary(std::make_shared<NoteStore>(NoteStore::defaultDirectory())));

    for (std::string line; std::getline(std::cin, line);) {
        // `getline` cuts only the line feed, so a line ended by CR LF still carries its carriage
        // return.
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty())
            continue;
        // `std::endl` also flushes, which a client waiting for this reply depends on.
        if (const auto reply = server.handle(QByteArray::fromStdString(line)))
            std::cout.write(reply->constData(), reply->size()) << std::endl;
    }
    return 0;
}
