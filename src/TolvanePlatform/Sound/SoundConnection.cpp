/*
 * Keeps one connection to the PulseAudio server and a snapshot of its sound sources. Once the
 * context is ready it subscribes to events and lists the devices; replies gather in `m_listed`
 * until `publish` makes them the snapshot and tells the watchers. A lost server empties the
 * snapshot and, while there are watchers, leads to another attempt a second later. `m_mutex`
 * guards the snapshot and the time its answer is due; the context and the listings belong under
 * the loop's lock.
 */
#include "TolvanePlatform/Sound/SoundConnection.h"

#include "TolvanePlatform/Base/Time.h"
#include "TolvanePlatform/Sound/SoundError.h"

#include <utility>

namespace tolvane {
namespace {

SoundConnection& connectionOf(void* self)
{
    return *static_cast<SoundConnection*>(self);
}

/// A request that cannot be sent means a broken connection, which its state callback deals with.
void send(pa_operation* request)
{
    // Gives up our handle only; the request goes on and its callback still comes.
    if (request)
        pa_operation_unref(request);
}

/// Every turn of a volume knob is an event too.
bool concernsDevices(pa_subscription_event_type_t event)
{
    // A new default source or sink arrives as a change of the server, so server events count
    // whatever their type. For sinks and sources only coming and going counts.
    return (event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER ||
           (event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_CHANGE;
}

} // namespace

SoundConnection& SoundConnection::shared()
{
    // Never destroyed: background work may still ask for the devices while the process ends.
    static auto* const connection = new SoundConnection;
    return *connection;
}

SoundConnection::SoundConnection() : m_loop(pa_threaded_mainloop_new())
{
    if (!m_loop)
        throw SoundError(PA_ERR_INTERNAL);
    pa_threaded_mainloop_set_name(m_loop, "sound-server");
    if (pa_threaded_mainloop_start(m_loop) < 0)
        throw SoundError(PA_ERR_INTERNAL);
}

SoundDevices SoundConnection::devices()
{
    // A server that let the last call time out is hung, and not waited for again.
    if (const Lock lock; !PA_CONTEXT_IS_GOOD(state()))
        connect(lastError() == PA_ERR_TIMEOUT ? 0s : 1s);

    // The loop's lock ended with the statement above, so the connection's thread is free to bring
    // the answer.
    std::unique_lock lock(m_mutex);
    // A due time is set only while a connection attempt is unanswered. An answer after 300 ms ends
    // the wait then; if none comes, the snapshot is returned as it stands.
    if (const auto due = m_answerDue)
        m_published.wait_until(lock, *due, [this] { return !m_answerDue; });
    return m_devices;
}

pa_context* SoundConnection::context() const
{
    if (state() != PA_CONTEXT_READY)
        throw SoundError::noServer();
    return m_context.get();
}

int SoundConnection::lastError() const
{
    return pa_context_errno(m_context.get());
}

pa_context_state_t SoundConnection::state() const
{
    // Without a context the state counts as unconnected, so the first call of `devices` connects.
    return m_context ? pa_context_get_state(m_context.get()) : PA_CONTEXT_UNCONNECTED;
}

void SoundConnection::connect(std::chrono::milliseconds patience)
{
    {
        const std::scoped_lock lock(m_mutex);
        // Set before the attempt, because a failure at once goes through `serverLost` to
        // `publish`, which clears it.
        m_answerDue = std::chrono::steady_clock::now() + patience;
    }
    m_context.reset(pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tolvane"));
    if (!m_context || pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return serverLost();
    // Set after connecting, so a failure inside the call above is handled once, by its return
    // value. The caller's lock keeps later changes from being missed.
    pa_context_set_state_callback(
        m_context.get(),
        [](pa_context*, void* self) {
            const Turn turn;
            connectionOf(self).stateChanged();
        },
        this);
}

void SoundConnection::stateChanged()
{
    if (state() == PA_CONTEXT_READY) {
        // Subscribing comes first, so a device that appears during the listing still causes an
        // event.
        subscribe();
        listDevices();
    } else if (!PA_CONTEXT_IS_GOOD(state())) {
        serverLost();
    }
}

void SoundConnection::subscribe()
{
    const auto onEvent = [](pa_context*, pa_subscription_event_type_t event, uint32_t, void* self) {
        const Turn turn;
        if (concernsDevices(event))
            connectionOf(self).listDevices();
    };
    constexpr int facilities = PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE;
    pa_context_set_subscribe_callback(m_context.get(), onEvent, this);
    send(pa_context_subscribe(m_context.get(), static_cast<pa_subscription_mask_t>(facilities), nullptr, nullptr));
}

void SoundConnection::serverLost()
{
    // Drops what a listing cut short had gathered.
    m_listed = {};
    publish({});
    // The replies to these requests will not come, so their callbacks run now. The queue is
    // emptied beforehand because a callback may ask for another listing.
    for (const Callback& done : std::exchange(m_listings, {})) {
        if (done)
            done();
    }
    scheduleReconnect();
}

void SoundConnection::addWatcher(const Callback* watcher)
{
    // Only the pointer is kept, so the callback must stay in place while it is registered.
    m_watchers.insert(watcher);
    // A connection lost while nobody watched has no attempt scheduled.
    if (!PA_CONTEXT_IS_GOOD(state()))
        scheduleReconnect();
}

void SoundConnection::scheduleReconnect()
{
    // With no watchers the flag stays unset, so that a later `addWatcher` can still schedule.
    if (m_watchers.empty() || std::exchange(m_reconnectScheduled, true))
        return;
    const auto onTime = [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self) {
        const Turn turn;
        api->time_free(event);
        SoundConnection& connection = connectionOf(self);
        // Cleared before connecting: an attempt that fails at once must be able to schedule the
        // next.
        connection.m_reconnectScheduled = false;
        // `devices` may have reconnected in the meantime.
        if (!PA_CONTEXT_IS_GOOD(connection.state()))
            connection.connect(0s);
    };
    timeval when{};
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    api->time_new(api, pa_timeval_add(pa_gettimeofday(&when), PA_USEC_PER_SEC), onTime, this);
}

void SoundConnection::listDevices(Callback done)
{
    if (state() != PA_CONTEXT_READY) {
        if (done)
            done();
        return;
    }
    const auto onDefaults = [](pa_context*, const pa_server_info* info, void* self) {
        const Turn turn;
        connectionOf(self).m_defaultSource = QString::fromUtf8(info ? info->default_source_name : nullptr);
        connectionOf(self).m_defaultSink = QString::fromUtf8(info ? info->default_sink_name : nullptr);
    };
    const auto onSource = [](pa_context*, const pa_source_info* info, int end, void* self) {
        const Turn turn;
        // `end` is also set when the listing fails, and `info` holds nothing then.
        if (end)
            connectionOf(self).finishListing();
        else
            connectionOf(self).addSource(*info);
    };
    // Queued even when `done` is empty, so that the queue has one entry per request and the front
    // one belongs to the next reply.
    m_listings.push_back(std::move(done));
    // Asked for first, since `addSource` compares each source with the default names.
    send(pa_context_get_server_info(m_context.get(), onDefaults, this));
    send(pa_context_get_source_info_list(m_context.get(), onSource, this));
}

void SoundConnection::addSource(const pa_source_info& info)
{
    const SoundSource source{QString::fromUtf8(info.name),
                             QString::fromUtf8(info.description ? info.description : info.name), info.index};
    // Each output has a monitor source that carries what it plays. Only the default output's is
    // kept.
    if (info.monitor_of_sink != PA_INVALID_INDEX) {
        if (QString::fromUtf8(info.monitor_of_sink_name) == m_defaultSink)
            m_listed.outputMonitor = source;
        return;
    }
    // With microphones A and B and B the default, A is taken first and B then replaces it. If
    // neither is the default, A stays.
    m_listed.microphones.push_back(source);
    // The server's default source may be a monitor; the first microphone stands in then.
    if (source.name == m_defaultSource || !m_listed.defaultMicrophone)
        m_listed.defaultMicrophone = source;
}

void SoundConnection::finishListing()
{
    if (m_listings.empty())
        return;
    // Taken off the queue before it runs, as it may ask for another listing.
    const Callback done = std::move(m_listings.front());
    m_listings.pop_front();
    m_listed.serverAnswers = true;
    // Leaves `m_listed` empty for the next listing, and comes before `done`, which can then rely
    // on the new snapshot.
    publish(std::exchange(m_listed, {}));
    if (done)
        done();
}

void SoundConnection::publish(const SoundDevices& devices)
{
    std::unique_lock lock(m_mutex);
    const bool changed = std::exchange(m_devices, devices) != devices;
    // Cleared even when nothing changed, because `devices` waits for an answer, not for a
    // difference.
    m_answerDue.reset();
    // Unlocked before the watchers run, since one that calls `devices` would lock the same mutex
    // again.
    lock.unlock();
    m_published.notify_all();
    if (!changed)
        return;
    for (const Callback* watcher : m_watchers)
        (*watcher)();
}

} // namespace tolvane
