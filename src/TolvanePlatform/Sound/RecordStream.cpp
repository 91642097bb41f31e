/*
 * Records from a PulseAudio source and passes the sound to the handlers. The constructor opens the
 * stream and sets its callbacks under the connection's lock; from then on the connection's thread
 * drives `State`. `readSound` empties the stream's buffer, while `stateChanged` settles the
 * promise that `awaitAnswer` waits for and reports a loss. Resetting `stream` ends it all, and
 * work still under way checks for that.
 */
#include "TolvanePlatform/Sound/RecordStream.h"

#include "TolvanePlatform/Sound/SoundConnection.h"

#include <future>

namespace tolvane {
namespace {

/// Left to itself the server gathers two seconds of sound before it sends any.
constexpr pa_usec_t fragmentLength = 25 * PA_USEC_PER_MSEC;
// PulseAudio takes this value in a buffer field as leave to choose for itself.
constexpr uint32_t serverDefault = std::numeric_limits<uint32_t>::max();

/// A stream that is still being opened cannot be closed, and would go on recording unseen.
void closeWhenOpen(pa_stream* stream, void*)
{
    const SoundConnection::Turn turn;
    // While the stream is being created nothing happens yet, and the next state change calls this
    // again. One that failed needs no closing.
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
}

void release(pa_stream* stream)
{
    // The old callbacks carry a bare pointer to `State`, which may be gone once the stream is
    // released.
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, closeWhenOpen, nullptr);
    closeWhenOpen(stream, nullptr);
    // This gives up our reference only. The context keeps its own to a stream being opened, so
    // `closeWhenOpen` still gets its call.
    pa_stream_unref(stream);
}

using Stream = Owned<pa_stream, release>;

Stream openStream(const SoundSource& source, int sampleRate, const char* purpose)
{
    const SoundConnection& connection = SoundConnection::shared();
    const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(sampleRate), 1};
    // Only the fragment size is set: at 16,000 Hz, 25 ms are 400 samples of two bytes, so 800
    // bytes.
    const pa_buffer_attr buffering{serverDefault, serverDefault, serverDefault, serverDefault,
                                   static_cast<uint32_t>(pa_usec_to_bytes(fragmentLength, &format))};
    // Without DONT_MOVE the server would hide a lost device by quietly recording another.
    constexpr auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);

    Stream stream(pa_stream_new(connection.context(), purpose, &format, nullptr));
    if (!stream || pa_stream_connect_record(stream.get(), source.name.toUtf8().constData(), &buffering, flags) < 0)
        throw SoundError(connection.lastError());
    return stream;
}

} // namespace

struct RecordStream::State : std::enable_shared_from_this<State> {
    void readSound()
    {
        const void* data = nullptr;
        std::size_t size = 0;
        // A size of 0 means an empty buffer, which must not be dropped. A hole has a size but no
        // data, and must be.
        while (pa_stream_peek(stream.get(), &data, &size) == 0 && size > 0) {
            // A hole becomes silence, so that the recording keeps its time.
            const auto bytes = static_cast<qsizetype>(size);
            if (data)
                handlers.onSound(QByteArrayView(static_cast<const char*>(data), bytes));
            else
                handlers.onSound(QByteArray(bytes, '\0'));
            heardSound = true;
            // Dropping frees the fragment, so it comes after the handler has read the bytes.
            pa_stream_drop(stream.get());
        }
    }

    void stateChanged()
    {
        const pa_stream_state_t state = pa_stream_get_state(stream.get());
        if (state == PA_STREAM_CREATING)
            return;
        // Read now, since the listing started below may change the context's last error.
        const int error = SoundConnection::shared().lastError();
        // A promise can be set only once, and a stream that opened may still fail later.
        if (!std::exchange(answered, true))
            answer.set_value(state == PA_STREAM_READY ? std::nullopt : std::optional(error));
        if (state == PA_STREAM_READY)
            return;
        // The loss waits for a fresh device list. `self` keeps the state alive until then, and a
        // null `stream` shows that the recording ended meanwhile.
        SoundConnection::shared().listDevices([self = shared_from_this(), error] {
            if (self->stream)
                self->handlers.onLoss({SoundError(error), self->heardSound});
        });
    }

    Handlers handlers;
    Stream stream;
    bool heardSound = false;
    bool answered = false;
    std::promise<std::optional<int>> answer;
    // Must stay below `answer`, from which it is initialised. Being shared, it can be read by more
    // than one `awaitAnswer`.
    std::shared_future<std::optional<int>> refusal = answer.get_future();
};

RecordStream::RecordStream(const SoundSource& source, int sampleRate, const char* purpose, Handlers handlers)
    : m_state(std::make_shared<State>())
{
    m_state->handlers = std::move(handlers);
    // Held until both callbacks are set, so that the stream's opening cannot go by unnoticed.
    const SoundConnection::Lock lock;
    m_state->stream = openStream(source, sampleRate, purpose);
    pa_stream_set_read_callback(
        m_state->stream.get(),
        [](pa_stream*, std::size_t, void* state) {
            const SoundConnection::Turn turn;
            static_cast<State*>(state)->readSound();
        },
        m_state.get());
    pa_stream_set_state_callback(
        m_state->stream.get(),
        [](pa_stream*, void* state) {
            const SoundConnection::Turn turn;
            static_cast<State*>(state)->stateChanged();
        },
        m_state.get());
}

RecordStream::~RecordStream()
{
    const SoundConnection::Lock lock;
    m_state->stream.reset();
}

void RecordStream::awaitAnswer(Seconds patience) const
{
    // Silence is not a refusal: this returns normally, and a later failure arrives through
    // `onLoss`. Waiting on the connection's thread would hold up the very answer awaited.
    if (m_state->refusal.wait_for(clampedMilliseconds(patience)) != std::future_status::ready)
        return;
    if (const std::optional<int> error = m_state->refusal.get())
        throw SoundError(*error);
}

} // namespace tolvane
