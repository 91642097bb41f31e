/*
 * Runs the real program as a child process and drives it through command line tools, its log and
 * its files. The constructor prepares the desktop and the settings, `start` saves those settings
 * and creates the process, and `launch` also waits for a line in the log. `m_program` is the
 * current process and `m_log` what has been read of its standard error; each start replaces both.
 * `log`, `quit`, `pid` and the window searches need a start before them.
 */
#include "support/Application/Application.h"

#include "TolvaneCore/History/HistoryStore.h"
#include "TolvaneCore/Settings/APIKeyStore.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"

#include <iostream>

namespace tolvane {
namespace {

void await(const QString& what, const std::function<bool()>& condition)
{
    if (!waitFor(condition))
        throw Error("Gave up waiting for " + what);
}

void storeKey(APIKeyName name, const QByteArray& key)
{
    // secret-tool reads the secret from its standard input, so the key is passed apart from the
    // arguments.
    outputOf("secret-tool", {"store", "--label=Tolvane", "service", "com.tolvane.mac", "account", rawValue(name)}, key);
}

} // namespace

Application::Application(const Surroundings& surroundings) : m_setUp(surroundings.setUp)
{
    desktop.startDisplay();
    // `keys` and `tray` are optionals so that they are built here, once the display has started,
    // and not along with the other members.
    keys.emplace();
    if (surroundings.tray)
        tray.emplace();
    if (surroundings.accessibility)
        desktop.startAccessibility();
    if (surroundings.sound)
        desktop.startSound();
    if (surroundings.keyring)
        desktop.startKeyring();
    // Without a keyring, `surroundings.keys` has no effect.
    if (surroundings.keyring && surroundings.keys) {
        storeKey(APIKeyName::assemblyAI, AssemblyAIStandIn::key);
        storeKey(APIKeyName::anthropic, AnthropicStandIn::key);
        storeKey(APIKeyName::groq, GroqStandIn::key);
    }

    settings.useOwnKeys = true;
    settings.accountModeChosen = true;
    settings.onboardingCompleted = true;
    // A busy machine must not look like a slow service.
    settings.llmTimeout = settings.commandTimeout = settings.sttFinalTimeout = settings.sttConnectTimeout = 20s;
}

Application::~Application()
{
    // An exception that is just leaving the test is not yet recorded as a failure, so it is
    // checked for separately.
    if (m_program && (testing::Test::HasFailure() || std::uncaught_exceptions() > 0))
        std::cerr << "The program's log:\n" << log();
}

void Application::launch(const QStringList& arguments)
{
    start(arguments);
    awaitLog("Credentials: ");
}

void Application::start(const QStringList& arguments)
{
    // Only the first start saves them. A restart keeps the file as the program left it.
    if (!m_program && m_setUp)
        settings.save();
    // Destroys the old `Program` before the new one is made. Assignment alone would create the new
    // one while the old still lived.
    m_program.reset();
    m_log.clear();
    // Qt may otherwise log elsewhere when standard error is no terminal, and `log` reads nothing
    // but standard error.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    if (!systemConfiguration) {
        m_program = std::make_unique<Program>(programPath("tolvane"), arguments);
        return;
    }
    // The shell execs the program, which so keeps the process that the test sees.
    const QString mountAndRun = R"(mount --bind -- "$1" /etc/xdg && shift && exec "$@")";
    // The word after the script becomes `$0`, so the second "sh" fills that place and the folder
    // is `$1`. After the shift, `$@` is the program with its arguments.
    const QStringList shell{"sh", "-c", mountAndRun, "sh", *systemConfiguration, programPath("tolvane")};
    // Private propagation keeps the bind mount from spreading to the machine's own mounts.
    const QStringList privateMounts{"--mount", "--propagation", "private", "--"};
    m_program = std::make_unique<Program>("unshare", privateMounts + shell + arguments);
}

QString Application::preview(const QStringList& switches)
{
    qputenv("TOLVANE_DATA_DIR", TolvanePaths::dataDirectory().toUtf8());
    start(QStringList{"--preview-dashboard"} + switches);
    await("the preview's window", [this] { return m_program->canReadLine(); });
    const QString line = m_program->readLine();
    // The whole line has to match: "window 123" and its line break give "123", and anything more
    // is an error.
    const auto match = QRegularExpression("^window (\\d+)\n\\z").match(line);
    if (!match.hasMatch())
        throw Error("The preview printed " + line);
    QString window = match.captured(1);
    // The id can be printed before the window is mapped, so this waits until X reports it as
    // viewable.
    await("it to show", [&] { return outputOf("xwininfo", {"-id", window}).contains("IsViewable"); });
    return window;
}

int Application::launchAgain(const QStringList& arguments) const
{
    // Leaves `m_program` alone, so `log` and `pid` still speak of the first process.
    return Program(programPath("tolvane"), arguments).wait();
}

int Application::quit()
{
    m_program->terminate();
    return waitForExit();
}

int Application::waitForExit()
{
    // With the event loop running, because the program may be talking to the tray.
    return waitFor([this] { return !isRunning(); }) ? m_program->wait() : -1;
}

bool Application::isRunning() const
{
    return m_program && m_program->state() != QProcess::NotRunning;
}

QString Application::log()
{
    // Reading takes the output out of the process, so it is collected here. `awaitLog` can thus
    // match text that arrived in two parts, and returns at once for text logged earlier since the
    // start.
    m_log += m_program->readAllStandardError();
    return m_log;
}

void Application::awaitLog(const QString& text)
{
    await("the log to say " + text, [&] { return log().contains(text); });
}

std::optional<QString> Application::findWindow(const QString& title) const
{
    // With --all a window has to match both the process and the name; xdotool otherwise accepts
    // either. The title is a regular expression, anchored so that "Settings" does not find
    // "Settings Help".
    Program search("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid()), "--name",
                               u'^' + title + u'$'});
    if (search.wait() != 0)
        return std::nullopt;
    // If several windows match, the first one listed is taken.
    return search.readLine().trimmed();
}

QString Application::awaitWindow(const QString& title) const
{
    std::optional<QString> window;
    await("the window " + title, [&] { return (window = findWindow(title)).has_value(); });
    return *window;
}

void Application::savePicture(const QString& name) const
{
    if (const QString folder = qEnvironmentVariable("TOLVANE_PICTURES"); !folder.isEmpty())
        desktop.screenshot(Files::join(folder, name + ".png"));
}

void Application::speak(const QString& text)
{
    // The services know the text before any sound reaches the program, so they can answer from the
    // first chunk.
    services.setSpeech(text);
    const QString recording = synthesizeSpeech(text);
    // Sound played before the program records would be lost.
    await("the microphone to open", isMicrophoneOpen);
    const auto player = desktop.play(recording);
    await("the end of the speech", [&] { return player->state() == QProcess::NotRunning; });
}

void Application::dictate(const QString& text, ScanCode key)
{
    // The key goes down first, because `speak` waits for the microphone that holding it opens, and
    // comes up only after the recording has ended.
    keys->down(key);
    speak(text);
    keys->up(key);
}

bool Application::isMicrophoneOpen()
{
    return outputOf("pactl", {"list", "source-outputs"}).contains("application.process.binary = \"tolvane\"");
}

std::vector<HistoryEntry> Application::history()
{
    return HistoryStore(HistoryStore::fileURL()).entries();
}

} // namespace tolvane
