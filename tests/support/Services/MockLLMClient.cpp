/*
 * Answers each call from the behavior given at construction: a visitor picks the text or throws,
 * then the response gets fixed token counts and the requested model. Delays go through the clock,
 * so a test's clock decides how long they really take.
 */
#include "support/Services/MockLLMClient.h"

#include "TolvanePlatform/Base/Overloaded.h"

namespace tolvane {

QString MockLLMClient::echo(const QString& user)
{
    // Without tags, each split returns its whole input as the only part.
    return user.split("<transcript>").last().split("</transcript>").first();
}

LLMResponse MockLLMClient::complete(const QString&, const QString& user, const QString& model, int, Seconds timeout,
                                    const std::stop_token& stop)
{
    const Overloaded answer{
        [](const Fixed& fixed) { return fixed.text; },
        [](const Truncated& truncated) { return truncated.text; },
        [](const Fail& fail) -> QString { throw fail.error; },
        [&](const Delay& late) {
            // One sleep rather than a race, so that the outcome is certain on a clock that skips.
            m_clock.sleep(std::min(late.delay, timeout), stop);
            // A delay equal to the timeout still answers. With a timeout of 5 s, a delay of 6 s
            // sleeps for 5 s and then throws.
            return late.delay > timeout ? throw LLMError::timeout() : late.text;
        },
        [&](const FailIfContains& failing) {
            return user.contains(failing.part) ? throw LLMError::http(500, "mock failure") : echo(user);
        },
        [&](const EchoAfter& late) {
            m_clock.sleep(late.delay, stop);
            return echo(user);
        },
        [&](const Echo&) { return echo(user); },
    };

    LLMResponse response{std::visit(answer, m_behavior), {.input = 10, .output = 5, .cacheRead = 1000}, model};
    if (std::holds_alternative<Truncated>(m_behavior))
        response.stopReason = "max_tokens";
    return response;
}

} // namespace tolvane
