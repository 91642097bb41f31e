/*
 * Builds the texts of errors and looks into captured exceptions by throwing them again.
 */
#include "TolvanePlatform/Base/Error.h"

#include <system_error>

namespace tolvane {

// The UTF-8 copy is kept because `what()` returns a pointer into it. It is made from the member,
// as the parameter has been moved from by then, so `m_description` must stay declared first.
Error::Error(QString description) : m_description(std::move(description)), m_utf8(m_description.toUtf8()) {}

PlatformError::PlatformError(Domain domain, int number, QString description)
    : Error(std::move(description)), m_domain(domain), m_number(number)
{}

SystemError::SystemError(int errorNumber)
    : PlatformError(Domain::system, errorNumber, QString::fromStdString(std::generic_category().message(errorNumber)))
{}

SystemError::SystemError(int errorNumber, QString description)
    : PlatformError(Domain::system, errorNumber, std::move(description))
{}

QString describe(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

QString describe(const std::exception_ptr& error)
{
    try {
        // A null pointer throws nothing and ends in the empty string below.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return describe(thrown);
    }
    return {};
}

bool isCancellation(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Error& thrown) {
        return thrown.isCancellation();
    } catch (...) {
        return false;
    }
    return false;
}

} // namespace tolvane
