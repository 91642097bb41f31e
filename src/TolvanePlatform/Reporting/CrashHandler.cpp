/*
 * Writes a report file when the process dies by a fatal signal or an unhandled exception, then
 * lets it die. `install` prepares what can be prepared beforehand: an open folder descriptor, a
 * copied preamble and an alternate stack. `onFatalSignal` and `onTerminate` both go through
 * `writeReport`, which frames their own lines with the preamble, time and thread above and the
 * memory map below. Everything they share sits in `g_state`, since a signal handler receives no
 * pointer of ours, and its `reported` flag lets the first of them alone write.
 */
#include "TolvanePlatform/Reporting/CrashHandler.h"

#include "TolvanePlatform/Reporting/StackSampler.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <memory>

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace tolvane::CrashHandler {
namespace {

constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
constexpr int maximumFrames = 128;
constexpr size_t preambleCapacity = 1024;
constexpr size_t stackSize = 64 * 1024;

struct State {
    std::atomic<int> folder{-1};
    std::array<char, preambleCapacity> preamble{};
    std::atomic<size_t> preambleLength{0};
    // Entry by entry the actions that `fatalSignals` had before, which `uninstall` puts back.
    std::array<struct sigaction, fatalSignals.size()> previous{};
    std::terminate_handler previousTerminate = nullptr;
    /// One report per death: the terminate handler's abort must not write a second.
    std::atomic_flag reported;
    bool installed = false;
};

State g_state;

/// Appends to a fixed buffer without allocating, and writes it out whole.
class Writer {
public:
    explicit Writer(int fd) : m_fd(fd) {}
    // The last part of the text reaches the file only here, so a Writer must be gone before its
    // descriptor is synced or closed.
    ~Writer() { flush(); }

    Writer& text(const char* text) { return bytes(text, strlen(text)); }

    Writer& bytes(const char* data, size_t length)
    {
        // Text longer than the buffer is fine: the buffer is written out each time it fills up.
        for (size_t index = 0; index < length; ++index) {
            if (m_length == m_buffer.size())
                flush();
            m_buffer[m_length++] = data[index];
        }
        return *this;
    }

    Writer& number(long long value)
    {
        std::array<char, 24> digits{};
        size_t count = 0;
        const bool negative = value < 0;
        // Negating as unsigned also works for the smallest long long, whose positive counterpart
        // does not fit the signed type.
        unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
        do {
            // Digits come out lowest first and are written backwards: -42 stores '2', '4' and
            // prints "-42". The do loop makes 0 print as "0".
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative)
            text("-");
        while (count > 0)
            bytes(&digits[--count], 1);
        return *this;
    }

    Writer& hex(quintptr value)
    {
        std::array<char, 2 * sizeof(quintptr)> digits{};
        size_t count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % 16];
            value /= 16;
        } while (value != 0);
        text("0x");
        while (count > 0)
            bytes(&digits[--count], 1);
        return *this;
    }

    void flush()
    {
        size_t done = 0;
        while (done < m_length) {
            // A write may take only part of the data, so the rest is tried again. After a failure
            // the rest is dropped, and the buffer is emptied all the same, so that `bytes` has
            // room to go on.
            const ssize_t written = write(m_fd, m_buffer.data() + done, m_length - done);
            if (written <= 0)
                break;
            done += static_cast<size_t>(written);
        }
        m_length = 0;
    }

private:
    int m_fd;
    std::array<char, 4096> m_buffer{};
    size_t m_length = 0;
};

// The map shows which file was loaded at which address, without which the raw frame addresses
// could not be traced to code.
void copyMemoryMap(Writer& out)
{
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    std::array<char, 4096> chunk{};
    ssize_t count = 0;
    while ((count = read(maps, chunk.data(), chunk.size())) > 0)
        out.bytes(chunk.data(), static_cast<size_t>(count));
    close(maps);
}

/// The name is made of the time and the process id, which suffice: a process dies once.
void nameOf(std::array<char, 64>& name, long long seconds, const char* suffix)
{
    size_t length = 0;
    const auto append = [&](const char* part) {
        // One place is always kept for the terminating zero, so a name that is too long is cut. At
        // second 1700000000 in process 4242, ".part" gives "1700000000-4242.part".
        while (*part != '\0' && length + 1 < name.size())
            name[length++] = *part++;
    };
    const auto appendNumber = [&](long long value) {
        std::array<char, 24> digits{};
        size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (count > 0 && length + 1 < name.size())
            name[length++] = digits[--count];
    };
    appendNumber(seconds);
    append("-");
    appendNumber(getpid());
    append(suffix);
    name[length] = '\0';
}

template <class WriteBody>
void writeReport(const char* kind, WriteBody writeBody)
{
    // A negative descriptor means that no folder is open, as before `install` or after the folder
    // could not be opened, and then no report is written.
    const int folder = g_state.folder.load();
    if (folder < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::array<char, 64> partName{};
    std::array<char, 64> finalName{};
    nameOf(partName, now.tv_sec, ".part");
    nameOf(finalName, now.tv_sec, crashSuffix);
    // Written under a temporary name and renamed at the end, so a file with the final suffix has
    // been written to its end. Working relative to the open folder spares building a path here.
    const int fd = openat(folder, partName.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    {
        Writer out(fd);
        out.bytes(g_state.preamble.data(), g_state.preambleLength.load());
        out.text("time ").number(now.tv_sec).text("\n");
        out.text("kind ").text(kind).text("\n");
        const long thread = syscall(SYS_gettid);
        out.text("thread ").number(thread).text("\n");
        // On Linux the main thread's id equals the process id.
        out.text("main ").number(thread == getpid() ? 1 : 0).text("\n");
        writeBody(out);
        out.text("maps\n");
        copyMemoryMap(out);
    }
    // The Writer's scope has ended, so its buffer is in the file by now. The sync comes before the
    // rename, so that the final name does not reach the disk ahead of the contents.
    fsync(fd);
    close(fd);
    renameat(folder, partName.data(), folder, finalName.data());
}

// The instruction the thread was at when the signal struck, taken from its saved registers. It is
// 0 on processors not handled here.
quintptr faultingAddress(void* context)
{
    const auto* user = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<quintptr>(user->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<quintptr>(user->uc_mcontext.pc);
#else
    (void)user;
    return 0;
#endif
}

void writeFrames(Writer& out, const quintptr* frames, int count)
{
    for (int index = 0; index < count; ++index)
        out.text("frame ").hex(frames[index]).text("\n");
}

void onFatalSignal(int signal, siginfo_t* info, void* context)
{
    if (!g_state.reported.test_and_set()) {
        writeReport("signal", [&](Writer& out) {
            out.text("signal ").number(signal).text("\n");
            out.text("code ").number(info != nullptr ? info->si_code : 0).text("\n");
            std::array<quintptr, maximumFrames> frames{};
            const int count = currentFrames(frames.data(), maximumFrames);
            // The unwinder passes through this handler and the kernel's trampoline first.
            const quintptr pc = context != nullptr ? faultingAddress(context) : 0;
            int first = 0;
            // Frames before the interrupted instruction belong to the signal handling. If that
            // instruction is at index 3, frames 0 to 2 are left out.
            while (first < count && frames[first] != pc)
                ++first;
            // The unwinder did not meet that instruction, as can happen after a jump to a bad
            // address. It is then written by itself as the top frame, and up to two leading frames
            // are dropped as the handler's own.
            if (first == count) {
                if (pc != 0)
                    out.text("frame ").hex(pc).text("\n");
                first = std::min(2, count);
            }
            writeFrames(out, frames.data() + first, count - first);
        });
    }
    // Dying by the same signal, with the default action, keeps the exit status and the core dump as they were.
    struct sigaction fallback {};
    // The signal is blocked while its handler runs, so the one raised here stays pending and
    // strikes when the handler returns. The default action must be in place by then, or this
    // handler would run again.
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void onTerminate()
{
    if (!g_state.reported.test_and_set()) {
        writeReport("exception", [](Writer& out) {
            const std::type_info* type = abi::__cxa_current_exception_type();
            // There is no type when std::terminate was called without an exception in flight, and
            // the name is then left blank.
            const char* name = type != nullptr ? type->name() : "";
            int status = 0;
            const std::unique_ptr<char, decltype(&free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                   &free);
            // If demangling fails, the raw name is still better than none.
            const char* readable = demangled ? demangled.get() : name;
            // Only the class's own name: its namespaces and template arguments are no word.
            const char* last = readable;
            // "tolvane::NetworkError" becomes "NetworkError". Stopping at '<' keeps colons inside
            // template arguments from moving the start, so "std::vector<std::string>" becomes
            // "vector".
            for (const char* at = readable; *at != '\0' && *at != '<'; ++at)
                if (*at == ':')
                    last = at + 1;
            size_t length = 0;
            while (last[length] != '\0' && last[length] != '<')
                ++length;
            out.text("type ").bytes(last, length).text("\n");
            std::array<quintptr, maximumFrames> frames{};
            writeFrames(out, frames.data(), currentFrames(frames.data(), maximumFrames, 1));
        });
    }
    if (g_state.previousTerminate != nullptr)
        g_state.previousTerminate();
    // Reached when there was no earlier handler or it returned, which a terminate handler must not
    // do. The SIGABRT enters `onFatalSignal`, which finds `reported` set and only lets the process
    // die.
    abort();
}

// After a stack overflow the normal stack has no room left for a handler, so signals on the
// installing thread are handled on this memory. It is static because the kernel keeps using it for
// as long as it is registered.
void installAlternateStack()
{
    static const std::unique_ptr<char[]> memory = std::make_unique<char[]>(stackSize);
    stack_t stack{};
    stack.ss_sp = memory.get();
    stack.ss_size = stackSize;
    sigaltstack(&stack, nullptr);
}

} // namespace

void install(const QString& folder, const QByteArray& preamble)
{
    // A longer preamble is cut, since the handler reads it from a fixed buffer.
    const size_t length = std::min(static_cast<size_t>(preamble.size()), preambleCapacity);
    // The length is 0 while the bytes change, so a crash in between writes no preamble rather than
    // a mixed one.
    g_state.preambleLength = 0;
    memcpy(g_state.preamble.data(), preamble.constData(), length);
    g_state.preambleLength = length;
    const int fd = open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new folder is in place before the old descriptor is closed, so a crash in between does
    // not find a closed one.
    if (const int old = g_state.folder.exchange(fd); old >= 0)
        close(old);
    // A later call replaces only the preamble and the folder. Registering again would store our
    // own handlers as the previous ones, and `onTerminate` would then call itself.
    if (g_state.installed)
        return;

    prepareBacktraces();
    installAlternateStack();
    for (size_t index = 0; index < fatalSignals.size(); ++index) {
        struct sigaction action {};
        action.sa_sigaction = onFatalSignal;
        // SA_SIGINFO passes the details and registers that the report needs, and SA_ONSTACK moves
        // the handler to the alternate stack.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(fatalSignals[index], &action, &g_state.previous[index]);
    }
    g_state.previousTerminate = std::set_terminate(onTerminate);
    g_state.installed = true;
}

void uninstall()
{
    if (!g_state.installed)
        return;
    // The old handlers return before the folder is closed, so a crash between the two steps goes
    // to them.
    for (size_t index = 0; index < fatalSignals.size(); ++index)
        sigaction(fatalSignals[index], &g_state.previous[index], nullptr);
    std::set_terminate(g_state.previousTerminate);
    if (const int old = g_state.folder.exchange(-1); old >= 0)
        close(old);
    g_state.installed = false;
}

bool isInstalled()
{
    return g_state.installed;
}

} // namespace tolvane::CrashHandler
