#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <optional>
#include <vector>

namespace tolvane::AtSpi {

/// The numbers that the protocol gives these states.
enum class State { active = 1, editable = 7, focused = 12, selected = 23, showing = 25, managesDescendants = 31 };

struct States {
    quint32 bits = 0;

    [[nodiscard]] bool has(State state) const { return bits & (1U << static_cast<int>(state)); }
};

/// One object on the accessibility bus. Every call blocks, for `limit` at most. For any thread.
struct Node {
    static constexpr auto rootPath = "/org/a11y/atspi/accessible/root";

    QDBusConnection bus;
    QString application;
    QString path;
    Seconds limit = 1500ms;

    /// `interface` is given without the protocol's prefix: "Text".
    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments = {}) const;
    /// Invalid when it cannot be read.
    [[nodiscard]] QVariant property(const QString& interface, const QString& name) const;

    /// Nothing when the application does not answer in time. An object that is gone has no states.
    [[nodiscard]] std::optional<States> states() const;
    [[nodiscard]] std::vector<Node> children() const;
    [[nodiscard]] Node root() const { return {bus, application, rootPath, limit}; }
    /// 0 when it is not known. The bus answers this, not the application.
    [[nodiscard]] qint32 pid() const;

private:
    [[nodiscard]] QDBusMessage send(QDBusMessage message, const QVariantList& arguments) const;
};

/// The first value of a reply; invalid for an error.
[[nodiscard]] QVariant resultOf(const QDBusMessage& reply);
[[nodiscard]] bool timedOut(const QDBusMessage& reply);

} // namespace tolvane::AtSpi
