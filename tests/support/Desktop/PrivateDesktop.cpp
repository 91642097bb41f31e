/*
 * Starts real desktop services as child processes and waits until each can be used, by reading a
 * line it prints or by asking it from outside with a command-line tool. The session bus is shared
 * by the whole process, while the other services belong to one desktop object and end with it.
 * They find each other through environment variables, so a display must be started before the
 * services that draw on it.
 */
#include "support/Desktop/PrivateDesktop.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <csignal>

namespace tolvane {
namespace {

/// No service folders, so that nothing starts behind a test's back.
constexpr auto busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>%1</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

void await(const QString& what, const std::function<bool()>& condition)
{
    // waitFor() runs the event loop between checks, through which a child's output can arrive.
    if (!waitFor(condition, 60s))
        throw Error("The private desktop gave up waiting for " + what);
}

QByteArray firstLineOf(Program& program)
{
    await(program.program(), [&] { return program.canReadLine(); });
    return program.readLine().trimmed();
}

/// One for the life of the process, because D-Bus libraries connect once and stay connected.
void ensureSessionBus()
{
    // The socket's presence marks a bus started earlier in this process, since the sandbox gives
    // each process a fresh runtime folder.
    if (Files::exists(Files::join(Sandbox::runtimeDirectory(), "bus")))
        return;
    const QString file = Files::join(Sandbox::runtimeDirectory(), "bus.conf");
    Files::write(file, QString(busConfiguration).arg(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")).toUtf8());
    // Never deleted, so its destructor does not run; the death signal set in Program ends it with
    // the process.
    static auto* const bus = new Program("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + file});
    // The daemon prints its address once it listens, so clients can connect after this line.
    firstLineOf(*bus);
}

bool isOnBus(const QString& name)
{
    return outputOf("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                  "org.freedesktop.DBus.NameHasOwner", "string:" + name})
        .contains("true");
}

bool hasWindowNamed(const QString& name)
{
    // The exit code of the search tells whether a window matched.
    return succeeds("xdotool", {"search", "--name", "--class", name});
}

} // namespace

PrivateDesktop::PrivateDesktop()
{
    ensureSessionBus();
}

PrivateDesktop::~PrivateDesktop()
{
    // Ends the newest service first, so that the window manager goes before the display it uses.
    // Each pop waits for its process to end.
    while (!m_services.empty())
        m_services.pop_back();
    qunsetenv("DISPLAY");
}

void PrivateDesktop::startDisplay()
{
    Program& server = launch(
        "Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    // The server writes its display number to descriptor 1, its standard output, once it is ready:
    // "7" becomes ":7". This must come before the next launch, because a Program takes its
    // environment when it is made.
    qputenv("DISPLAY", ":" + firstLineOf(server));
    // The window manager announces itself before it handles windows; its start-up command runs after.
    firstLineOf(launch("openbox", {"--sm-disable", "--startup", "echo ready"}));
}

void PrivateDesktop::startCompositor()
{
    launch("picom", {"--backend", "xrender", "--config", "/dev/null"});
    await("the compositor", [] { return hasWindowNamed("picom"); });
}

void PrivateDesktop::startTray()
{
    launch("trayer", {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120", "--height", "28"});
    // Only a visible window counts, as the tray's window can exist before it is shown.
    await("the tray", [] { return succeeds("xdotool", {"search", "--onlyvisible", "--class", "trayer"}); });
}

void PrivateDesktop::startAccessibility()
{
    qputenv("GSETTINGS_BACKEND", "memory");
    launch("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    await("the accessibility bus", [] { return isOnBus("org.a11y.Bus"); });
}

void PrivateDesktop::startKeyring()
{
    // The daemon reads the unlocking text from its input up to the end, so the input has to be
    // closed.
    launch("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"}).finishInput("password");
    await("the keyring", [] { return isOnBus("org.freedesktop.secrets"); });
}

void PrivateDesktop::startSound()
{
    const auto nullSink = [](const QString& name) { return "--load=module-null-sink norewinds=1 sink_name=" + name; };
    // A sink's monitor is a source that carries whatever is played into that sink. Remapping
    // "voice.monitor" as "microphone" lets a test speak into the microphone by playing a file,
    // while the separate speakers sink keeps the program's own output out of it.
    launch("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
                          "--high-priority=no", nullSink(speakers), nullSink(voiceSink),
                          QString("--load=module-remap-source master=%1.monitor source_name=%2 "
                                  "source_properties=device.description=Microphone")
                              .arg(voiceSink, microphone),
                          "--load=module-native-protocol-unix auth-anonymous=1"});
    // Serves as probe and setting at once: it fails until the server answers and the microphone
    // exists.
    await("the sound server", [] { return succeeds("pactl", {"set-default-source", microphone}); });
    outputOf("pactl", {"set-default-sink", speakers});
}

void PrivateDesktop::stopKeyring()
{
    // A paused daemon does not act on SIGTERM, so stopping it then takes the full 3 seconds until
    // SIGKILL.
    stop("gnome-keyring-daemon");
    await("the keyring to leave", [] { return !isOnBus("org.freedesktop.secrets"); });
}

void PrivateDesktop::stopSound()
{
    stop("pulseaudio");
}

void PrivateDesktop::pauseKeyring()
{
    signal("gnome-keyring-daemon", SIGSTOP);
}

void PrivateDesktop::resumeKeyring()
{
    signal("gnome-keyring-daemon", SIGCONT);
}

void PrivateDesktop::lockKeyring() const
{
    outputOf("dbus-send",
             {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
              "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/collection/login"});
}

bool PrivateDesktop::keyringRuns() const
{
    return runs("gnome-keyring-daemon");
}

std::unique_ptr<Program> PrivateDesktop::play(const QString& file, const QString& sink) const
{
    // The caller owns the player, and destroying it early cuts the sound off.
    return std::make_unique<Program>("paplay", QStringList{"--latency-msec=50", "--device=" + sink, file});
}

void PrivateDesktop::screenshot(const QString& file) const
{
    outputOf("import", {"-window", "root", "png:" + file});
}

Program& PrivateDesktop::launch(const QString& program, const QStringList& arguments)
{
    // The reference stays valid while the vector grows, since the vector holds only pointers;
    // stop() and the destructor end it.
    return *m_services.emplace_back(std::make_unique<Program>(program, arguments));
}

void PrivateDesktop::stop(const QString& program)
{
    std::erase_if(m_services, [&](const auto& service) { return service->program() == program; });
}

void PrivateDesktop::signal(const QString& program, int signal) const
{
    const auto service = std::ranges::find(m_services, program, [](const auto& each) { return each->program(); });
    if (service == m_services.end() || ::kill(pid_t((*service)->processId()), signal) != 0)
        throw Error("Could not signal " + program);
}

bool PrivateDesktop::runs(const QString& program) const
{
    return std::ranges::any_of(m_services, [&](const auto& service) {
        // A service that died by itself is still in the list, so its state counts too. A process
        // halted by SIGSTOP is still running to QProcess.
        return service->program() == program && service->state() != QProcess::NotRunning;
    });
}

QString synthesizeSpeech(const QString& text, const QString& voice)
{
    // A random name keeps one recording from overwriting another.
    QString file = scratchPath(QUuid::createUuid().toString(QUuid::Id128) + ".wav");
    // Sent through the input, so that text starting with a dash is not taken for an option.
    outputOf("espeak-ng", {"-v", voice, "-w", file, "--stdin"}, text.toUtf8());
    return file;
}

} // namespace tolvane
