#pragma once

#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>

namespace tolvane {

/// A method of one of the desktop's services on the session bus.
struct SessionBusCall {
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList arguments;

    /// Returns at once. `done` gets the reply's values, or nothing for a failure, while `receiver` lives.
    void send(QObject* receiver, std::function<void(const std::optional<QVariantList>&)> done) const;
    /// Returns at once, and ignores what comes of it.
    void send() const;
};

} // namespace tolvane
