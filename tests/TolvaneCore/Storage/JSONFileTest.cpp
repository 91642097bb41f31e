/*
 * Checks the JSON form of a record and the files that hold it. A sample record with numbers,
 * optional values and a map goes through reading and writing, where anything that does not fit
 * refuses the whole record. The file tests then follow damage and failure: loading leaves the
 * folder as it is, the next save keeps an unreadable file aside, and a failed save leaves the old
 * file in place.
 */
#include "TolvaneCore/Storage/JSONFile.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"
#include "support/Base/LogCapture.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <cmath>

namespace tolvane {
namespace {

using testing::ElementsAre;

struct Record {
    qint64 count = 0;
    double ratio = 0;
    std::optional<QString> link;
    std::optional<QDateTime> date;
    std::optional<QUuid> id;
    std::map<QString, std::vector<quint8>> bytes;

    bool operator==(const Record&) const = default;

    // One list of fields serves both reading and writing, so the two cannot drift apart. Count is
    // required, the optional members may be absent, and a defaulted field keeps its initial value
    // when it is missing or null.
    static void jsonFields(auto& self, auto& field)
    {
        field("count", self.count);
        field("ratio", self.ratio, Json::Rule::defaulted);
        field("link", self.link);
        field("date", self.date);
        field("id", self.id);
        field("bytes", self.bytes, Json::Rule::defaulted);
    }
};

TEST(Json, HasOneStoredForm)
{
    // The count is 2^53 + 1, which a double cannot hold, so it comes back unchanged only if it is
    // kept as an integer throughout. The keys are in alphabetical order.
    const QByteArray stored = R"({"bytes":{"a":[1,255]},"count":9007199254740993,"date":"2026-03-01T09:30:00Z",)"
                              R"("id":"0A1B2C3D-0000-4000-8000-00000000000F","link":"a/b","ratio":0.1})";

    EXPECT_EQ(Json::toBytes(Json::fromBytes<Record>(stored)), stored);
    // Absent optional values are left out, while defaulted fields are written even when empty.
    EXPECT_EQ(Json::toBytes(Record{}), R"({"bytes":{},"count":0,"ratio":0})");
    EXPECT_EQ(Json::fromBytes<Record>(R"({"count":0,"ratio":null,"link":null})"), Record{});
}

TEST(Json, RefusesWhatDoesNotFit)
{
    // Defaulted does not excuse a wrong type: a ratio of "x" is refused. Numbers must fit their
    // field, so 1e30 is too large for the count and 256 for a byte, and a date needs its time
    // without fractions of a second.
    for (const char* text : {"", "[]", "{}", R"({"count":4.5})", R"({"count":"4"})", R"({"count":1e30})",
                             R"({"count":true})", R"({"count":1,"ratio":"x"})", R"({"count":1,"link":2})",
                             R"({"count":1,"id":"x"})", R"({"count":1,"date":"2026-03-01T09:30:00.5Z"})",
                             R"({"count":1,"date":"2026-03-01"})", R"({"count":1,"bytes":{"a":[256]}})"})
        EXPECT_EQ(Json::tryFromBytes<Record>(text), std::nullopt) << text;
}

TEST(JSONFile, OnlyADamagedFileIsLoggedAndLoadingChangesNothing)
{
    const LogCapture log;
    EXPECT_EQ(JSONFile::load<Record>(scratchPath("missing.json")), std::nullopt);
    Files::write(scratchPath("bad.json"), "{");
    EXPECT_EQ(JSONFile::load<Record>(scratchPath("bad.json")), std::nullopt);

    // The missing file left no line of its own; only the damaged one did.
    EXPECT_THAT(log.lines(), ElementsAre(HasText("Skipped bad.json: ")));
    EXPECT_EQ(Files::list(Sandbox::home()), QStringList{"bad.json"});
}

TEST(JSONFile, EveryUnreadableFileIsKeptAsideOnce)
{
    const QString path = scratchPath("store.json");
    // In each round the first save moves the damaged file aside, and the second finds a readable
    // one and makes no copy. The second round finds the name taken and adds -2, so three files
    // remain.
    for (const char* damaged : {"first", "second"}) {
        Files::write(path, damaged);
        ASSERT_EQ(JSONFile::load<Record>(path), std::nullopt);
        ASSERT_TRUE(JSONFile::save(Record{1}, path));
        ASSERT_TRUE(JSONFile::save(Record{2}, path));
    }

    EXPECT_EQ(JSONFile::load<Record>(path), Record{2});
    EXPECT_EQ(Files::read(path + ".unreadable"), "first");
    EXPECT_EQ(Files::read(path + ".unreadable-2"), "second");
    EXPECT_EQ(Files::list(Sandbox::home()).size(), 3);
}

TEST(JSONFile, AFailedSaveIsLoggedAndKeepsTheOldFile)
{
    const QString path = scratchPath("store.json");
    ASSERT_TRUE(JSONFile::save(Record{1}, path));
    const LogCapture log;

    // NaN has no JSON form, so this save fails before there is anything valid to write.
    EXPECT_FALSE(JSONFile::save(Record{2, std::nan("")}, path));
    EXPECT_FALSE(JSONFile::save(Record{2}, scratchPath("missing/store.json")));
    // The full disk lasts only as long as this lambda, so the checks below run after it has ended.
    const bool savedOnFullDisk = [&] {
        const FullDisk full;
        return JSONFile::save(Record{2}, path);
    }();

    EXPECT_FALSE(savedOnFullDisk);
    EXPECT_EQ(JSONFile::load<Record>(path), Record{1});
    EXPECT_THAT(log.lines(), testing::AllOf(testing::SizeIs(3), testing::Each(HasText("Could not save store.json: "))));
}

} // namespace
} // namespace tolvane
