#include "TolvanePlatform/Base/Files.h"

#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/SpecialFiles.h"
#include "support/Base/Testing.h"

#include <QFile>

#include <cerrno>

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

TEST(Files, ReadsARegularFileOrALinkToOneAndRefusesAnythingElseAtOnce)
{
    Files::write(scratchPath("file"), "text");
    QFile::link(scratchPath("file"), scratchPath("link"));
    EXPECT_EQ(Files::read(scratchPath("link")), "text");

    Files::makeFolder(scratchPath("folder"));
    const QString refused = "Not a regular file";
    const auto description = [](const QString& path) {
        return thrownBy<SystemError>([&] { (void)Files::read(path); }).value_or(SystemError(0)).description();
    };
    EXPECT_EQ(description(scratchPath("folder")), refused);
    for (const auto& [kind, place] : specialFiles()) {
        place(scratchPath(kind));
        EXPECT_EQ(description(scratchPath(kind)), refused) << kind;
    }
}

TEST(Files, ReadsNoFurtherThanTheLimitEvenWhereTheSizeIsNotKnownAhead)
{
    Files::write(scratchPath("file"), "text");
    const auto number = [](const QString& path, qint64 limit) {
        return thrownBy<SystemError>([&] { (void)Files::read(path, limit); }).value_or(SystemError(0)).number();
    };
    EXPECT_EQ(Files::read(scratchPath("file"), 4), "text");
    EXPECT_EQ(number(scratchPath("file"), 3), EFBIG);

    // The system's own files announce no size.
    EXPECT_FALSE(Files::read("/proc/self/maps").isEmpty());
    EXPECT_EQ(number("/proc/self/maps", 100), EFBIG);
}

} // namespace
} // namespace tolvane
