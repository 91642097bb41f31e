#pragma once

#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Services/Running.h"
#include "support/StandIns/StandIns.h"

namespace tolvane {

struct ServicesTest : testing::Test {
    StandIns services;
    HttpSession& session = HttpSession::shared();
    TestClock clock;
    ProxyAccount account{services.account.url(), AccountStandIn::sessionToken};
};

inline QJsonObject jsonOf(const char* text)
{
    return Json::parse(text).toObject();
}

/// The description of what `call` throws, and its diagnostics code after a bar.
inline QString failureOf(const std::function<void()>& call)
{
    const std::exception_ptr error = Result<void>::of(call).error();
    if (!error)
        return "no failure";
    // A cancellation gives its description alone, without bar or code.
    return isCancellation(error) ? describe(error) : describe(error) + " | " + DiagnosticsCode::of(error).text();
}

} // namespace tolvane
