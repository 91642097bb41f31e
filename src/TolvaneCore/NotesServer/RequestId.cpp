#include "TolvaneCore/NotesServer/RequestId.h"

#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Pattern.h"

namespace tolvane {
namespace {

qsizetype closingQuote(const QByteArray& json, qsizetype opening)
{
    qsizetype position = opening + 1;
    while (position < json.size() && json[position] != '"')
        position += json[position] == '\\' ? 2 : 1;
    return position;
}

/// The key may be spelled with escapes.
bool isIdKey(const QByteArray& quoted)
{
    return Json::tryFromBytes<QJsonArray>('[' + quoted + ']') == QJsonArray{"id"};
}

/// Where the value of the object's own "id" begins. Of two, the last counts, as it does for the parser.
qsizetype idPosition(const QByteArray& object)
{
    qsizetype found = 0;
    qsizetype lastString = 0;
    int depth = 0;
    for (qsizetype position = 0; position < object.size(); ++position) {
        const char byte = object[position];
        if (byte == '"') {
            lastString = position;
            position = closingQuote(object, position);
        } else if (byte == '{' || byte == '[') {
            ++depth;
        } else if (byte == '}' || byte == ']') {
            --depth;
        } else if (byte == ':' && depth == 1 && isIdKey(object.sliced(lastString, position - lastString))) {
            found = position + 1;
        }
    }
    return found;
}

/// Taken from the text, because the parser rounds integers from 2^63 on and cannot tell 1.0 from 1.
std::optional<QByteArray> integerId(const QByteArray& request)
{
    static const Pattern integer(R"(\A\s*+(-?(?:0|[1-9][0-9]*+))\s*+[,}])");
    const auto match = integer.firstMatch(QString::fromLatin1(request.sliced(idPosition(request))));
    return match ? std::optional(match->captured(1).toLatin1()) : std::nullopt;
}

} // namespace

std::optional<QByteArray> echoedId(const QJsonValue& id, const QByteArray& request)
{
    if (id.isDouble())
        return integerId(request);
    if (!id.isString() && !id.isNull())
        return std::nullopt;
    // Only objects and arrays can be serialised, so it is wrapped in one and the brackets are cut off.
    return Json::serialize(QJsonArray{id}).sliced(1).chopped(1);
}

} // namespace tolvane
