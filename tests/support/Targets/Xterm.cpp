/*
 * Runs a shell in xterm that sets raw mode and then copies its input to a scratch file, which is
 * read back as the record.
 */
#include "support/Targets/Xterm.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"

namespace tolvane {
namespace {

QString recordPath()
{
    return scratchPath("xterm-input");
}

} // namespace

Xterm::Xterm() : TargetWindow("xterm", {"-u8", "-e", "sh", "-c", R"(stty raw -echo; exec cat > "$0")", recordPath()})
{
    // The shell creates the file after `stty` has finished, so keys sent from here on arrive raw.
    await("start recording", [] { return Files::exists(recordPath()); });
}

QString Xterm::received() const
{
    return QString::fromUtf8(Files::read(recordPath()));
}

} // namespace tolvane
