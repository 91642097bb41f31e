/*
 * Reduces an exception to a fixed name and perhaps a number. An exception pointer is rethrown to
 * reach the object behind it, which then goes through the same checks as a reference. `outcome`
 * asks about cancellation before it looks for a code, and `summaryFailure` builds on it.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

#include <system_error>

namespace tolvane {
namespace {

DiagnosticsCode::Name nameOf(PlatformError::Domain domain)
{
    switch (domain) {
    case PlatformError::Domain::system: return DiagnosticsCode::Name::sysPOSIX;
    case PlatformError::Domain::network: return DiagnosticsCode::Name::netURL;
    case PlatformError::Domain::sound: return DiagnosticsCode::Name::sysOSStatus;
    case PlatformError::Domain::media: return DiagnosticsCode::Name::sysAV;
    case PlatformError::Domain::data: return DiagnosticsCode::Name::sysCocoa;
    }
    return DiagnosticsCode::Name::other;
}

} // namespace

DiagnosticsCode DiagnosticsCode::of(const std::exception& error)
{
    // The first match wins, so an error's own code goes before a bare system number.
    if (const auto* coded = dynamic_cast<const CodedError*>(&error))
        return coded->diagnosticsCode();
    if (const auto* platform = dynamic_cast<const PlatformError*>(&error))
        return {nameOf(platform->domain()), platform->number()};
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return {Name::sysPOSIX, system->code().value()};
    return {Name::other};
}

DiagnosticsCode DiagnosticsCode::of(const std::exception_ptr& error)
{
    try {
        // A null pointer throws nothing and ends as `other`.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return of(thrown);
    }
    return {Name::other};
}

DiagnosticsOutcome DiagnosticsCode::outcome(const std::exception_ptr& error)
{
    if (isCancellation(error))
        return {DiagnosticsResult::cancelled};
    return {DiagnosticsResult::failed, of(error)};
}

std::optional<DiagnosticsCode> DiagnosticsCode::summaryFailure(const std::exception_ptr& error)
{
    const auto code = outcome(error).code;
    // A cancellation has no code and stays without one. Only `other` is replaced, so a more
    // telling code is kept.
    return code && code->name == Name::other ? DiagnosticsCode{Name::summaryFailed} : code;
}

QString DiagnosticsCode::text() const
{
    // A number of 0 is shown too; only an absent one is left out.
    return number ? rawValue(name) + u' ' + QString::number(*number) : rawValue(name);
}

} // namespace tolvane
