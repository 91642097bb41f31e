#pragma once

#include <mutex>

namespace tolvane {

/// A value that a test and a stand-in's threads both use.
template <class T>
class Shared {
public:
    explicit Shared(T value = {}) : m_value(std::move(value)) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    /// Takes the lock once more, so that what the stand-in's threads wrote last is seen here even when they were
    /// waited for in a way that the thread checker cannot follow, such as a QThread's.
    ~Shared() { const std::scoped_lock lock(m_mutex); }

    [[nodiscard]] T get() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_value;
    }

    void set(T value)
    {
        with([&](T& current) { current = std::move(value); });
    }

    auto with(const auto& use)
    {
        const std::scoped_lock lock(m_mutex);
        return use(m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value;
};

} // namespace tolvane
