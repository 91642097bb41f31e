#pragma once

#include "TolvanePlatform/Base/Owned.h"
#include "TolvanePlatform/Sound/SoundDevices.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

#include <pulse/pulseaudio.h>

namespace tolvane {

/// The process's one connection to the sound server, served by a thread of its own. For this folder's own use.
///
/// That thread never waits for the server, so taking its lock is safe whatever state the server is in.
class SoundConnection {
public:
    using Callback = std::function<void()>;

    /// Keeps the connection's thread out. Callbacks already run under it.
    class Lock {
    public:
        Lock()
        {
            pa_threaded_mainloop_lock(shared().m_loop);
            shared().passTurn();
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock()
        {
            shared().passTurn();
            pa_threaded_mainloop_unlock(shared().m_loop);
        }
    };

    /// Opens each callback from the sound library. That library takes the lock where the thread checker cannot see
    /// it; each stay under the lock passes on a counter of ours too, which the checker does see.
    class Turn {
    public:
        Turn() { shared().passTurn(); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { shared().passTurn(); }
    };

    [[nodiscard]] static SoundConnection& shared();

    [[nodiscard]] SoundDevices devices();

    // The rest is called under the lock.

    /// Throws `SoundError` unless the server is there.
    [[nodiscard]] pa_context* context() const;
    [[nodiscard]] int lastError() const;

    /// Asks for the devices anew, and calls `done` once they are known or the server is gone.
    void listDevices(Callback done = {});

    void addWatcher(const Callback* watcher);
    void removeWatcher(const Callback* watcher) { m_watchers.erase(watcher); }

private:
    SoundConnection();

    void passTurn() { m_turns.fetch_add(1, std::memory_order_acq_rel); }

    [[nodiscard]] pa_context_state_t state() const;
    void connect(std::chrono::milliseconds patience);
    void stateChanged();
    void subscribe();
    void serverLost();
    void scheduleReconnect();
    void addSource(const pa_source_info& info);
    void finishListing();
    void publish(const SoundDevices& devices);

    pa_threaded_mainloop* const m_loop;
    std::atomic<unsigned> m_turns = 0;
    Owned<pa_context, pa_context_unref> m_context;
    std::set<const Callback*> m_watchers;
    bool m_reconnectScheduled = false;

    /// The server answers in order, so one listing is filled at a time.
    std::deque<Callback> m_listings;
    SoundDevices m_listed;
    QString m_defaultSource;
    QString m_defaultSink;

    std::mutex m_mutex;
    std::condition_variable m_published;
    SoundDevices m_devices;
    /// Set while a new connection is worth waiting for.
    std::optional<std::chrono::steady_clock::time_point> m_answerDue;
};

} // namespace tolvane
