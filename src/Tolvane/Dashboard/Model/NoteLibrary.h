#pragma once

#include "Tolvane/Dashboard/Model/NoteCache.h"
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvanePlatform/Base/SerialQueue.h"

#include <QObject>

#include <atomic>

namespace tolvane {

/// The notes store for the main thread, which must not wait for it. Requests run in the order they were made, and
/// destruction waits for the edits among them.
class NoteLibrary : public QObject {
public:
    using Edit = std::function<NoteUpdate(NoteStore&)>;

    explicit NoteLibrary(std::shared_ptr<NoteStore> store);
    ~NoteLibrary() override;

    /// Answers only when nothing else was requested meanwhile, so that no list shows a note as it was before an edit.
    void list(std::function<void(SharedNotes)> done);
    /// Whoever edits must list again afterwards.
    void edit(Edit edit, std::function<void(NoteUpdate::Kind)> done);
    /// Waits for what was requested so far.
    void flush() { m_queue.drain(); }

private:
    const std::shared_ptr<NoteStore> m_store;
    NoteCache m_cache;
    std::atomic<int> m_latestRequest = 0;
    std::stop_source m_closing;
    /// Last, so that it ends while the rest is still there.
    SerialQueue m_queue{"notes"};
};

} // namespace tolvane
