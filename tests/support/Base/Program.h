#pragma once

#include "TolvanePlatform/Base/Error.h"

#include <QProcess>

namespace tolvane {

/// A child process that ends with this object, or with the test's process if that dies first.
class Program : public QProcess {
public:
    /// Throws when it cannot be started.
    explicit Program(const QString& program, const QStringList& arguments = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Program() override;

    /// Sends `input` and closes the program's input.
    void finishInput(const QByteArray& input = {});

    /// Waits for the end and returns the exit code, or -1 when it crashed or does not end.
    int wait();
};

/// Runs a program to its end and returns what it printed. Throws unless it succeeds.
QByteArray outputOf(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// Runs a program to its end and tells whether it succeeded.
[[nodiscard]] bool succeeds(const QString& program, const QStringList& arguments);

} // namespace tolvane
