/*
 * Checks the store for summary templates, which lists the built-in ones before the user's own and
 * remembers a default. The tests open a new store on the same file after each change, so they see
 * what reached the disk.
 */
#include "TolvaneCore/Notes/TemplateStore.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(TemplateStore, CustomTemplatesAndTheDefaultOutliveTheStore)
{
    TemplateStore store(TemplateStore::fileURL());
    SummaryTemplate first = store.duplicate(SummaryTemplate::standup(), "First");
    const SummaryTemplate second = store.duplicate(SummaryTemplate::sales(), "Second");
    first.name = "Edited";
    // The ID is already in the store, so this replaces the copy and keeps its place before
    // `second`.
    store.save(first);
    // Saving a built-in template adds nothing, as the expected list shows.
    store.save(SummaryTemplate::podcast());
    store.setDefault(second.id);

    auto expected = SummaryTemplate::builtIn();
    expected.insert(expected.end(), {first, second});
    TemplateStore reopened(TemplateStore::fileURL());
    EXPECT_EQ(reopened.all(), expected);
    EXPECT_EQ(reopened.defaultTemplate(), second);
    // IDs are case-sensitive, and an unknown one gives the general template, not the user's
    // default.
    EXPECT_EQ(reopened.templateFor("SALES").id, "general");

    reopened.remove(second.id);
    EXPECT_EQ(TemplateStore(TemplateStore::fileURL()).all().back(), first);
    // Removing the default template must not leave its ID in the file.
    EXPECT_EQ(Json::parse(Files::read(TemplateStore::fileURL()))["defaultID"], "general");
}

TEST(TemplateStore, AnUnreadableFileIsKeptAside)
{
    // Valid JSON, but without the `defaultID` that the store writes.
    Files::write(TemplateStore::fileURL(), R"({"custom": []})");
    TemplateStore(TemplateStore::fileURL()).setDefault("sales");

    EXPECT_EQ(Files::read(TemplateStore::fileURL() + ".unreadable"), R"({"custom": []})");
    EXPECT_EQ(TemplateStore(TemplateStore::fileURL()).defaultTemplate().id, "sales");
}

} // namespace
} // namespace tolvane
