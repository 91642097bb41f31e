/*
 * Works out where each outside service is: the address in its environment variable if that passes
 * isSafe(), or else a fixed one. The environment is read again at each call of current(). The
 * account service has one more source between the two, the address given by the build, which must
 * pass the same check.
 */
#include "TolvaneCore/Services/ServiceAddresses.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Net/Urls.h"

namespace tolvane {
namespace {

std::optional<QUrl> configured(const char* variable, const QString& text, const QString& plainScheme)
{
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (ServiceAddresses::isSafe(url, plainScheme))
        return url;
    Log::app.error("%1 is ignored: it must be a %2s address, or a %2 address of this computer", variable, plainScheme);
    return std::nullopt;
}

QUrl address(const char* variable, const char* usual, const QString& plainScheme = "http")
{
    return configured(variable, qEnvironmentVariable(variable), plainScheme).value_or(QUrl(usual));
}

std::optional<QUrl> accountService()
{
    constexpr const char* name = "TOLVANE_ACCOUNT_URL";
    // A refused variable counts as an unset one, so the built-in address still gets its turn after
    // the error is logged.
    const auto fromEnvironment = configured(name, qEnvironmentVariable(name), "http");
    return fromEnvironment ? fromEnvironment : configured(name, BUILT_IN_ACCOUNT_URL, "http");
}

} // namespace

bool ServiceAddresses::isSafe(const QUrl& url, const QString& plainScheme)
{
    // Adding an "s" makes "https" of "http" and "wss" of "ws", so one rule serves both. The plain
    // scheme passes only for a loopback address.
    const bool isEncrypted = url.scheme() == plainScheme + u's';
    return url.isValid() && !url.host().isEmpty() &&
           (isEncrypted || (url.scheme() == plainScheme && Urls::isLoopback(url)));
}

ServiceAddresses ServiceAddresses::current()
{
    // Kept as an optional because `account` below gets a URL either way, and only this tells
    // whether a service was named. The ".invalid" domain is reserved and never resolves.
    const auto account = accountService();
    return {
        .anthropic = address("TOLVANE_ANTHROPIC_URL", "https://api.anthropic.com"),
        .groq = address("TOLVANE_GROQ_URL", "https://api.groq.com"),
        .assemblyAI = address("TOLVANE_ASSEMBLYAI_URL", "https://api.assemblyai.com"),
        .assemblyAILive = address("TOLVANE_ASSEMBLYAI_LIVE_URL", "wss://streaming.assemblyai.com", "ws"),
        .soniox = address("TOLVANE_SONIOX_URL", "https://api.soniox.com"),
        .account = account.value_or(QUrl("https://account.tolvane.invalid")),
        .namesAccountService = account.has_value(),
    };
}

} // namespace tolvane
