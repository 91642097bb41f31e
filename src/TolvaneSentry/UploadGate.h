#pragma once

#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Net/HttpSession.h"

namespace tolvane {

/// Why the gate refused a request.
class UploadRefused : public Error {
public:
    static constexpr const char* domain = "com.tolvane.diagnostics.gate";
    static constexpr int code = 1;

    UploadRefused() : Error("Error reports are switched off") {}
};

/// Every request of the crash reporter passes here. While the gate is closed, which it is when the process starts,
/// each one fails at once with `UploadRefused`; closing it cancels those under way. Any thread may use it.
class UploadGate {
public:
    [[nodiscard]] static bool isOpen();
    static void open();
    /// Closes the gate and calls off every request that is under way.
    static void close();

    static HttpResponse send(HttpSession& session, const HttpRequest& request, const std::stop_token& stop);
};

} // namespace tolvane
