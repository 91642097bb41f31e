/*
 * Shows a shell command in a read-only editor and copies it on request. The command is built by a
 * static function, once for the display and again for each copy.
 */
#include "Tolvane/Dashboard/Meetings/AssistantSheet.h"

#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace tolvane {
namespace {

QString shellQuoted(QString word)
{
    // A POSIX shell takes everything between single quotes literally except the quote itself. Each
    // one therefore closes the word, adds an escaped quote and opens the word again: it's becomes
    // 'it'\''s'.
    return '\'' + word.replace('\'', R"('\'')") + '\'';
}

} // namespace

AssistantSheet::AssistantSheet(QWidget* presenter) : Sheet(presenter, localized("Connect an assistant"), 560)
{
    auto* shown = new TextEditor(localized("Command"), {}, 4);
    shown->setFont(Fonts::monospaced(12));
    shown->setReadOnly(true);
    shown->setPlainText(command());
    auto* copy = new Button(localized("Copy command"), ButtonStyle::prime);
    connect(copy, &Button::clicked, copy, [copy] {
        QGuiApplication::clipboard()->setText(command());
        copy->setSymbol(Symbol::checkmark);
    });
    copy->setSymbol(Symbol::copy);
    setContent(vstack(
        {
            new Label(localized("Connect an assistant"), Fonts::system(20, QFont::Bold)),
            new Label(localized("An AI assistant can read and search your meetings, and change nothing. For Claude "
                                "Code, run this in a terminal. Other assistants take the same program as a local MCP "
                                "server."),
                      Fonts::system(), Tone::muted),
            shown,
            hstack({Stretch{}, new Button(localized("Close"), ButtonStyle::standard, [this] { dismiss(); }), copy}, 12),
        },
        16, padding(24)));
}

QString AssistantSheet::command()
{
    QString command = "claude mcp add --scope user tolvane";
    // Added only when the variable is set for this program. The path is made absolute, since a
    // relative one would depend on the directory the server is started from.
    if (!qEnvironmentVariableIsEmpty("TOLVANE_DATA_DIR"))
        command += " --env " + shellQuoted("TOLVANE_DATA_DIR=" + QDir(TolvanePaths::dataDirectory()).absolutePath());
    // The "--" ends the options, so what follows is taken as the program to run.
    return command + " -- " + shellQuoted(Files::join(TolvanePaths::programDirectory(), "tolvane-mcp"));
}

} // namespace tolvane
