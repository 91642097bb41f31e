#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsIssue.h"

#include <map>
#include <mutex>

namespace tolvane {

/// Lets each kind of issue through `limit` times in its life. Any thread may use it.
class IssueThrottle {
public:
    explicit IssueThrottle(qint64 limit) : m_limit(limit) {}

    [[nodiscard]] bool allow(const DiagnosticsIssue& issue)
    {
        const std::scoped_lock lock(m_mutex);
        qint64& count = m_counts[issue.throttleKey()];
        if (count >= m_limit)
            return false;
        ++count;
        return true;
    }

private:
    const qint64 m_limit;
    std::mutex m_mutex;
    std::map<QString, qint64> m_counts;
};

} // namespace tolvane
