#pragma once

#include "TolvanePlatform/Desktop/AtSpi/Element.h"

#include <QObject>

#include <memory>
#include <mutex>

namespace tolvane::AtSpi {

/// Follows the focus from the events on the accessibility bus. It waits for the bus and for applications, so it
/// lives on a thread of its own.
class FocusTracker : public QObject {
    Q_OBJECT

public:
    ~FocusTracker() override;

    /// Joins the bus, unless it has already or there is none.
    void connectToBus();

    /// These are for any thread.
    [[nodiscard]] std::optional<QDBusConnection> bus() const;
    [[nodiscard]] std::shared_ptr<Element> lastFocused() const;
    /// Does nothing if an event has replaced `outdated` meanwhile.
    void correct(const std::shared_ptr<Element>& outdated, std::shared_ptr<Element> focused);

private Q_SLOTS:
    void focusChanged(const QDBusMessage& event);

private:
    static const char* focusSlot();
    void leaveBus();

    mutable std::mutex m_mutex;
    std::optional<QDBusConnection> m_bus;
    std::shared_ptr<Element> m_focused;
};

} // namespace tolvane::AtSpi
