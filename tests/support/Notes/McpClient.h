#pragma once

#include "support/Base/Program.h"

#include <QJsonObject>

namespace tolvane {

/// Starts the real `tolvane-mcp` and talks to it over its pipes. A reply that does not come throws.
class McpClient : public Program {
public:
    McpClient();

    /// Sends one request and returns its result.
    QJsonObject request(const QString& method, const QJsonObject& params = {});
    /// The text that a tool answers with.
    QString call(const QString& tool, const QJsonObject& arguments = {});
};

} // namespace tolvane
