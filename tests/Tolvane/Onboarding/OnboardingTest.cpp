/*
 * Drives the onboarding window with key presses, clicks and typed text, and compares what it shows
 * with what the flow, the keyring and the stored settings hold afterwards. Tests that need the
 * account step choose between its key fields and its sign-in form with `useOwnKeys` before they
 * walk there, because that setting decides what the step offers. Key writes finish after the click
 * that starts them, so results from the keyring are waited for, while the step number can be read
 * at once.
 */
#include "OnboardingFixture.h"
#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"

namespace tolvane {
namespace {

using namespace testing;

class OnboardingTest : public OnboardingFixture {
protected:
    /// The names of the step rows that assistive technology reads as selected.
    [[nodiscard]] QStringList selectedSteps()
    {
        // Goes through the accessibility tree rather than the flow's own step number, so a row
        // that is painted as current but not announced as selected fails here. Widgets without an
        // accessible interface are skipped.
        QStringList names;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (accessible && accessible->role() == QAccessible::ListItem && accessible->state().selected)
                names.append(accessible->text(QAccessible::Name));
        }
        return names;
    }
};

TEST_F(OnboardingTest, TheFooterLeadsThroughTheStepsByKeyboard)
{
    useOwnKeys(true);
    Widgets::show(window);
    EXPECT_THAT(texts(), IsSupersetOf({"step 01 / 04", "Speak. It types", "Continue"}));
    EXPECT_FALSE(shows("Back"));
    EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty());
    EXPECT_EQ(selectedSteps(), QStringList{"Welcome"});
    Widgets::savePicture(window, "onboarding-welcome");

    Widgets::press(window, Qt::Key_Return);
    EXPECT_EQ(flow.step(), OnboardingFlow::permissions);
    EXPECT_EQ(selectedSteps(), QStringList{"Permissions"});
    EXPECT_THAT(texts(), IsSupersetOf({"step 02 / 04", "Back", "Microphone", "Accessibility", "Input Monitoring"}));
    // Two presses go from step 1 over the account step to step 3. With the user's own keys the
    // account step lets Return through even though no key has been typed.
    Widgets::press(window, Qt::Key_Return);
    Widgets::press(window, Qt::Key_Return);
    EXPECT_EQ(flow.step(), OnboardingFlow::firstTest);
    EXPECT_THAT(texts(), IsSupersetOf({"step 04 / 04", "Say something", "Hold to talk", "Done"}));
    EXPECT_FALSE(shows("Continue"));
    EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty());
    EXPECT_EQ(selectedSteps(), QStringList{"First test"});

    Widgets::click(window, "Back");
    EXPECT_EQ(flow.step(), OnboardingFlow::microphoneAndAccount);
    EXPECT_EQ(selectedSteps(), QStringList{"Microphone & account"});
    // `rebuilds` is raised by the fixture's `onRebuild` hook. The number is a lower bound, as
    // other changes may rebuild the window too.
    EXPECT_GE(rebuilds, 1) << "Continue on the account step always rebuilds";
}

TEST_F(OnboardingTest, TheSignInFormKeepsReturnUntilThereIsACredential)
{
    useOwnKeys(false);
    showAt(OnboardingFlow::microphoneAndAccount);
    EXPECT_TRUE(flow.showsSignInForm());
    EXPECT_THAT(texts(), IsSupersetOf({"Email me a code", "Or paste the invite code you received:", "Save"}));
    EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty());
    Widgets::savePicture(window, "onboarding-account");
    // While the sign-in form is up and nothing has signed in, Return must not act as Continue, or
    // the user would skip the account by accident. The same press goes on to step 3 at the end of
    // this test, once a code is stored.
    Widgets::press(window, Qt::Key_Return);
    EXPECT_EQ(flow.step(), OnboardingFlow::microphoneAndAccount);

    // The newline at the end submits the field like Return, so no click on Save is needed for the
    // refusal to show.
    Widgets::type(window, "Invite code", "not a code\n");
    EXPECT_TRUE(shows("That isn't an invite code. It looks like QX-XXXX-XXXX-XXXX-XXXX."));
    EXPECT_THAT(problemCodes(), Contains("signin.bad_invite"));

    // The code is picked out of a whole sentence: lower case, blanks and hyphens are accepted and
    // brought to the one form that the keyring then holds. This success also has to take the
    // earlier refusal off the screen.
    Widgets::type(window, "Invite code", "Hi! Your code is qx test aaaa-bbbb 1234, enjoy.");
    Widgets::click(window, "Save");
    ASSERT_TRUE(waitFor([&] { return shows("You're signed in."); }));
    EXPECT_EQ(state.keychain->inviteCode(), AccountStandIn::inviteCode);
    EXPECT_FALSE(flow.showsSignInForm());
    EXPECT_FALSE(shows("That isn't an invite code. It looks like QX-XXXX-XXXX-XXXX-XXXX."));

    Widgets::press(window, Qt::Key_Return);
    EXPECT_EQ(flow.step(), OnboardingFlow::firstTest);
}

TEST_F(OnboardingTest, ItsFieldsAnswerTheEditKeys)
{
    useOwnKeys(false);
    showAt(OnboardingFlow::microphoneAndAccount);
    Widgets::expectEditKeys(window, "Email");
}

TEST_F(OnboardingTest, TypedKeysAreStoredWhenContinueLeavesTheirStep)
{
    useOwnKeys(true);
    // Two keys are there beforehand to tell two cases apart: Groq gets a draft of blanks and loses
    // its key, Anthropic gets no draft and keeps it.
    ASSERT_TRUE(state.keychain->set("old-groq", APIKeyName::groq) &&
                state.keychain->set("old-anthropic", APIKeyName::anthropic));
    showAt(OnboardingFlow::microphoneAndAccount);
    Widgets::savePicture(window, "onboarding-keys");

    // Blanks around a key are cut off, so "  assembly-key " is stored as "assembly-key".
    Widgets::type(window, "AssemblyAI", "  assembly-key ");
    Widgets::type(window, "Groq", "   ");
    // Taken right before the click, as the walk to this step may have raised the count already.
    const int before = rebuilds;
    Widgets::click(window, "Continue");
    EXPECT_EQ(flow.step(), OnboardingFlow::firstTest);
    EXPECT_TRUE(awaitKey(APIKeyName::assemblyAI, "assembly-key"));
    EXPECT_TRUE(awaitKey(APIKeyName::groq, std::nullopt)) << "a draft of blanks removes the key";
    EXPECT_EQ(state.keychain->key(APIKeyName::anthropic), "old-anthropic") << "no draft leaves it alone";
    EXPECT_TRUE(waitFor([&] { return rebuilds > before; }));

    // Once stored, a draft is dropped: the fields come back empty, and just the placeholder tells
    // a saved key ("saved") from an absent one ("API key").
    Widgets::click(window, "Back");
    for (const char* name : {"AssemblyAI", "Groq"}) {
        auto& field = Widgets::find<QLineEdit>(window, name);
        EXPECT_TRUE(field.text().isEmpty()) << name;
    }
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "AssemblyAI").placeholderText(), "saved");
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Groq").placeholderText(), "API key");
}

TEST_F(OnboardingTest, AKeyTheKeyringRefusesStaysTypedInAndIsReported)
{
    useOwnKeys(true);
    showAt(OnboardingFlow::microphoneAndAccount);
    Widgets::type(window, "Groq", "groq-key");
    // Stopped after the window has come up and the key has been typed, so that it is the write on
    // Continue that fails.
    desktop.stopKeyring();

    Widgets::click(window, "Continue");
    EXPECT_EQ(flow.step(), OnboardingFlow::firstTest) << "Continue goes on all the same";
    ASSERT_TRUE(waitFor([&] { return flow.keysProblem().has_value(); }));
    EXPECT_TRUE(texts().join('\n').contains("The keyring didn't store the Groq key."));
    Widgets::savePicture(window, "onboarding-refused-key");

    // The refused draft is kept, so the next Continue tries Groq again together with the two keys
    // typed now.
    Widgets::click(window, "Back");
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Groq").text(), "groq-key");
    Widgets::type(window, "AssemblyAI", "assembly-key");
    Widgets::type(window, "Anthropic (Claude)", "anthropic-key");
    Widgets::click(window, "Continue");
    // Compares the text and not merely its presence, since the problem of the first try may still
    // be set. The message names the keys as AssemblyAI, Anthropic, Groq, although Groq was typed
    // first.
    EXPECT_TRUE(waitFor([&] {
        return flow.keysProblem() &&
               flow.keysProblem()->startsWith("The keyring didn't store the AssemblyAI, Anthropic (Claude) and Groq "
                                              "keys.");
    })) << flow.keysProblem().value_or("").toStdString();
}

TEST_F(OnboardingTest, AnInviteCodeTheKeyringRefusesStaysTypedIn)
{
    useOwnKeys(false);
    showAt(OnboardingFlow::microphoneAndAccount);
    desktop.stopKeyring();
    Widgets::type(window, "Invite code", AccountStandIn::inviteCode);
    Widgets::click(window, "Save");

    // A refused write leaves the form as it was, with the code still in its field, so that Save
    // can be pressed again without typing.
    ASSERT_TRUE(waitFor([&] { return flow.inviteProblem().has_value(); }));
    EXPECT_TRUE(shows("The keyring didn't store the invite code. Try Save again."));
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Invite code").text(), AccountStandIn::inviteCode);
    EXPECT_TRUE(flow.showsSignInForm());
}

TEST_F(OnboardingTest, ImportingAnEnvFileStoresAllFourKeys)
{
    useOwnKeys(true);
    const QString file = Files::join(Sandbox::home(), "keys.env");
    Files::write(file, "ASSEMBLYAI_API_KEY=a-key\nANTHROPIC_API_KEY=...\nGROQ_API_KEY=g-key\n"
                       "SONIOX_API_KEY=s-key\nTOLVANE_INVITE_CODE=QX-TEST-AAAA-BBBB-1234\n");
    // A draft typed before the import survives it: the keyring gets "g-key" from the file while
    // the draft stays "typed-groq".
    flow.setKeyDraft(APIKeyName::groq, "typed-groq");
    flow.importEnv(file);

    // The keys below are read without waiting, so the test counts on them being stored by the time
    // this one is.
    EXPECT_TRUE(awaitKey(APIKeyName::soniox, "s-key"));
    EXPECT_EQ(state.keychain->key(APIKeyName::assemblyAI), "a-key");
    EXPECT_EQ(state.keychain->key(APIKeyName::groq), "g-key");
    EXPECT_EQ(state.keychain->key(APIKeyName::anthropic), std::nullopt) << "a placeholder is no key";
    EXPECT_EQ(state.keychain->inviteCode(), std::nullopt);
    EXPECT_EQ(flow.keyDraft(APIKeyName::groq), "typed-groq");
}

TEST_F(OnboardingTest, DoneMarksOnboardingCompletedAndCloses)
{
    showAt(OnboardingFlow::firstTest);
    Widgets::press(window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    // Loads the settings from storage, so a flag that was set just in memory would not pass.
    EXPECT_TRUE(TolvaneSettings::load().onboardingCompleted);

    // The same window comes back where it was left.
    Widgets::show(window);
    EXPECT_TRUE(shows("Done"));
    Widgets::click(window, "Done");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(OnboardingTest, DoneSaysSoWhenTheSettingsCannotBeSavedAndClosesTheNextTime)
{
    showAt(OnboardingFlow::firstTest);
    {
        // The block bounds the life of `full`: the first Done runs into the full disk, the second
        // one after the block does not.
        const FullDisk full;
        Widgets::click(window, "Done");
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_THAT(texts(), Contains(HasText("The settings couldn't be saved")));
    EXPECT_FALSE(TolvaneSettings::load().onboardingCompleted);

    Widgets::click(window, "Done");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(OnboardingTest, APreviewWordChoosesTheStep)
{
    const std::vector<std::pair<QString, int>> words{{"welcome", 0}, {"permissions", 1}, {"account", 2},
                                                     {"testing", 3}, {"result", 3},      {"anything", 3}};
    // The last three words end on step 3, among them "anything", so a word without a step of its
    // own falls back to the last step. The checks after the loop see what the whole run of words
    // has left behind.
    for (const auto& [word, step] : words) {
        flow.showPreview(word);
        EXPECT_EQ(flow.step(), step) << word.toStdString();
    }
    EXPECT_TRUE(flow.test().isRecording());
    // Worked out: sin(0.55) is about 0.523, times 0.8 gives 0.418, plus 0.1 gives 0.518. The cast
    // to float matters, as the comparison is exact and the levels are floats.
    EXPECT_EQ(flow.test().levels()[1], static_cast<float>(std::abs(std::sin(0.55)) * 0.8 + 0.1));
    EXPECT_TRUE(flow.test().text().startsWith("Mâine ne vedem la studio"));
    // Without a word the step is left alone; it does not go back to 0.
    flow.showPreview(std::nullopt);
    EXPECT_EQ(flow.step(), 3);
}

} // namespace
} // namespace tolvane
