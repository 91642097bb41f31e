#pragma once

#include "TolvanePlatform/Desktop/AtSpi/Node.h"

#include <QRect>

namespace tolvane {

/// A program's widgets as assistive technology finds them, for a test to use as its user would: by what they say.
/// Start the program with `AccessibleProgram::environment()` and the accessibility bus running. Whatever waits
/// throws when it waits in vain.
class AccessibleProgram {
public:
    explicit AccessibleProgram(qint64 pid);

    /// Makes Qt programs show themselves on the bus without being asked.
    static void prepareEnvironment();

    /// Whether a showing element has this name now.
    [[nodiscard]] bool shows(const QString& name) const;
    void awaitShowing(const QString& name) const;

    /// With the pointer, in the middle of the element.
    void click(const QString& name) const;
    /// As assistive technology does, also where the element is scrolled out of sight.
    void press(const QString& name) const;
    /// What a field or text holds.
    [[nodiscard]] QString text(const QString& name) const;
    /// Where it is on the screen.
    [[nodiscard]] QRect extents(const QString& name) const;
    /// What kind of element it says it is, in the words of the protocol: "list item".
    [[nodiscard]] QString role(const QString& name) const;
    [[nodiscard]] AtSpi::States states(const QString& name) const;

private:
    [[nodiscard]] std::optional<AtSpi::Node> find(const QString& name) const;
    [[nodiscard]] AtSpi::Node await(const QString& name) const;
    [[nodiscard]] std::optional<AtSpi::Node> application() const;

    QDBusConnection m_bus;
    qint64 m_pid;
};

} // namespace tolvane
