/*
 * Sends work on the notes store to a serial queue and brings the answers back to the main thread.
 * Every request raises `m_latestRequest`, which makes the listings before it stale.
 */
#include "Tolvane/Dashboard/Model/NoteLibrary.h"

#include "TolvanePlatform/Base/Background.h"

namespace tolvane {

NoteLibrary::NoteLibrary(std::shared_ptr<NoteStore> store) : m_store(std::move(store)), m_cache(m_store->directory()) {}

NoteLibrary::~NoteLibrary()
{
    m_closing.request_stop();
}

void NoteLibrary::list(std::function<void(SharedNotes)> done)
{
    const int request = ++m_latestRequest;
    const auto deliver = onMainThread(this, [this, request, done = std::move(done)](SharedNotes notes) {
        if (request == m_latestRequest)
            done(std::move(notes));
    });
    m_queue.post([this, request, deliver] {
        // This check spares a stale listing the reading; the one in `deliver` catches requests
        // made while the files were read.
        if (request != m_latestRequest)
            return;
        auto notes = Result<SharedNotes>::of([this] { return m_cache.list(m_closing.get_token()); });
        // A listing that failed or was stopped gives no answer at all.
        if (!notes.error())
            deliver(notes.take());
    });
}

void NoteLibrary::edit(Edit edit, std::function<void(NoteUpdate::Kind)> done)
{
    ++m_latestRequest;
    m_queue.post([this, edit = std::move(edit), deliver = onMainThread(this, std::move(done))] {
        deliver(edit(*m_store).kind);
    });
}

} // namespace tolvane
