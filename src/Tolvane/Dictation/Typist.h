#pragma once

#include "TolvaneCore/Insertion/TextInserter.h"

namespace tolvane {

/// Where a text went, and how.
struct Delivery {
    std::optional<FrontApp> app;
    InsertionResult result;
    Seconds duration = 0s;
};

/// Types into, and reads from, whichever application is in front. For any thread; only `frontApp` is for the main one.
class Typist {
public:
    Typist(const DesktopAccess& desktop, Clock& clock)
        : m_workspace(desktop.workspace), m_inserter(desktop, clock), m_clock(clock)
    {}

    [[nodiscard]] std::optional<FrontApp> frontApp() const { return m_workspace->frontApp(); }
    [[nodiscard]] std::optional<QString> selectedText(const std::stop_token& stop)
    {
        return m_inserter.selectedText(stop);
    }

    [[nodiscard]] Delivery type(const QString& text)
    {
        const auto app = frontApp();
        const Seconds start = m_clock.uptime();
        const InsertionResult result = m_inserter.insert(text, app);
        return {app, result, m_clock.uptime() - start};
    }

private:
    const std::shared_ptr<Workspace> m_workspace;
    TextInserter m_inserter;
    Clock& m_clock;
};

} // namespace tolvane
