#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace tolvane {

/// The base of everything the project throws. The description is fit to show to the user.
class Error : public std::exception {
public:
    explicit Error(QString description);

    [[nodiscard]] const QString& description() const noexcept { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

    /// Whether the work was called off rather than failed. Such an end is never reported as a problem.
    [[nodiscard]] virtual bool isCancellation() const noexcept { return false; }

private:
    QString m_description;
    QByteArray m_utf8;
};

/// A failure below the core, told by where it came from and by that source's own number for it.
class PlatformError : public Error {
public:
    enum class Domain { system, network, sound, media, data };

    PlatformError(Domain domain, int number, QString description);

    [[nodiscard]] Domain domain() const noexcept { return m_domain; }
    [[nodiscard]] int number() const noexcept { return m_number; }

private:
    Domain m_domain;
    int m_number;
};

/// A failed system call; `number()` is its `errno`.
class SystemError : public PlatformError {
public:
    explicit SystemError(int errorNumber);
    /// For a refusal that the system's own text would not explain.
    SystemError(int errorNumber, QString description);
};

/// The text to show for anything that was thrown.
[[nodiscard]] QString describe(const std::exception& error);
[[nodiscard]] QString describe(const std::exception_ptr& error);

[[nodiscard]] bool isCancellation(const std::exception_ptr& error);

/// A copy of the error in `error` if it is an `E`.
template <class E>
[[nodiscard]] std::optional<E> errorAs(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E& matching) {
        return matching;
    } catch (...) {
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tolvane
