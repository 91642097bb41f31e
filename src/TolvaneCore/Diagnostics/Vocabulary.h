#pragma once

#include "TolvaneCore/Text/RawValue.h"
#include "TolvanePlatform/Base/Time.h"

namespace tolvane {

/// Where the user was, or `background` for work without a screen.
enum class DiagnosticsScreen {
    overlay,
    menu,
    meeting,
    importing,
    dashboard,
    notes,
    noteDetail,
    dictate,
    settings,
    account,
    onboarding,
    keyboard,
    background
};

constexpr auto enumCases(DiagnosticsScreen)
{
    using enum DiagnosticsScreen;
    return std::to_array<EnumCase<DiagnosticsScreen>>({
        {overlay, "overlay"},
        {menu, "menu"},
        {meeting, "meeting"},
        {importing, "import"},
        {dashboard, "dashboard"},
        {notes, "notes"},
        {noteDetail, "note_detail"},
        {dictate, "dictate"},
        {settings, "settings"},
        {account, "account"},
        {onboarding, "onboarding"},
        {keyboard, "keyboard"},
        {background, "background"},
    });
}

/// Something the user asks for and then waits on.
enum class DiagnosticsAction {
    dictationStart,
    dictationFinish,
    meetingStart,
    meetingStop,
    importing,
    signInSend,
    signInVerify,
    keyboardOpenApp,
    keyboardStart
};

constexpr auto enumCases(DiagnosticsAction)
{
    using enum DiagnosticsAction;
    return std::to_array<EnumCase<DiagnosticsAction>>({
        {dictationStart, "dictation_start"},
        {dictationFinish, "dictation_finish"},
        {meetingStart, "meeting_start"},
        {meetingStop, "meeting_stop"},
        {importing, "import"},
        {signInSend, "signin_send"},
        {signInVerify, "signin_verify"},
        {keyboardOpenApp, "keyboard_open_app"},
        {keyboardStart, "keyboard_start"},
    });
}

/// How long `action` may take before the user counts as left without a response.
/// `recorded` is the length of the take being finished; other actions ignore it.
[[nodiscard]] Seconds noResponseLimit(DiagnosticsAction action, Seconds recorded = 0s);

/// How an action ended.
enum class DiagnosticsResult { ok, failed, cancelled, noResponse };

constexpr auto enumCases(DiagnosticsResult)
{
    using enum DiagnosticsResult;
    return std::to_array<EnumCase<DiagnosticsResult>>({
        {ok, "ok"},
        {failed, "failed"},
        {cancelled, "cancelled"},
        {noResponse, "no_response"},
    });
}

} // namespace tolvane
