/*
 * Pins down two texts for audio, capture and import errors: the short code used for diagnostics
 * and the sentence given by description(). Codes are compared in one table, sentences case by
 * case. Some capture codes carry the number passed in, while free text given to a factory stays
 * out of the code.
 */
#include "TolvaneCore/Audio/AudioError.h"

#include "TolvaneCore/Audio/CaptureError.h"
#include "TolvaneCore/Audio/RecordingImportError.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(AudioErrors, EachCaseHasItsOwnCode)
{
    // CodedError is the common type that lets one list hold errors of three kinds. The whole text
    // is compared: start(-50) must give "capture.start -50", but the "broken" passed to file()
    // must not appear in its code.
    const std::vector<std::pair<CodedError, QString>> cases{
        {AudioError::file("broken"), "audio.file"},
        {AudioError::noInputDevice(), "audio.no_input_device"},
        {AudioError::permissionDenied(), "audio.permission_denied"},
        {AudioError::converter(), "audio.converter"},
        {CaptureError::tap(6), "capture.tap 6"},
        {CaptureError::aggregate(5), "capture.aggregate 5"},
        {CaptureError::start(-50), "capture.start -50"},
        {CaptureError::format(), "capture.format"},
        {RecordingImportError::unreadable("moov atom not found"), "import.unreadable"},
        {RecordingImportError::tooLong(3.2), "import.too_long"},
        {RecordingImportError::transcriptionFailed("timed out"), "import.transcription_failed"},
        {RecordingImportError::nothingHeard(), "import.nothing_heard"},
        {RecordingImportError::tooBig(), "import.too_big"},
    };
    for (const auto& [error, code] : cases) {
        EXPECT_EQ(DiagnosticsCode::of(error).text(), code);
        EXPECT_FALSE(error.description().isEmpty()) << code;
    }
    EXPECT_EQ(AudioError::file("broken").description(), "Audio file: broken");
    EXPECT_EQ(CaptureError::start(-50).description(), "Can't start audio capture (-50).");
}

TEST(RecordingImportError, ShowsHoursToATenthAndKeepsTechnicalMessagesOut)
{
    // Hours are rounded, not cut off, so 3.96 shows as 4.0 while 3.04 shows as 3.0.
    for (const auto& [hours, shown] : {std::pair{3.04, "3.0"}, {3.96, "4.0"}, {3.5, "3.5"}}) {
        EXPECT_EQ(RecordingImportError::tooLong(hours).description(),
                  QString("This recording is %1 hours long. Tolvane takes up to 3 hours.").arg(shown));
    }
    // Equal sentences for an empty detail and a technical one show that the detail is left out of
    // the text.
    EXPECT_EQ(RecordingImportError::unreadable("").description(),
              RecordingImportError::unreadable("Invalid data found when processing input").description());
    EXPECT_FALSE(RecordingImportError::unreadable("").description().contains("Invalid"));
    EXPECT_EQ(RecordingImportError::transcriptionFailed("").description(),
              "Tolvane couldn't reach the transcription service: ");

    EXPECT_EQ(RecordingImportError::tooLong(3.5), RecordingImportError::tooLong(3.5));
    // Equality covers the detail as well as the kind, which lets other tests compare a whole
    // refusal at once.
    EXPECT_NE(RecordingImportError::unreadable("a"), RecordingImportError::unreadable("b"));
    EXPECT_NE(RecordingImportError::nothingHeard(), RecordingImportError::tooBig());
}

} // namespace
} // namespace tolvane
