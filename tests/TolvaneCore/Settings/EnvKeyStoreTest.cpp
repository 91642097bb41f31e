/*
 * Checks how keys are read from shell-like lines, how one file and the environment are combined,
 * and how overrides lie on top of another store. For a key found in both, a non-empty environment
 * variable wins over the file.
 */
#include "TolvaneCore/Settings/EnvKeyStore.h"

#include "TolvaneCore/Settings/OverridingKeyStore.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(EnvKeyStore, ParsesShellLikeLines)
{
    // A # starts a comment only after a space and outside closed quotes, so C keeps ab#cd while K
    // is cut to ab. The quote in J never closes, so it stays as a character and the cut applies,
    // giving 'ab. The later G wins and is split at its first equals sign.
    const auto values =
        EnvKeyStore::parse("export A = 'abc'   # mine\r\n# B=no\nno equals\nC=ab#cd\nD='ab #cd'\n"
                           "E=\"\"\nF='\nG=first\nG=a=b\nH=\"ab #cd\" # mine\nI='it's'\nJ='ab #cd\nK=ab #cd");

    EXPECT_EQ(values, (EnvKeyStore::Values{{"A", "abc"},
                                           {"C", "ab#cd"},
                                           {"D", "ab #cd"},
                                           {"E", ""},
                                           {"F", "'"},
                                           {"G", "a=b"},
                                           {"H", "ab #cd"},
                                           {"I", "it's"},
                                           {"J", "'ab"},
                                           {"K", "ab"}}));
}

TEST(EnvKeyStore, TakesOneFileAndThenTheEnvironment)
{
    Files::write(".env.local", "SONIOX_API_KEY=local");
    Files::write(scratchPath("keys"), "GROQ_API_KEY=file\nANTHROPIC_API_KEY=file\nASSEMBLYAI_API_KEY=...");
    qputenv("GROQ_API_KEY", "");
    qputenv("ANTHROPIC_API_KEY", "environment");
    qputenv("TOLVANE_SESSION_TOKEN", "environment");

    const auto store = EnvKeyStore::load(scratchPath("keys"));
    // The empty environment variable does not hide the file's key.
    EXPECT_EQ(store.key(APIKeyName::groq), "file");
    EXPECT_EQ(store.key(APIKeyName::anthropic), "environment");
    // Three dots in the file count as no key.
    EXPECT_EQ(store.key(APIKeyName::assemblyAI), std::nullopt);
    // .env.local is not read when the named file exists; the last check shows that it is used when
    // that file is missing.
    EXPECT_EQ(store.key(APIKeyName::soniox), std::nullopt);
    EXPECT_EQ(store.sessionToken(), std::nullopt);

    EXPECT_EQ(EnvKeyStore::load(scratchPath("missing")).key(APIKeyName::soniox), "local");
}

TEST(OverridingKeyStore, AnAbsentOverrideHidesAKey)
{
    const auto base = std::make_shared<EnvKeyStore>(EnvKeyStore::parse("GROQ_API_KEY=g\nSONIOX_API_KEY=s"));
    // An entry without a value hides the base's key, whereas a name with no entry falls through to
    // the base.
    const OverridingKeyStore store(base, {{APIKeyName::groq, std::nullopt}});

    EXPECT_EQ(store.key(APIKeyName::groq), std::nullopt);
    EXPECT_EQ(store.key(APIKeyName::soniox), "s");
}

} // namespace
} // namespace tolvane
