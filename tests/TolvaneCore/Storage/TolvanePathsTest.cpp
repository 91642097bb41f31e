/*
 * Checks where the program keeps its data and where its build information comes from. Asking for
 * the data folder also has effects: it can move the former folder into place or create the one
 * named by the environment.
 */
#include "TolvaneCore/Storage/TolvanePaths.h"

#include "TolvaneCore/Storage/AppInfo.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(TolvanePaths, TheFormerFolderMovesOnlyWhenThereIsNoCurrentOne)
{
    const QString former = scratchPath(".local/share/Zarn");
    // Must exist before the first request for the data folder, which is what moves it.
    Files::makeFolder(former + "/Notes");

    EXPECT_EQ(TolvanePaths::dataDirectory(), scratchPath(".local/share/Tolvane"));
    EXPECT_TRUE(Files::exists(TolvanePaths::file("Notes")));
    EXPECT_TRUE(Files::isAbsent(former));

    // With a current folder in place, a former one that appears again is neither moved nor merged.
    Files::makeFolder(former + "/Meetings");
    EXPECT_TRUE(Files::isAbsent(TolvanePaths::file("Meetings")));
    EXPECT_TRUE(Files::exists(former));
}

TEST(TolvanePaths, TheEnvironmentChoosesAnotherFolder)
{
    Files::makeFolder(scratchPath(".local/share/Zarn"));
    // The ~ arrives as plain text, so the code itself has to turn it into the home folder. The
    // former folder then stays untouched.
    qputenv("TOLVANE_DATA_DIR", "~/elsewhere/data");

    EXPECT_EQ(TolvanePaths::dataDirectory(), scratchPath("elsewhere/data"));
    EXPECT_TRUE(Files::exists(scratchPath("elsewhere/data")));
    EXPECT_EQ(Files::list(scratchPath(".local/share")), QStringList{"Zarn"});
}

TEST(AppInfo, ComesWithTheBuildUnlessReplaced)
{
    // This folder has no Info.json yet, so the information built in is used.
    qputenv("TOLVANE_RESOURCES", Sandbox::home().toUtf8());
    EXPECT_TRUE(loadAppInfo().contains("CFBundleShortVersionString"));

    Files::write(scratchPath("Info.json"), R"({"CFBundleVersion":"7"})");
    // The file replaces the built-in information as a whole and is not merged with it.
    EXPECT_EQ(loadAppInfo(), (QJsonObject{{"CFBundleVersion", "7"}}));
}

} // namespace
} // namespace tolvane
