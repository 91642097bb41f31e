/*
 * Uses xclip as the other application: one process stays to serve the copied data, and a
 * short-lived one reads it back.
 */
#include "support/Targets/UserClipboard.h"

#include "support/Base/Testing.h"

namespace tolvane {

void UserClipboard::copy(const QByteArray& data, const QString& form)
{
    m_owner = std::make_unique<Program>("xclip", QStringList{"-quiet", "-selection", "clipboard", "-target", form});
    m_owner->finishInput(data);
    // The new process needs time to take the selection, so reading back is what shows that it has.
    if (!waitFor([&] { return contents(form) == data; }))
        throw Error("The clipboard did not take the data");
}

QByteArray UserClipboard::contents(const QString& form)
{
    Program reader("xclip", {"-out", "-selection", "clipboard", "-target", form});
    return reader.wait() == 0 ? reader.readAllStandardOutput() : QByteArray();
}

} // namespace tolvane
