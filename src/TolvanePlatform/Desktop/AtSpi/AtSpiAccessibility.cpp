#include "TolvanePlatform/Desktop/AtSpi/AtSpiAccessibility.h"

#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Desktop/AtSpi/FocusSearch.h"
#include "TolvanePlatform/Desktop/AtSpi/FocusTracker.h"

#include <QThread>

namespace tolvane::AtSpi {
namespace {

/// Qt claims the focus for a moment after its window has lost it. Process numbers alone cannot settle the matter,
/// since those of a sandboxed application never match; so a password field gets the benefit of the doubt.
bool mayBeLeftBehind(const Element& element, qint32 frontPid)
{
    return element.pid() != frontPid && element.role() != AccessibleElement::Role::password && element.isQt();
}

class AtSpiAccessibility final : public Accessibility {
public:
    AtSpiAccessibility()
    {
        m_thread.setObjectName("accessibility");
        m_tracker->moveToThread(&m_thread);
        m_courier->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_tracker, &QObject::deleteLater);
        QObject::connect(&m_thread, &QThread::finished, m_courier, &QObject::deleteLater);
        m_thread.start();
        m_courier->post([tracker = m_tracker] { tracker->connectToBus(); });
    }

    ~AtSpiAccessibility() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    std::shared_ptr<AccessibleElement> focusedElement(const std::optional<FrontApp>& front) override
    {
        // This also lets the tracker catch up with the events that have come.
        m_courier->run([this] { m_tracker->connectToBus(); });

        const qint32 pid = front ? front->pid : 0;
        if (auto last = m_tracker->lastFocused(); last && stillHasFocus(last, pid))
            return last;
        return search(pid);
    }

private:
    bool stillHasFocus(const std::shared_ptr<Element>& element, qint32 frontPid)
    {
        if (const auto states = element->node().states())
            return states->has(State::focused) && !mayBeLeftBehind(*element, frontPid);
        // Its application is frozen. Unless that is the one in front, we will not wait for it again.
        if (element->pid() == frontPid)
            return true;
        m_tracker->correct(element, nullptr);
        return false;
    }

    std::shared_ptr<Element> search(qint32 pid)
    {
        const auto outdated = m_tracker->lastFocused();
        const auto bus = m_tracker->bus();
        const auto node = bus && pid != 0 ? searchForFocus(*bus, pid) : std::nullopt;
        if (!node)
            return nullptr;
        auto found = std::make_shared<Element>(*node);
        m_tracker->correct(outdated, found);
        return found;
    }

    QThread m_thread;
    FocusTracker* const m_tracker = new FocusTracker;
    Courier* const m_courier = new Courier;
};

} // namespace

std::shared_ptr<Accessibility> openAccessibility()
{
    return std::make_shared<AtSpiAccessibility>();
}

} // namespace tolvane::AtSpi
