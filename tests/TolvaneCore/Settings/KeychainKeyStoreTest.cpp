/*
 * Checks the key store against a keyring in a private desktop, with secret-tool as the independent
 * other side that reads and writes the same items. Tests stop, lock and restart the keyring to see
 * which changes are refused and what the store still answers. A store remembers what it has read,
 * so several tests build a second one that has no memory yet.
 */
#include "TolvaneCore/Settings/KeychainKeyStore.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"

namespace tolvane {
namespace {

using enum APIKeyName;

class KeychainKeyStoreTest : public testing::Test {
protected:
    // The body runs after the members are built, so the store is made before the keyring is
    // started.
    KeychainKeyStoreTest() { desktop.startKeyring(); }

    static QByteArray lookUp(const QString& service, const QString& account)
    {
        // Waits for the tool to end before reading, so the output is complete. An item that does
        // not exist gives empty output.
        Program tool("secret-tool", {"lookup", "service", service, "account", account});
        tool.wait();
        return tool.readAllStandardOutput();
    }

    static void storeFromOutside(const QString& service, const QString& account, const QByteArray& secret)
    {
        outputOf("secret-tool", {"store", "--label=key", "service", service, "account", account}, secret);
    }

    PrivateDesktop desktop;
    const KeychainKeyStore store{"com.tolvane.mac"};
};

TEST_F(KeychainKeyStoreTest, SharesItsItemsWithSecretTool)
{
    ASSERT_TRUE(store.set("  ours\n", groq));
    // The surrounding spaces and the line break were trimmed before storing.
    EXPECT_EQ(lookUp("com.tolvane.mac", "GROQ_API_KEY"), "ours");

    storeFromOutside("com.tolvane.mac", "ANTHROPIC_API_KEY", "theirs");
    EXPECT_EQ(store.key(anthropic), "theirs");

    ASSERT_TRUE(store.set("replaced", anthropic));
    // Exactly one item is left, so the store replaced the one made from outside and did not add
    // its own beside it.
    EXPECT_EQ(outputOf("secret-tool", {"search", "--all", "account", "ANTHROPIC_API_KEY"}).count("secret = "), 1);
    EXPECT_EQ(lookUp("com.tolvane.mac", "ANTHROPIC_API_KEY"), "replaced");
}

TEST_F(KeychainKeyStoreTest, ABlankSecretRemovesTheItem)
{
    ASSERT_TRUE(store.setSessionToken("token"));
    EXPECT_TRUE(store.setSessionToken("  "));
    // Removing something that was not stored also counts as success.
    EXPECT_TRUE(store.setInviteCode(std::nullopt));

    EXPECT_EQ(store.sessionToken(), std::nullopt);
    EXPECT_EQ(lookUp("com.tolvane.mac", "TOLVANE_SESSION_TOKEN"), "");
}

TEST_F(KeychainKeyStoreTest, RefreshPicksUpOutsideChanges)
{
    // Reading first gives the store the chance to remember that there is no key, which the refresh
    // then has to correct.
    ASSERT_EQ(store.key(groq), std::nullopt);
    storeFromOutside("com.tolvane.mac", "GROQ_API_KEY", "new");

    // Refresh returns the error, so no value means success.
    EXPECT_EQ(store.refresh(), std::nullopt);
    EXPECT_EQ(store.key(groq), "new");
}

TEST_F(KeychainKeyStoreTest, AFailedChangeIsReportedAndKeepsTheWorkingKey)
{
    ASSERT_TRUE(store.set("working", groq));
    desktop.stopKeyring();

    EXPECT_FALSE(store.set("other", groq));
    EXPECT_FALSE(store.set(std::nullopt, groq));
    const auto unanswered = store.refresh();
    ASSERT_TRUE(unanswered);
    EXPECT_EQ(unanswered->kind(), Keyring::KeyringError::Kind::unanswered);
    // Neither failed change touched the remembered value, although the keyring itself is gone.
    EXPECT_EQ(store.key(groq), "working");
    const KeychainKeyStore fresh("com.tolvane.mac");
    const KeychainKeyStore fromMemory("com.tolvane.mac");
    // From here on, this store's key calls do not read the keyring, while the fresh store's still
    // do.
    fromMemory.answerFromMemory();
    EXPECT_TRUE(fromMemory.refresh());
    EXPECT_EQ(fresh.key(groq), std::nullopt);

    // A read that got no answer is not remembered.
    desktop.startKeyring();
    EXPECT_EQ(fresh.key(groq), "working");
    EXPECT_EQ(fromMemory.key(groq), std::nullopt) << "only a refresh reads the keyring";
    EXPECT_EQ(fromMemory.refresh(), std::nullopt);
    EXPECT_EQ(fromMemory.key(groq), "working");
}

TEST_F(KeychainKeyStoreTest, ALockedKeyringRefusesChangesAndKeepsTheItem)
{
    ASSERT_TRUE(store.set("working", groq));
    desktop.lockKeyring();

    EXPECT_FALSE(store.set(std::nullopt, groq));
    EXPECT_FALSE(store.set("other", groq));
    EXPECT_FALSE(store.set("new", anthropic));
    EXPECT_EQ(store.key(groq), "working");
    // A new store remembers nothing, so its refresh depends on the locked keyring. The error is
    // refused, unlike the unanswered of a stopped one.
    const auto unanswered = KeychainKeyStore("com.tolvane.mac").refresh();
    ASSERT_TRUE(unanswered);
    EXPECT_EQ(unanswered->kind(), Keyring::KeyringError::Kind::refused);
    // One item remains, so the refused changes neither deleted it nor added another.
    EXPECT_EQ(outputOf("secret-tool", {"search", "--all", "account", "GROQ_API_KEY"}).count("GROQ_API_KEY"), 1);
}

TEST_F(KeychainKeyStoreTest, MigrationMovesOnlyTheKeysWeLack)
{
    storeFromOutside("former", "GROQ_API_KEY", "old groq");
    storeFromOutside("former", "SONIOX_API_KEY", " old soniox ");
    ASSERT_TRUE(store.set("current", groq));

    store.migrateLegacy("former");

    // A key already present wins, and the former item then stays where it was. The missing one is
    // trimmed, stored here and removed from the former service.
    EXPECT_EQ(store.key(groq), "current");
    EXPECT_EQ(lookUp("former", "GROQ_API_KEY"), "old groq");
    EXPECT_EQ(store.key(soniox), "old soniox");
    EXPECT_EQ(lookUp("former", "SONIOX_API_KEY"), "");
}

// Runs without the fixture, so no keyring is started. The empty home folder shows that the secret
// was not written to a file instead.
TEST(KeychainKeyStoreWithoutKeyring, ReadsNothingAndStoresNothing)
{
    const KeychainKeyStore store("com.tolvane.mac");

    EXPECT_FALSE(store.set("secret", groq));
    EXPECT_EQ(store.key(groq), std::nullopt);
    EXPECT_THAT(Files::list(Sandbox::home()), testing::IsEmpty());
}

} // namespace
} // namespace tolvane
