#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Desktop/LoginItem.h"
#include "TolvanePlatform/Desktop/SingleInstance.h"
#include "TolvanePlatform/Desktop/TerminationRequests.h"
#include "support/Base/Sandbox.h"
#include "support/Base/SpecialFiles.h"
#include "support/Base/Testing.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

namespace tolvane {
namespace {

using enum SingleInstance::Outcome;

TEST(SingleInstance, ALaterLaunchHandsOverByAnyPathUntilTheFirstEnds)
{
    const QString directory = scratchPath(QString(200, u'd'));
    std::optional<SingleInstance> running(directory);
    ASSERT_EQ(running->claim({}), first);
    std::vector<QStringList> launches;
    QObject::connect(&*running, &SingleInstance::reopened,
                     [&](const QStringList& arguments) { launches.push_back(arguments); });

    const QStringList arguments{"--open-settings", "două\nrânduri", ""};
    QFile::link(directory, scratchPath("link"));
    EXPECT_EQ(SingleInstance(scratchPath("link")).claim(arguments), handedOver);
    EXPECT_EQ(SingleInstance(directory).claim({}), handedOver);
    EXPECT_EQ(SingleInstance(scratchPath("elsewhere")).claim({}), first);
    ASSERT_TRUE(waitFor([&] { return launches.size() == 2; }));
    EXPECT_THAT(launches, testing::UnorderedElementsAre(arguments, QStringList()));

    running.reset();
    EXPECT_EQ(SingleInstance(directory).claim({}), first);
}

TEST(SingleInstance, ADirectoryThatCannotBeLockedDoesNotStopTheProgram)
{
    Files::write(scratchPath("file"), "");
    EXPECT_EQ(SingleInstance(scratchPath("file/data")).claim({}), first);
}

TEST(TerminationRequests, SignalsAndTheSessionsEndBecomeRequests)
{
    const TerminationRequests requests;
    int count = 0;
    QObject::connect(&requests, &TerminationRequests::requested, [&] { ++count; });
    for (const int number : {SIGTERM, SIGINT}) {
        count = 0;
        raise(number);
        EXPECT_TRUE(waitFor([&] { return count == 1; }));
    }

    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    EXPECT_TRUE(waitFor([&] { return count == 2; }));
}

TEST(LoginItem, FollowsItsAutostartEntry)
{
    const QString entry = scratchPath(".config/autostart/tolvane.desktop");
    EXPECT_FALSE(LoginItem::isEnabled());

    LoginItem::setEnabled(true);
    EXPECT_TRUE(LoginItem::isEnabled());
    EXPECT_THAT(QString(Files::read(entry)), HasText("Exec=\"" + QCoreApplication::applicationFilePath() + "\"\n"));

    Files::write(entry, Files::read(entry) + "Hidden=true\n");
    EXPECT_FALSE(LoginItem::isEnabled());

    LoginItem::setEnabled(false);
    EXPECT_TRUE(Files::isAbsent(entry));

    for (const auto& [kind, place] : specialFiles()) {
        place(entry);
        EXPECT_FALSE(LoginItem::isEnabled()) << kind;
        LoginItem::setEnabled(true);
        EXPECT_TRUE(LoginItem::isEnabled()) << kind;
        LoginItem::setEnabled(false);
    }
}

} // namespace
} // namespace tolvane
