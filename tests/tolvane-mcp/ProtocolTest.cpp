/*
 * Runs the server as a separate process and compares what it writes with the expected JSON. The
 * first test gives each input line a fresh server and checks output, error output and exit code
 * byte for byte. The others check the introduction, the tool schemas and the libraries that the
 * program is linked to.
 */
#include "TolvaneCore/Storage/Json.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Notes/McpClient.h"

namespace tolvane {
namespace {

// The id is pasted in as raw text, so that broken JSON can be sent as well.
QByteArray ping(const QByteArray& id)
{
    return R"({"method":"ping","id":)" + id + '}';
}

QByteArray pong(const QByteArray& id)
{
    return R"({"jsonrpc":"2.0","id":)" + id + R"(,"result":{}})" + '\n';
}

// The order of the keys matters, since replies are compared as bytes.
QByteArray failure(const QByteArray& id, const QByteArray& code, const QByteArray& message)
{
    return R"({"jsonrpc":"2.0","id":)" + id + R"(,"error":{"code":)" + code + R"(,"message":")" + message + "\"}}\n";
}

TEST(Protocol, AnyLineGetsItsReplyOrNoneAndTheServerGoesOn)
{
    const QByteArray parseError = failure("null", "-32700", "Parse error");
    const QByteArray invalid = failure("null", "-32600", "Invalid Request");
    std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"", ""},
        {"\r", ""},
        {R"({"method":"notifications/initialized"})", ""},
        {ping("1") + '\r', pong("1")},
        {R"({"method":"resources/list","id":"x"})", failure(R"("x")", "-32601", "Method not found")},
        {R"({"a":"\"id\":1,","\u0069d" : 7 ,"params":{"id":2},"method":"ping"})", pong("7")},
        {R"({"id":3,"method":"ping","params":")" + QByteArray(5'000'000, 'x') + "\"}", pong("3")},
        {ping("\"\xff\xfe\""), parseError},
        {ping("1e999"), parseError},
        {ping(QByteArray(100'000, '[') + QByteArray(100'000, ']')), parseError},
        {QByteArray(3, '\0'), parseError},
    };
    // Some of these are valid JSON, such as 7 or a batch, but count as parse errors because they
    // are no usable request.
    for (const char* line : {"   ", "{", "7", R"([{"method":"ping","id":1}])", R"({"id":1})", R"({"method":5,"id":1})"})
        cases.emplace_back(line, parseError);
    // The written form decides: 1.0 and 1e2 are whole numbers and are refused all the same.
    for (const char* id : {"true", "1.5", "1.0", "1e2", "{}", "[1]"})
        cases.emplace_back(ping(id), invalid);
    // These must come back exactly as sent. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, and the last two are the lowest signed and the highest unsigned 64-bit integers.
    for (const char* id :
         {"null", R"("a/ș\n")", "0", "9007199254740993", "-9223372036854775808", "18446744073709551615"})
        cases.emplace_back(ping(id), pong(id));

    for (const auto& [line, reply] : cases) {
        SCOPED_TRACE(line.left(80).constData());
        McpClient server;
        // The second request shows that the server goes on after the first line. It has no
        // newline, so a last line cut off by the end of input must be answered too.
        server.finishInput(line + '\n' + ping("99"));
        EXPECT_EQ(server.wait(), 0);
        EXPECT_EQ(server.readAllStandardOutput(), reply + pong("99"));
        EXPECT_EQ(server.readAllStandardError(), "");
    }
}

TEST(Protocol, IntroducesItselfAndItsTools)
{
    McpClient server;
    // `QJsonObject` keeps its keys sorted, which makes the serialized text predictable.
    EXPECT_EQ(Json::serialize(server.request("initialize")),
              R"({"capabilities":{"tools":{}},"protocolVersion":"2025-06-18",)"
              R"("serverInfo":{"name":"tolvane","version":"1"}})");
    EXPECT_EQ(server.request("initialize", {{"protocolVersion", ""}}).value("protocolVersion"), QJsonValue(""));

    const QJsonArray tools = server.request("tools/list").value("tools").toArray();
    ASSERT_EQ(tools.size(), 4);
    // Tools are picked by position, so reordering the server's list breaks these checks.
    EXPECT_EQ(Json::serialize(tools[0]["inputSchema"]),
              R"({"properties":{"limit":{"type":"integer"}},"required":[],"type":"object"})");
    EXPECT_EQ(Json::serialize(tools[3]["inputSchema"]),
              R"({"properties":{"query":{"type":"string"}},"required":["query"],"type":"object"})");
}

TEST(Protocol, TheProgramLoadsNothingGraphicalAudioOrNetwork)
{
    // `ldd` also lists what the libraries themselves depend on, so an indirect dependency fails
    // the test too.
    const QByteArray libraries = outputOf("ldd", {programPath("tolvane-mcp")});
    for (const char* name : {"Qt6Gui", "Qt6Network", "pulse", "curl", "secret", "cld2", "hunspell"})
        EXPECT_FALSE(libraries.contains(name)) << name;
}

} // namespace
} // namespace tolvane
