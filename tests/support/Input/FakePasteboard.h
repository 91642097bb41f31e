/*
 * Holds one snapshot, the window that owns it and a count of changes. User copies and successful
 * writes both end in replace(), which counts each one, even when the contents are equal.
 */
#pragma once

#include "TolvanePlatform/Desktop/Input/Pasteboard.h"

#include <atomic>
#include <mutex>

namespace tolvane {

/// A pasteboard in memory, for any thread.
class FakePasteboard final : public Pasteboard {
public:
    /// As when the user copies, or selects, in `window`.
    void copy(const QString& text, quint32 window = 0) { replace(PasteboardSnapshot::ofText(text), window); }

    quint64 changeCount() override { return m_changeCount; }
    std::optional<QString> text() override { return snapshot().text(); }
    // Zero stands for no owner, so it matches no window, not even one numbered 0.
    bool isHeldBy(const FrontApp& app) override { return m_holder != 0 && m_holder == app.window; }

    PasteboardSnapshot snapshot() override
    {
        const std::scoped_lock lock(m_mutex);
        return m_contents;
    }

    bool write(const PasteboardSnapshot& contents) override
    {
        // Reading the flag also clears it, so one refusal is used up and the next write succeeds.
        // A refused write leaves the count alone.
        if (refusesNextWrite.exchange(false))
            return false;
        replace(contents, 0);
        return true;
    }

    std::atomic<bool> refusesNextWrite = false;

private:
    void replace(const PasteboardSnapshot& contents, quint32 holder)
    {
        const std::scoped_lock lock(m_mutex);
        m_contents = contents;
        m_holder = holder;
        ++m_changeCount;
    }

    std::mutex m_mutex;
    PasteboardSnapshot m_contents;
    // Atomic, because isHeldBy() and changeCount() read these two without the lock.
    std::atomic<quint32> m_holder = 0;
    std::atomic<quint64> m_changeCount = 0;
};

} // namespace tolvane
