/*
 * Checks how link text is sorted into a kind, and how a DigiStorage share turns into the addresses
 * and file name needed to fetch it. Most tests walk a table that pairs an input with its expected
 * answer, where an empty optional means the input is refused.
 */
#include "TolvaneCore/Import/EpisodeLink.h"

#include "TolvaneCore/Import/DigiStorage.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using Kind = EpisodeLink::Kind;

TEST(EpisodeLink, IsSortedByItsHostAlone)
{
    // The rows fix the edges. Blanks around the text are dropped, and scheme and host match in
    // either case. A subdomain such as music.youtube.com counts, while notyoutube.com, which
    // merely ends in the same letters, does not. Without http or https and a host the answer is
    // nullopt.
    const std::vector<std::pair<QString, std::optional<Kind>>> cases{
        {" \n https://example.com/Talk.MP3?x=1 \n", Kind::direct},
        {"HTTPS://example.com/a.mp3", Kind::direct},
        {"http://127.0.0.1:8080/a", Kind::direct},
        {"https://youtu.be/abc", Kind::youTube},
        {"https://www.YouTube.com/watch?v=abc", Kind::youTube},
        {"https://music.youtube.com/watch?v=abc", Kind::youTube},
        {"https://notyoutube.com/watch?v=abc", Kind::direct},
        {"https://storage.rcs-rds.ro/links/abc", Kind::digiStorage},
        {"https://S.GO.RO/xyz", Kind::digiStorage},
        {"ftp://example.com/a.mp3", std::nullopt},
        {"file:///home/user/a.mp3", std::nullopt},
        {"example.com/a.mp3", std::nullopt},
        {"   ", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto& [text, kind] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto link = EpisodeLink::parse(text);
        EXPECT_EQ(link ? std::optional(link->kind) : std::nullopt, kind);
    }
    // The path keeps its capitals, since a server may tell Talk.MP3 from talk.mp3.
    EXPECT_EQ(EpisodeLink::parse(" https://Example.com/Talk.MP3 ")->url, QUrl("https://Example.com/Talk.MP3"));
}

TEST(DigiStorage, TakesTheIdAfterTheFirstLinksStep)
{
    // A second "links" further along is passed over. An underscore, a dot, an empty step or a path
    // that stops at "links" gives no id, rather than a shortened one.
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"https://storage.rcs-rds.ro/links/aB-9/files", "aB-9"},
        {"https://storage.rcs-rds.ro/x/links/first/links/second", "first"},
        {"https://storage.rcs-rds.ro/links/a_b", std::nullopt},
        {"https://storage.rcs-rds.ro/links/a.b", std::nullopt},
        {"https://storage.rcs-rds.ro/links//files", std::nullopt},
        {"https://storage.rcs-rds.ro/share/links", std::nullopt},
        {"https://storage.rcs-rds.ro/share/abc", std::nullopt},
    };
    for (const auto& [share, id] : cases) {
        SCOPED_TRACE(share.toStdString());
        EXPECT_EQ(DigiStorage::linkID(QUrl(share)), id);
    }
}

TEST(DigiStorage, FormsItsAddressesAndReadsTheName)
{
    EXPECT_EQ(DigiStorage::infoURL("abc").toString(), "https://storage.rcs-rds.ro/api/v2/public/links/abc?password=");
    // The slash in the name has to become %2F, or it would split the name into two path steps. The
    // letter ș turns into its two UTF-8 bytes, C8 99.
    EXPECT_EQ(DigiStorage::fileURL("abc", "Ep 1/2 ș.mp3")->toString(QUrl::FullyEncoded),
              "https://storage.rcs-rds.ro/content/links/abc/files/get/Ep%201%2F2%20%C8%99.mp3?path=%2F&force");
    // A base address replaces scheme, host and port; path and query stay the same.
    EXPECT_EQ(DigiStorage::fileURL("abc", "x", QUrl("http://127.0.0.1:5000"))->toString(),
              "http://127.0.0.1:5000/content/links/abc/files/get/x?path=%2F&force");

    EXPECT_EQ(DigiStorage::fileName(R"({"file": {"name": "Talk.mp3"}})"), "Talk.mp3");
    for (const char* info : {R"({"file": {"name": 4}})", R"({"file": "Talk.mp3"})", "{}", "[]", "not json"}) {
        SCOPED_TRACE(info);
        EXPECT_EQ(DigiStorage::fileName(info), std::nullopt);
    }
}

} // namespace
} // namespace tolvane
