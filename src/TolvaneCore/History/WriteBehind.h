#pragma once

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvanePlatform/Base/SerialQueue.h"

#include <functional>
#include <mutex>
#include <utility>

namespace tolvane {

/// A value that any thread may read and change, and whose file follows it without anyone waiting for the disk.
/// Writing starts at once; changes made meanwhile share the next write, and destruction waits for the last.
template <class T>
class WriteBehind {
public:
    /// Starts empty when the file is missing or unreadable. Without a path the value lives in memory only.
    explicit WriteBehind(std::optional<QString> path) : m_path(std::move(path))
    {
        if (!m_path)
            return;
        m_value = JSONFile::load<T>(*m_path).value_or(T());
        m_writer.emplace("write-behind");
    }

    [[nodiscard]] T value() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_value;
    }

    void change(const std::function<void(T&)>& edit)
    {
        const std::scoped_lock lock(m_mutex);
        edit(m_value);
        if (m_writer && !std::exchange(m_isWriteQueued, true))
            m_writer->post([this] { write(); });
    }

    /// Hears, on the writing thread, whether each write reached the disk. A value that failed to be written is still
    /// complete in memory, and the next write that succeeds stores all of it.
    void onWritten(std::function<void(bool saved)> listener)
    {
        const std::scoped_lock lock(m_mutex);
        m_written = std::move(listener);
    }

    /// Empties the file and then the value, and waits for that. When the write fails, both stay as they were.
    [[nodiscard]] bool clear()
    {
        bool cleared = false;
        const auto clearBoth = [&] {
            const std::scoped_lock lock(m_mutex);
            cleared = !m_path || JSONFile::save(T(), *m_path);
            if (!cleared)
                return;
            m_value = T();
            if (m_path && m_written)
                m_written(true);
        };
        if (m_writer)
            m_writer->post(clearBoth);
        else
            clearBoth();
        flush();
        return cleared;
    }

    /// Returns once the changes made so far are written, or have failed to be.
    void flush()
    {
        if (m_writer)
            m_writer->drain();
    }

private:
    void write()
    {
        std::unique_lock lock(m_mutex);
        m_isWriteQueued = false;
        const T snapshot = m_value;
        const auto written = m_written;
        lock.unlock();
        const bool saved = JSONFile::save(snapshot, *m_path);
        if (written)
            written(saved);
    }

    const std::optional<QString> m_path;
    mutable std::mutex m_mutex;
    T m_value;
    bool m_isWriteQueued = false;
    std::function<void(bool)> m_written;
    /// Last, so that it ends while the rest is still there.
    std::optional<SerialQueue> m_writer;
};

} // namespace tolvane
