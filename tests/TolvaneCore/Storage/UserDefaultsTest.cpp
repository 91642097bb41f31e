#include "TolvaneCore/Storage/UserDefaults.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/LogCapture.h"
#include "support/Base/Sandbox.h"
#include "support/Base/SpecialFiles.h"
#include "support/Base/Testing.h"

#include <QFile>

#include <future>
#include <ranges>

#include <fcntl.h>
#include <unistd.h>

namespace tolvane {
namespace {

/// A file that the settings library reads for the user's defaults.
struct Place {
    const char* name;
    QString path;
    /// Whether it is the user's, which is moved aside when it is no file; a system folder's is left where it is.
    bool usersOwn;
};

/// Two folders of the sandbox stand in for the system's: the settings library reads XDG_CONFIG_DIRS in place of
/// /etc/xdg, just as the real program's test reads a private /etc/xdg.
class UserDefaults : public testing::Test {
protected:
    UserDefaults()
    {
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(scratchPath("system") + ':' + scratchPath("vendor")));
    }

    /// In the order in which the library looks for a value.
    const std::vector<Place> places{
        {"the user's own", scratchPath(".config/Tolvane/Tolvane.conf"), true},
        {"the user's organisation's", scratchPath(".config/Tolvane.conf"), true},
        {"the system's", scratchPath("system/Tolvane/Tolvane.conf"), false},
        {"the vendor's", scratchPath("vendor/Tolvane/Tolvane.conf"), false},
        {"the system's organisation's", scratchPath("system/Tolvane.conf"), false},
        {"the vendor's organisation's", scratchPath("vendor/Tolvane.conf"), false},
    };

    /// Gives the place a value of its own, and one under a key that every place has.
    void fill(size_t index) const
    {
        const Place& place = places[index];
        Files::makeFolder(Files::parent(place.path));
        Files::write(place.path, QString("[General]\nplace%1=%1\nfirst=%1\n").arg(index).toUtf8());
    }

    static QString found(const QSettings& defaults, size_t index)
    {
        return defaults.value(QString("place%1").arg(index)).toString();
    }

    void removeAll() const
    {
        for (const Place& place : places) {
            Files::remove(place.path);
            Files::remove(place.path + ".unreadable");
        }
    }
};

/// Runs `read` on a thread of its own, and tells whether it ended within a limit that only a failing test reaches.
/// An open held up by a pipe at `path` is then let go by openers that come and go, so that the test can end.
bool endsPromptly(const std::function<void()>& read, const QString& path)
{
    constexpr Seconds limit = 10s;
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(limit) == std::future_status::ready)
        return true;
    while (reading.wait_for(10ms) != std::future_status::ready) {
        // Both reader and writer, which releases whichever waits for the other.
        const int opener = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (opener >= 0)
            ::close(opener);
    }
    return false;
}

TEST_F(UserDefaults, AreReadFromEachPlaceInTurnAndWrittenToTheUsersOwn)
{
    for (size_t first = places.size(); first-- > 0;) {
        SCOPED_TRACE(places[first].name);
        fill(first);
        EXPECT_EQ(userDefaults().value("first").toString(), QString::number(first));
    }

    QSettings defaults = userDefaults();
    for (size_t index = 0; index < places.size(); ++index)
        EXPECT_EQ(found(defaults, index), QString::number(index)) << places[index].name;
    defaults.setValue("written", true);
    defaults.sync();
    EXPECT_THAT(QString::fromUtf8(Files::read(places.front().path)), HasText("written=true"));
    for (const Place& place : places | std::views::drop(1))
        EXPECT_THAT(QString::fromUtf8(Files::read(place.path)), testing::Not(HasText("written"))) << place.name;
}

TEST_F(UserDefaults, NoFileInAnyPlaceHoldsThemUpAndTheGoodOnesAreStillRead)
{
    for (const auto& [kind, makeSpecial] : specialFiles()) {
        for (size_t special = 0; special < places.size(); ++special) {
            const Place& place = places[special];
            SCOPED_TRACE(std::string(place.name) + " as " + kind);
            for (size_t index = 0; index < places.size(); ++index) {
                if (index != special)
                    fill(index);
            }
            Files::makeFolder(Files::parent(place.path));
            makeSpecial(place.path);

            const LogCapture log;
            std::map<size_t, QString> values;
            const bool prompt = endsPromptly(
                [&] {
                    QSettings defaults = userDefaults();
                    for (size_t index = 0; index < places.size(); ++index)
                        values[index] = found(defaults, index);
                    defaults.setValue("written", true);
                },
                place.path);
            // Only a pipe can be let go, and the pipe comes first: a link to a device would read without end.
            ASSERT_TRUE(prompt);

            if (place.usersOwn) {
                // Moved aside, and the user's own file then written anew.
                EXPECT_TRUE(Files::exists(place.path + ".unreadable"));
                EXPECT_TRUE(Files::isAbsent(place.path) || Files::read(place.path).contains("written"));
            } else {
                EXPECT_TRUE(Files::isAbsent(place.path + ".unreadable"));
                EXPECT_FALSE(Files::isAbsent(place.path));
                EXPECT_THAT(log.lines(), testing::Contains(HasText("without fallbacks")));
            }
            for (size_t index = 0; index < places.size(); ++index) {
                // The system's files cannot be moved, and the library reads all or only the user's own.
                const bool read = index != special && (place.usersOwn || index == 0);
                EXPECT_EQ(values[index], read ? QString::number(index) : QString()) << places[index].name;
            }
            EXPECT_THAT(QString::fromUtf8(Files::read(places.front().path)), HasText("written=true"));
            removeAll();
        }
    }
}

TEST_F(UserDefaults, ALockThatIsNoFileIsKeptAsideBeforeTheFirstWrite)
{
    const QString lock = places.front().path + ".lock";
    for (const auto& [kind, makeSpecial] : specialFiles()) {
        SCOPED_TRACE(kind);
        Files::makeFolder(Files::parent(lock));
        makeSpecial(lock);
        ASSERT_TRUE(endsPromptly(
            [] {
                QSettings defaults = userDefaults();
                defaults.setValue("written", true);
                defaults.sync();
            },
            lock));
        EXPECT_TRUE(Files::exists(lock + ".unreadable"));
        EXPECT_THAT(QString::fromUtf8(Files::read(places.front().path)), HasText("written=true"));
        Files::remove(lock + ".unreadable");
    }
}

TEST_F(UserDefaults, AFolderOrALinkToNothingInASystemFolderHidesNoOtherFile)
{
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> harmless{
        {"folder", [](const QString& path) { Files::makeFolder(path); }},
        {"link to nothing", [](const QString& path) { QFile::link(scratchPath("nothing"), path); }},
    };
    for (const auto& [kind, make] : harmless) {
        for (size_t odd = 0; odd < places.size(); ++odd) {
            if (places[odd].usersOwn)
                continue;
            SCOPED_TRACE(std::string(places[odd].name) + " as " + kind);
            for (size_t index = 0; index < places.size(); ++index) {
                if (index != odd)
                    fill(index);
            }
            Files::makeFolder(Files::parent(places[odd].path));
            make(places[odd].path);

            const LogCapture log;
            const QSettings defaults = userDefaults();
            for (size_t index = 0; index < places.size(); ++index)
                EXPECT_EQ(found(defaults, index), index == odd ? QString() : QString::number(index))
                    << places[index].name;
            EXPECT_THAT(log.lines(), testing::Not(testing::Contains(HasText("without fallbacks"))));
            EXPECT_FALSE(Files::isAbsent(places[odd].path));
            removeAll();
        }
    }
}

} // namespace
} // namespace tolvane
