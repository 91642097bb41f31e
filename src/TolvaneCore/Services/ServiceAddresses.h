#pragma once

#include <QUrl>

namespace tolvane {

/// Where the outside services are. Each has a variable, such as `TOLVANE_GROQ_URL`, that replaces its address.
/// A variable that would send keys unencrypted to another machine is ignored.
struct ServiceAddresses {
    QUrl anthropic;
    QUrl groq;
    QUrl assemblyAI;
    QUrl assemblyAILive;
    QUrl soniox;
    QUrl account;
    /// False when neither the environment nor the build names an account service; `account` then leads nowhere.
    bool namesAccountService = false;

    [[nodiscard]] static ServiceAddresses current();

    /// Whether a key may travel to `url`: encrypted, or to this computer alone. `plainScheme` is "http" or "ws".
    [[nodiscard]] static bool isSafe(const QUrl& url, const QString& plainScheme = "http");
};

} // namespace tolvane
