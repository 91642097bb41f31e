#include "TolvanePlatform/Base/Files.h"

#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QFile>

namespace tolvane {
namespace {

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    Files::write(scratchPath("file"), "old");
    {
        const FullDisk full(4);
        EXPECT_THROW(Files::write(scratchPath("file"), "more than fits"), SystemError);
    }
    EXPECT_EQ(Files::read(scratchPath("file")), "old");
    EXPECT_EQ(Files::list(Sandbox::home()), QStringList{"file"});
}

TEST(Files, NewFoldersAreTheUsersAlone)
{
    Files::makeFolder(scratchPath("a/b"));

    for (const char* folder : {"a", "a/b"})
        EXPECT_FALSE(QFile::permissions(scratchPath(folder)) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther));
}

TEST(Files, APathThatCannotBeLookedUpIsNeitherPresentNorAbsent)
{
    QFile::link("loop", scratchPath("loop"));

    EXPECT_TRUE(Files::isAbsent(scratchPath("missing/file")));
    EXPECT_FALSE(Files::isAbsent(scratchPath("loop/file")));
    EXPECT_FALSE(Files::exists(scratchPath("loop/file")));
}

} // namespace
} // namespace tolvane
