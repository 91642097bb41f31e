/*
 * Converts a diagnostics event to JSON and back, as an object whose single key names the case.
 * toJson visits the variant and fromJson chooses the type by the same four names, so both must
 * change together.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Overloaded.h"

namespace tolvane {

QJsonValue DiagnosticsEvent::toJson() const
{
    const Overloaded encodeCase{
        [](const Action& action) {
            return QJsonObject{{"action", Json::encode(action)}};
        },
        [](const Problem& problem) {
            return QJsonObject{{"problem", Json::encode(problem)}};
        },
        [](const AppStart& start) {
            return QJsonObject{{"appStart", Json::encode(start)}};
        },
        [](const KeyboardSample& sample) {
            // Samples sit one level deeper, under "_0", where the other cases put their fields
            // directly beneath the case name. fromJson unwraps the same key.
            return QJsonObject{{"keyboardSample", QJsonObject{{"_0", Json::encode(sample)}}}};
        },
    };
    return std::visit(encodeCase, value);
}

DiagnosticsEvent DiagnosticsEvent::fromJson(const QJsonValue& json)
{
    const auto [name, fields] = Json::decodeCase(json, {"action", "problem", "appStart", "keyboardSample"});
    if (name == "action")
        return {Json::decode<Action>(fields)};
    if (name == "problem")
        return {Json::decode<Problem>(fields)};
    if (name == "appStart")
        return {Json::decode<AppStart>(fields)};
    return {Json::decode<KeyboardSample>(fields["_0"])};
}

} // namespace tolvane
