#pragma once

#include "support/Base/Program.h"

namespace tolvane {

/// An application on the private desktop to type into. It has the keyboard by the time it is constructed.
class TargetWindow {
public:
    /// Returns once it has the keyboard again.
    void activate() const;
    [[nodiscard]] bool isActive() const;

    /// Stops the process where it stands, as if it hung.
    void freeze() const;
    void thaw() const;

    [[nodiscard]] qint64 pid() const { return m_program.processId(); }

protected:
    TargetWindow(const QString& program, const QStringList& arguments);
    ~TargetWindow();

    /// Throws when `condition` never holds.
    void await(const QString& what, const std::function<bool()>& condition) const;

    Program m_program;

private:
    QString m_window;
};

} // namespace tolvane
