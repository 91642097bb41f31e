/*
 * Checks where a prompt comes from: the user's file first, then the resources, then a line built
 * into the program, which is logged.
 */
#include "TolvaneCore/Dictation/PromptLoader.h"

#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/LogCapture.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(PromptLoader, TheUsersCopyWinsUnlessItIsEmpty)
{
    const QString name = "command_prompt.md";
    // An empty file must not silence the model's instructions, so it counts as absent.
    Files::write(TolvanePaths::file(name), "");
    EXPECT_THAT(PromptLoader::load(name), HasText("<instructiune>"));
    Files::write(TolvanePaths::file(name), "mine");
    EXPECT_EQ(PromptLoader::load(name), "mine");
}

TEST(PromptLoader, FallsBackToABuiltInLine)
{
    const LogCapture log;
    EXPECT_THAT(PromptLoader::load("other.md"), HasText("Curăță transcriptul"));
    EXPECT_THAT(log.lines(), testing::ElementsAre(HasText("Prompt other.md not found")));

    Files::write(scratchPath("other.md"), "found");
    // The same name that fell back above is now found, so a failed lookup must not be remembered.
    qputenv("TOLVANE_RESOURCES", Sandbox::home().toUtf8());
    EXPECT_EQ(PromptLoader::load("other.md"), "found");
}

} // namespace
} // namespace tolvane
