#pragma once

#include <QTemporaryDir>

namespace tolvane {

/// Cuts this process and its children off from the user's home, desktop, keyring and sound server, and gives them
/// an empty home instead. Every test and benchmark runs in one.
class Sandbox {
public:
    Sandbox();

    /// Empties the home, and puts the environment and the current folder back as they were at the start.
    void reset();

    [[nodiscard]] static QString home();
    /// Holds the private desktop's sockets.
    [[nodiscard]] static QString runtimeDirectory();

private:
    QTemporaryDir m_root;
    QByteArrayList m_environment;
};

/// A path in the sandbox's home for a test's own files.
[[nodiscard]] QString scratchPath(const QString& name);

/// The path of one of our programs, or of a tool that is built with the tests.
[[nodiscard]] QString programPath(const QString& name);
[[nodiscard]] QString toolPath(const QString& name);

} // namespace tolvane
