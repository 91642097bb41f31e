/*
 * Gives each kind of network failure a fixed, localized sentence and hands it to `PlatformError`
 * together with the kind's number.
 */
#include "TolvanePlatform/Net/NetworkError.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

QString descriptionOf(NetworkError::Kind kind)
{
    using enum NetworkError::Kind;
    // There is no default label, so that a compiler can warn when a new kind has no text.
    // `unknown`, and any number outside the list, gets the general sentence at the end.
    switch (kind) {
    case badAddress: return localized("This isn't a web address.");
    case timedOut: return localized("The request timed out.");
    case hostNotFound: return localized("The server couldn't be found.");
    case cannotConnect: return localized("Couldn't connect to the server.");
    case connectionLost: return localized("The network connection was lost.");
    case tooManyRedirects: return localized("The server redirected too many times.");
    case offline: return localized("No internet connection.");
    case badAnswer: return localized("The server's answer couldn't be read.");
    case tooLarge: return localized("The server's answer is too large.");
    case secureConnectionFailed: return localized("A secure connection to the server couldn't be made.");
    case untrustedCertificate: return localized("The server's certificate isn't trusted.");
    case unknown: break;
    }
    return localized("The network request failed.");
}

} // namespace

// The kind is kept only as the error's number, from which `kind()` reads it back: `timedOut` is
// stored as -1001.
NetworkError::NetworkError(Kind kind) : PlatformError(Domain::network, static_cast<int>(kind), descriptionOf(kind)) {}

} // namespace tolvane
