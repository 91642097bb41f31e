#pragma once

#include "TolvaneCore/Typing/Session/KeyboardSessionState.h"

namespace tolvane {

/// The session's file, in a folder that both processes can reach. The last writer wins, a reader always sees a
/// whole record, and no failure is reported or logged.
class KeyboardSessionStore {
public:
    explicit KeyboardSessionStore(const QString& directory, Clock& clock = Clock::system());

    [[nodiscard]] const QString& url() const { return m_path; }

    /// `KeyboardSessionState::off()` when the file is missing or unreadable.
    [[nodiscard]] KeyboardSessionState read() const;

    /// Stores `state` with the present as its `updatedAt`.
    void write(KeyboardSessionState state) const;

private:
    QString m_path;
    Clock& m_clock;
};

} // namespace tolvane
