/*
 * Rebuilds an event from the top down: each nested object has a function that starts from an empty
 * object and takes over named keys, so a new field stays out until it is listed here. Names of
 * exceptions and mechanisms must look like identifiers or be listed, and file paths go through
 * trim(). Message, tags and fingerprint are made anew from an issue recognised in the tags.
 * Metrics take a shorter way: the name decides whether the metric passes at all, then attributes
 * and unit are thinned out in a copy. The filter changes no state of its own.
 */
#include "TolvaneSentry/PrivacyFilter.h"

#include "TolvaneCore/Diagnostics/DiagnosticsIssue.h"
#include "TolvaneCore/Diagnostics/DiagnosticsMetric.h"

#include <QJsonArray>

#include <set>

namespace tolvane {
namespace {

using Allowed = std::set<QString>;

const std::map<QString, Allowed>& keptContext()
{
    static const std::map<QString, Allowed> kept{
        {"device", {"model", "family", "arch"}},
        {"os", {"name", "version"}},
        {"app", {"app_version", "app_build"}},
    };
    return kept;
}

// These names contain spaces, which isWord() refuses, so exception() can pass them only through
// this list.
const Allowed& reporterExceptionTypes()
{
    static const Allowed types{
        "C++ Exception",
        "Mach Exception",
        "Signal Exception",
        "User Reported Exception",
        "Unknown Exception",
        "App Hanging",
        "App Hang Fully Blocked",
        "App Hang Non Fully Blocked",
        "Fatal App Hang Fully Blocked",
        "Fatal App Hang Non Fully Blocked",
    };
    return types;
}

/// System names that are no words but say nothing about the user.
const Allowed& systemExceptionTypes()
{
    static const Allowed types{"com.apple.coreaudio.avfaudio"};
    return types;
}

// These pass with whatever text they hold, unlike those in ownAttributeValues(), where the value
// must be listed too.
const Allowed& keptReporterAttributes()
{
    static const Allowed names{"sentry.release", "sentry.environment", "device.model", "os.version"};
    return names;
}

// Takes the values from the enum itself, so a case that allCases() yields is let through without a
// change here.
template <class Enum>
Allowed rawValuesOf()
{
    Allowed values;
    for (const Enum value : allCases<Enum>())
        values.insert(rawValue(value));
    return values;
}

// The values are compared as text: "after_timeout" passes as the string "true", while a JSON
// boolean is dropped before this table is asked.
const std::map<QString, Allowed>& ownAttributeValues()
{
    static const std::map<QString, Allowed> values{
        {"action", rawValuesOf<DiagnosticsAction>()},
        {"result", rawValuesOf<DiagnosticsResult>()},
        {"screen", rawValuesOf<DiagnosticsScreen>()},
        {"after_timeout", {"true"}},
        {"start", {"cold", "warm"}},
    };
    return values;
}

// A missing key is skipped, not added as null. Values go over whole and unchecked, nested ones
// included, so name only keys whose entire content may leave.
void copy(const QJsonObject& from, QJsonObject& to, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (const auto found = from.find(QLatin1StringView(key)); found != from.end())
            to.insert(found.key(), found.value());
}

// An entry that is no object reaches the transform as an empty one, so the result has as many
// entries as the input and positions stay the same.
template <class Transform>
QJsonArray mapped(const QJsonArray& items, Transform transform)
{
    QJsonArray result;
    for (const auto& item : items)
        result.append(transform(item.toObject()));
    return result;
}

/// Only the entries whose values are numbers.
QJsonObject numbersOf(const QJsonObject& details)
{
    // From {"number": 11, "name": "SIGSEGV"} only the number remains.
    QJsonObject numbers;
    for (auto entry = details.begin(); entry != details.end(); ++entry)
        if (entry.value().isDouble())
            numbers.insert(entry.key(), entry.value());
    return numbers;
}

// Hands over only the program's own tags with string values; whether they make up an issue is for
// fromTags() to decide. Tags set by others are left behind even when it succeeds.
std::optional<DiagnosticsIssue> issueOfTags(const QJsonObject& tags)
{
    DiagnosticsIssue::Tags own;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)
        if (tag.key().startsWith("tolvane.") && tag.value().isString())
            own[tag.key()] = tag.value().toString();
    return DiagnosticsIssue::fromTags(own);
}

} // namespace

QJsonObject PrivacyFilter::event(const QJsonObject& incoming) const
{
    QJsonObject result;
    copy(incoming, result, {"level", "event_id", "timestamp", "platform", "release", "dist", "environment"});
    // Set even if the event brought no "sdk", because the result carries a setting that must be
    // there in any case.
    result["sdk"] = sdk(incoming["sdk"].toObject());
    if (incoming.contains("exception"))
        result["exception"] =
            QJsonObject{{"values", mapped(incoming["exception"]["values"].toArray(),
                                          [this](const QJsonObject& item) { return exception(item); })}};
    if (incoming.contains("threads")) {
        result["threads"] =
            QJsonObject{{"values", mapped(incoming["threads"]["values"].toArray(), [this](const QJsonObject& thread) {
                             QJsonObject copied;
                             copy(thread, copied, {"id", "crashed"});
                             if (thread.contains("stacktrace"))
                                 copied["stacktrace"] = stacktrace(thread["stacktrace"].toObject());
                             return copied;
                         })}};
    }
    if (incoming.contains("stacktrace"))
        result["stacktrace"] = stacktrace(incoming["stacktrace"].toObject());
    if (incoming.contains("debug_meta"))
        result["debug_meta"] = QJsonObject{{"images", mapped(incoming["debug_meta"]["images"].toArray(),
                                                             [this](const QJsonObject& item) { return image(item); })}};
    result["contexts"] = context(incoming["contexts"].toObject());

    // The incoming message and fingerprint are not read. All three fields come from the recognised
    // issue, so text that someone put into the event cannot pass along with valid tags. Without an
    // issue the event still goes out, but lacks these fields.
    if (incoming["tags"].isObject())
        if (const auto issue = issueOfTags(incoming["tags"].toObject())) {
            QJsonObject tags;
            for (const auto& [key, value] : issue->tags())
                tags[key] = value;
            result["tags"] = tags;
            result["fingerprint"] = QJsonArray::fromStringList(issue->fingerprint());
            result["message"] = QJsonObject{{"formatted", issue->message()}};
        }
    return result;
}

std::optional<ReporterMetric> PrivacyFilter::metric(const ReporterMetric& incoming) const
{
    if (!fromRawValue<DiagnosticsMetric::Name>(incoming.name))
        return std::nullopt;
    ReporterMetric result = incoming;
    // The type is checked first, so even a kept attribute such as "os.version" goes when it is not
    // a string. For the program's own, both name and value must match: "start" with "cold" stays,
    // "start" with "tepid" goes.
    std::erase_if(result.attributes, [](const auto& attribute) {
        const auto& [name, value] = attribute;
        if (!value.isString())
            return true;
        if (keptReporterAttributes().contains(name))
            return false;
        const auto allowed = ownAttributeValues().find(name);
        return allowed == ownAttributeValues().end() || !allowed->second.contains(value.toString());
    });
    // An unlisted unit costs only the unit, not the metric.
    if (result.unit && *result.unit != "second" && *result.unit != "mebibyte")
        result.unit.reset();
    return result;
}

bool PrivacyFilter::isWord(const QString& text)
{
    constexpr qsizetype longest = 64;
    // The test for empty text must come first, as front() needs a character. The limit is in UTF-8
    // bytes, which equals the number of characters for text that passes the check below.
    if (text.isEmpty() || (text.front() >= u'0' && text.front() <= u'9') || text.toUtf8().size() > longest)
        return false;
    return std::ranges::all_of(text, [](QChar character) {
        const char16_t code = character.unicode();
        return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') ||
               code == u'_';
    });
}

QString PrivacyFilter::trim(const QString& path) const
{
    // "/usr/lib/libz.so" stays whole, as it says nothing about the user. A system prefix is not
    // enough, though: "/System/Volumes/Data/" also leads to home folders, so such paths are
    // shortened like the rest.
    const bool isSystem = path.startsWith("/System/") || path.startsWith("/usr/");
    const bool isUsers =
        path.startsWith("/System/Volumes/Data/") || path.contains("/Users/") || path.contains("/home/");
    if (isSystem && !isUsers)
        return path;

    // Without this, a bundle path that ends in a slash would give an empty name and its files
    // would lose their inner path.
    QString bundle = m_bundlePath;
    while (bundle.endsWith(u'/'))
        bundle.chop(1);
    const QString bundleName = bundle.sliced(bundle.lastIndexOf(u'/') + 1);
    // The folder is matched under its present name but written under a fixed one, since the user
    // may have renamed it. For a bundle "/Apps/Mine.app", the path "/Apps/Mine.app/Contents/x"
    // becomes "Tolvane.app/Contents/x".
    if (bundleName.endsWith(".app")) {
        const QString marker = u'/' + bundleName + u'/';
        if (const qsizetype at = path.indexOf(marker); at >= 0)
            return QString(bundleName == "TolvanePhone.app" ? "TolvanePhone.app" : "Tolvane.app") + u'/' +
                   path.sliced(at + marker.size());
    }
    // "/opt/lib/x.so/" gives "x.so". The loop leaves at least one character, so "/" alone ends up
    // as empty text.
    QString last = path;
    while (last.size() > 1 && last.endsWith(u'/'))
        last.chop(1);
    return last.sliced(last.lastIndexOf(u'/') + 1);
}

QJsonObject PrivacyFilter::exception(const QJsonObject& incoming) const
{
    const QString type = incoming["type"].toString();
    const bool isKnown = incoming["type"].isString() && (isWord(type) || reporterExceptionTypes().contains(type) ||
                                                         systemExceptionTypes().contains(type));
    // A type that is not accepted is replaced, so the exception keeps its place in the list. Its
    // "value", where free text usually sits, is not copied.
    QJsonObject result{{"type", isKnown ? type : "Unknown Exception"}};
    copy(incoming, result, {"thread_id"});
    if (incoming["mechanism"].isObject())
        result["mechanism"] = mechanism(incoming["mechanism"].toObject());
    if (incoming["stacktrace"].isObject())
        result["stacktrace"] = stacktrace(incoming["stacktrace"].toObject());
    return result;
}

QJsonObject PrivacyFilter::mechanism(const QJsonObject& incoming)
{
    const QString type = incoming["type"].toString();
    QJsonObject result{{"type", isWord(type) ? type : "generic"}};
    copy(incoming, result, {"handled"});
    // Made a boolean here, so a value of another type turns into false and cannot carry text.
    if (incoming.contains("synthetic"))
        result["synthetic"] = incoming["synthetic"].toBool();
    if (incoming["meta"].isObject()) {
        const QJsonObject meta = incoming["meta"].toObject();
        QJsonObject kept;
        // Even in these two groups only numbers survive; a group that is not an object is left
        // out.
        for (const char* details : {"signal", "mach_exception"})
            if (meta[QLatin1StringView(details)].isObject())
                kept[QLatin1StringView(details)] = numbersOf(meta[QLatin1StringView(details)].toObject());
        result["meta"] = kept;
    }
    return result;
}

// The registers are written empty whatever came in, since their contents could be pieces of user
// data.
QJsonObject PrivacyFilter::stacktrace(const QJsonObject& incoming) const
{
    return {{"frames", mapped(incoming["frames"].toArray(), [this](const QJsonObject& item) { return frame(item); })},
            {"registers", QJsonObject()}};
}

QJsonObject PrivacyFilter::frame(const QJsonObject& incoming) const
{
    QJsonObject result;
    // The addresses must stay as they are: together with the image list they let the service find
    // the function names.
    copy(incoming, result, {"function", "module", "instruction_addr", "symbol_addr", "image_addr", "in_app"});
    if (incoming["package"].isString())
        result["package"] = trim(incoming["package"].toString());
    return result;
}

QJsonObject PrivacyFilter::image(const QJsonObject& incoming) const
{
    QJsonObject result;
    copy(incoming, result, {"type", "debug_id", "image_size", "image_addr", "image_vmaddr"});
    if (incoming["code_file"].isString())
        result["code_file"] = trim(incoming["code_file"].toString());
    return result;
}

QJsonObject PrivacyFilter::context(const QJsonObject& contexts)
{
    QJsonObject result;
    // Goes through the allow-list and not through the input, so an unknown context is never looked
    // at. Values that are not strings are dropped, and a context with nothing left is omitted.
    for (const auto& [name, keys] : keptContext()) {
        const QJsonObject incoming = contexts[name].toObject();
        QJsonObject kept;
        for (const QString& key : keys)
            if (incoming[key].isString())
                kept[key] = incoming[key];
        if (!kept.isEmpty())
            result[name] = kept;
    }
    return result;
}

QJsonObject PrivacyFilter::sdk(const QJsonObject& incoming)
{
    // Asks the service not to work out the sender's address from the connection. Incoming settings
    // are ignored, so they cannot undo this.
    QJsonObject result{{"settings", QJsonObject{{"infer_ip", "never"}}}};
    for (const char* key : {"name", "version"})
        if (incoming[QLatin1StringView(key)].isString())
            result[QLatin1StringView(key)] = incoming[QLatin1StringView(key)];
    return result;
}

} // namespace tolvane
