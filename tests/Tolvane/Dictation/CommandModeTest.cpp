/*
 * Drives whole command takes through the fake keyboard, microphone and services: the selected text
 * and a spoken instruction go to the language model, and its answer replaces the selection. The
 * constructor prepares the speech, the answer and a field with "Hello" selected; each test then
 * varies these or the key presses. Because speak() and tap() move the test clock, the length of a
 * hold is exact.
 */
#include "DictationFixture.h"

namespace tolvane {
namespace {

using testing::IsEmpty;

class CommandModeTest : public DictationFixture {
protected:
    CommandModeTest()
    {
        services.setSpeech("translate to French");
        services.anthropic.setAnswer("Bonjour");
        desktop.field->setText("Hello world");
        desktop.field->select(0, 5);
    }
};

TEST_F(CommandModeTest, ReplacesTheSelection)
{
    press(commandKey);
    EXPECT_TRUE(state.isCommandMode());
    // A tap of the dictation key during the hold must neither cancel the command nor start a take
    // of its own.
    tap(dictationKey);
    speak();
    release(commandKey);
    awaitWriting();

    EXPECT_EQ(desktop.field->text(), "Bonjour world");
    const HistoryEntry entry = state.history->entries().at(0);
    EXPECT_EQ(entry.raw, "[translate to French] Hello");
    EXPECT_EQ(entry.cleaned, "Bonjour");
    EXPECT_EQ(entry.mode, "command");
    EXPECT_EQ(entry.cleanupPath, "command");
    // Unlike a dictation, a command records no insert latency and adds no words to the usage.
    EXPECT_FALSE(entry.latencies.insert);
    EXPECT_EQ(state.usage->wordStats().words, 0);
    EXPECT_EQ(actions().last(), "dictation_finish ok");
    EXPECT_FALSE(state.isCommandMode());
}

TEST_F(CommandModeTest, AShortHoldOrAnotherKeyCancels)
{
    press(commandKey);
    // The shortest hold that counts lies between this 0.29 s and the 0.31 s used below.
    speak(0.29s);
    release(commandKey);
    EXPECT_EQ(status(), Status::idle);

    press(commandKey);
    speak();
    tap(letterA);
    release(commandKey);
    EXPECT_EQ(status(), Status::idle);
    EXPECT_THAT(actions().filter("dictation_finish"), IsEmpty());

    press(commandKey);
    speak(0.31s);
    release(commandKey);
    awaitWriting();
    EXPECT_EQ(desktop.field->text(), "Bonjour world");
}

TEST_F(CommandModeTest, AFailureLeavesTheTextAlone)
{
    // A failure replaces nothing, so each call finds the same field text as the one before.
    const auto expectEnd = [&](const QString& shown, const QString& reported) {
        dictate(commandKey);
        EXPECT_EQ(state.status().code, shown);
        EXPECT_THAT(actions().last(), HasText("dictation_finish failed " + reported));
        EXPECT_EQ(desktop.field->text(), "Hello world");
    };

    services.anthropic.script("POST", Reply::error(400, "bad request"));
    expectEnd("CMD ERR", "llm.");
    EXPECT_THAT(state.status().message, HasText("Command Mode: "));

    services.account.script("POST /v1/anthropic", Reply::error(402, "limit_reached"));
    expectEnd("ACCOUNT", "account.");

    services.setSpeech("");
    expectEnd("", "dictation.no_text");

    services.setSpeech("translate to French");
    desktop.field->select(0, 0);
    expectEnd("SELECT", "dictation.no_selection");
    EXPECT_THAT(state.history->entries(), IsEmpty());
}

} // namespace
} // namespace tolvane
