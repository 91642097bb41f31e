#include "TolvanePlatform/Desktop/AtSpi/AtSpiAccessibility.h"

#include "TolvanePlatform/Desktop/AtSpi/FocusSearch.h"
#include "TolvanePlatform/Desktop/AtSpi/FocusTracker.h"

#include <QThread>

namespace tolvane::AtSpi {
namespace {

/// A frozen application cannot say, and then it counts whether it is still the one in front.
bool stillHasFocus(const Element& element, qint32 frontPid)
{
    const auto states = element.node().states();
    return states ? states->has(State::focused) : element.pid() == frontPid;
}

class AtSpiAccessibility final : public Accessibility {
public:
    AtSpiAccessibility()
    {
        m_thread.setObjectName("accessibility");
        m_tracker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_tracker, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(m_tracker, &FocusTracker::connectToBus, Qt::QueuedConnection);
    }

    ~AtSpiAccessibility() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    std::shared_ptr<AccessibleElement> focusedElement(const std::optional<FrontApp>& front) override
    {
        // This also lets the tracker catch up with the events that have come.
        QMetaObject::invokeMethod(m_tracker, &FocusTracker::connectToBus, Qt::BlockingQueuedConnection);

        const qint32 pid = front ? front->pid : 0;
        auto last = m_tracker->lastFocused();
        if (last && stillHasFocus(*last, pid))
            return last;
        const auto bus = m_tracker->bus();
        const auto node = bus && pid != 0 ? searchForFocus(*bus, pid) : std::nullopt;
        auto found = node ? std::make_shared<Element>(*node) : nullptr;
        m_tracker->correct(last, found);
        return found;
    }

private:
    QThread m_thread;
    FocusTracker* const m_tracker = new FocusTracker;
};

} // namespace

std::shared_ptr<Accessibility> openAccessibility()
{
    return std::make_shared<AtSpiAccessibility>();
}

} // namespace tolvane::AtSpi
