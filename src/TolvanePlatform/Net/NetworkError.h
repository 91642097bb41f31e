#pragma once

#include "TolvanePlatform/Base/Error.h"

namespace tolvane {

/// A request that got no complete answer. An answer with an error status is not one of these.
/// The description is a fixed text, so it never gives away an address or a key.
class NetworkError : public PlatformError {
public:
    /// The numbers are stored in job files and group reports, so they never change.
    enum class Kind {
        unknown = -1,
        badAddress = -1000,
        timedOut = -1001,
        hostNotFound = -1003,
        cannotConnect = -1004,
        connectionLost = -1005,
        tooManyRedirects = -1007,
        offline = -1009,
        badAnswer = -1011,
        tooLarge = -1103,
        secureConnectionFailed = -1200,
        untrustedCertificate = -1202,
    };

    explicit NetworkError(Kind kind);

    [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(number()); }
};

} // namespace tolvane
