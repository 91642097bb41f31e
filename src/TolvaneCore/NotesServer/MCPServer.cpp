/*
 * Handles one JSON-RPC message at a time: handle() parses it and settles its id, result() picks
 * the answer by method name, and reply() wraps it up. A request that can't be read or names an
 * unknown method gets a JSON-RPC error. A tool that fails gets a normal result with isError in it,
 * so the assistant can read the text.
 */
#include "TolvaneCore/NotesServer/MCPServer.h"

#include "TolvaneCore/NotesServer/EpisodeTools.h"
#include "TolvaneCore/NotesServer/RequestId.h"

namespace tolvane {
namespace {

struct Failure {
    int code;
    const char* message;
};

constexpr Failure parseError{-32700, "Parse error"};
constexpr Failure invalidRequest{-32600, "Invalid Request"};
constexpr Failure methodNotFound{-32601, "Method not found"};

/// `id` is JSON text already.
QByteArray reply(const QByteArray& id, const char* member, const QJsonObject& body)
{
    // The id is joined in as text, since passing it through QJsonObject could round a large
    // integer that echoedId() took care to keep.
    return R"({"jsonrpc":"2.0","id":)" + id + ",\"" + member + "\":" + Json::serialize(body) + '}';
}

// JSON-RPC wants a null id when the request's own couldn't be determined.
QByteArray failure(const Failure& error, const QByteArray& id = "null")
{
    return reply(id, "error", {{"code", error.code}, {"message", error.message}});
}

QJsonObject introduction(const QJsonObject& params)
{
    constexpr auto defaultProtocolVersion = "2025-06-18";
    // The client's version is sent back as it came; the default is for one that is missing or not
    // a string.
    return {
        {"protocolVersion", params["protocolVersion"].toString(defaultProtocolVersion)},
        {"capabilities", QJsonObject{{"tools", QJsonObject()}}},
        {"serverInfo", QJsonObject{{"name", "tolvane"}, {"version", "1"}}},
    };
}

} // namespace

std::optional<QByteArray> MCPServer::handle(const QByteArray& line) const
{
    // Input that can't be parsed becomes an empty object, which then fails the check for a method.
    const QJsonObject request = Json::tryFromBytes<QJsonObject>(line).value_or(QJsonObject());
    if (!request["method"].isString())
        return failure(parseError);
    // A null id is still an id and gets a reply; only a missing one marks a notification.
    if (!request.contains("id"))
        return std::nullopt;
    const auto id = echoedId(request["id"], line);
    if (!id)
        return failure(invalidRequest);

    const auto answer = result(request["method"].toString(), request["params"].toObject());
    return answer ? reply(*id, "result", *answer) : failure(methodNotFound, *id);
}

std::optional<QJsonObject> MCPServer::result(const QString& method, const QJsonObject& params) const
{
    if (method == u"initialize")
        return introduction(params);
    // The empty object is a full answer, whereas nullopt would be reported as an unknown method.
    if (method == u"ping")
        return QJsonObject();
    if (method == u"tools/list")
        return QJsonObject{{"tools", EpisodeTools::descriptions()}};
    if (method == u"tools/call")
        return callTool(params);
    return std::nullopt;
}

QJsonObject MCPServer::callTool(const QJsonObject& params) const
{
    const auto outcome = EpisodeTools::call(m_library, params["name"].toString(), params["arguments"].toObject());
    QJsonObject answer{{"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", outcome.text}}}}};
    if (outcome.isError)
        answer.insert("isError", true);
    return answer;
}

} // namespace tolvane
