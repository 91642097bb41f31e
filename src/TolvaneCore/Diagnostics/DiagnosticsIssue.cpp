/*
 * Reduces events to failures and derives every text of a report from the issue's four fields.
 * fromEvent makes the issue, tags writes it as strings, and fromTags rebuilds it, refusing tags
 * that do not add up to a failure. The message, fingerprint and throttle key use the code where
 * there is one.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsIssue.h"

#include "TolvaneCore/Text/Numbers.h"

namespace tolvane {
namespace {

constexpr auto screenTag = "tolvane.screen";
constexpr auto actionTag = "tolvane.action";
constexpr auto resultTag = "tolvane.result";
constexpr auto codeTag = "tolvane.code";
constexpr auto numberTag = "tolvane.code_number";

bool isFailure(std::optional<DiagnosticsResult> result)
{
    return result == DiagnosticsResult::failed || result == DiagnosticsResult::noResponse;
}

template <class Enum>
QString textOf(const std::optional<Enum>& value, const QString& whenAbsent = {})
{
    return value ? rawValue(*value) : whenAbsent;
}

} // namespace

// Actions that ended ok or cancelled give nothing, nor do app starts and keyboard samples.
std::optional<DiagnosticsIssue> DiagnosticsIssue::fromEvent(const DiagnosticsEvent& event)
{
    if (const auto* timed = std::get_if<DiagnosticsEvent::Action>(&event.value); timed && isFailure(timed->result))
        return DiagnosticsIssue{timed->action, timed->result, timed->code, timed->screen};
    if (const auto* problem = std::get_if<DiagnosticsEvent::Problem>(&event.value))
        return DiagnosticsIssue{.code = problem->code, .screen = problem->screen};
    return std::nullopt;
}

std::optional<DiagnosticsIssue> DiagnosticsIssue::fromTags(const Tags& tags)
{
    // An absent tag is allowed, but one that is present and does not parse spoils the whole set.
    // Otherwise a misspelt result would pass for a missing one.
    bool wellFormed = true;
    const auto read = [&](const char* key, auto parse) {
        const auto tag = tags.find(key);
        const auto value = tag == tags.end() ? std::nullopt : parse(tag->second);
        wellFormed = wellFormed && (value || tag == tags.end());
        return value;
    };
    const auto screen = read(screenTag, fromRawValue<DiagnosticsScreen>);
    const auto action = read(actionTag, fromRawValue<DiagnosticsAction>);
    const auto result = read(resultTag, fromRawValue<DiagnosticsResult>);
    const auto name = read(codeTag, fromRawValue<DiagnosticsCode::Name>);
    const auto number = read(numberTag, Numbers::parseInteger);

    // With an action the result must be a failure. Without one there must be a code name and no
    // result, which is the shape fromEvent gives a problem.
    const bool isIssue = action ? isFailure(result) : name && !result;
    if (!wellFormed || !screen || !isIssue)
        return std::nullopt;
    // A number without a code name is dropped, since it has no meaning alone.
    return DiagnosticsIssue{action, result, name ? std::optional(DiagnosticsCode{*name, number}) : std::nullopt,
                            *screen};
}

DiagnosticsIssue::Tags DiagnosticsIssue::tags() const
{
    Tags tags{{screenTag, rawValue(screen)}};
    if (action)
        tags[actionTag] = rawValue(*action);
    if (result)
        tags[resultTag] = rawValue(*result);
    if (code)
        tags[codeTag] = rawValue(code->name);
    if (code && code->number)
        tags[numberTag] = QString::number(*code->number);
    return tags;
}

QString DiagnosticsIssue::message() const
{
    // A failed import without a code, on the menu, reads "import failed (menu)".
    const QString head = action ? rawValue(*action) + u' ' + textOf(result) : "problem";
    return head + (code ? ": " + code->text() : QString()) + " (" + rawValue(screen) + u')';
}

QStringList DiagnosticsIssue::fingerprint() const
{
    return {"tolvane", textOf(action, "problem"), code ? code->text() : textOf(result), rawValue(screen)};
}

QString DiagnosticsIssue::throttleKey() const
{
    // Different actions that fail with the same code share one key; without a code the key is, for
    // example, "import.no_response".
    return code ? code->text() : textOf(action) + u'.' + textOf(result);
}

} // namespace tolvane
