/*
 * Exchanges JSON-RPC messages with the program, each on a line of its own, one request and one
 * reply at a time.
 */
#include "support/Notes/McpClient.h"

#include "TolvaneCore/Storage/Json.h"
#include "support/Base/Sandbox.h"

namespace tolvane {

McpClient::McpClient() : Program(programPath("tolvane-mcp")) {}

QJsonObject McpClient::request(const QString& method, const QJsonObject& params)
{
    write(Json::serialize(QJsonObject{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}) + '\n');
    // A reply may arrive in pieces, so this waits until a whole line is there.
    while (!canReadLine()) {
        if (!waitForReadyRead())
            throw Error("tolvane-mcp did not answer " + method);
    }
    return Json::parse(readLine())["result"].toObject();
}

QString McpClient::call(const QString& tool, const QJsonObject& arguments)
{
    const QJsonObject result = request("tools/call", {{"name", tool}, {"arguments", arguments}});
    // With no content in the result, this gives an empty string.
    return result["content"][0]["text"].toString();
}

} // namespace tolvane
