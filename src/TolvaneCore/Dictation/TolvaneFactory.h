#pragma once

#include "TolvaneCore/Dictation/CommandProcessor.h"
#include "TolvaneCore/Dictation/DictationRun.h"
#include "TolvaneCore/Services/EpisodeHTTP.h"
#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Services/RecordingTranscriber.h"
#include "TolvaneCore/Settings/APIKeyStore.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"

/// Where the settings and the stored keys become working objects, and so where services and routes are chosen.
///
/// Nothing here fails: a client without a key says so when it is used. Keys are read at once, and a key store may
/// block, so call these off the main thread.
namespace tolvane::TolvaneFactory {

enum class RecordingRouteKind { account, direct };

/// The most dictionary terms that a speech service is given.
inline constexpr qsizetype keytermLimit = 100;

/// Nothing when the user has chosen their own keys, has no credential, or `proxyURL` names an unsafe address.
[[nodiscard]] std::optional<ProxyAccount> account(const TolvaneSettings& settings, const APIKeyStore& keys);
/// The account service's address, whether or not anyone is signed in. Nothing when `proxyURL` names one that a
/// credential must not travel to: plain http to another computer, for instance.
[[nodiscard]] std::optional<QUrl> accountBaseURL(const TolvaneSettings& settings);

[[nodiscard]] TranscriptionConfig transcriptionConfig(const TolvaneSettings& settings,
                                                      const PersonalDictionary& dictionary);
[[nodiscard]] std::shared_ptr<TranscriptionProvider> primaryProvider(const TolvaneSettings& settings,
                                                                     const APIKeyStore& keys);
[[nodiscard]] std::shared_ptr<LLMClient> languageModel(const TolvaneSettings& settings, const APIKeyStore& keys);

/// A `primary` or an `llm` takes the place of the one that the settings name.
[[nodiscard]] DictationPipeline pipeline(const TolvaneSettings& settings, const APIKeyStore& keys,
                                         const PersonalDictionary& dictionary, const std::vector<Snippet>& snippets,
                                         std::shared_ptr<UsageTracker> usage,
                                         std::shared_ptr<TranscriptionProvider> primary = nullptr,
                                         std::shared_ptr<LLMClient> llm = nullptr);
/// For the phone keyboard, which never streams.
[[nodiscard]] DictationPipeline keyboardPipeline(TolvaneSettings settings, const APIKeyStore& keys,
                                                 const PersonalDictionary& dictionary,
                                                 const std::vector<Snippet>& snippets,
                                                 std::shared_ptr<UsageTracker> usage);
[[nodiscard]] std::shared_ptr<TextCleaner> cleaner(const TolvaneSettings& settings, const APIKeyStore& keys,
                                                   const PersonalDictionary& dictionary,
                                                   const std::vector<Snippet>& snippets,
                                                   std::shared_ptr<LLMClient> llm = nullptr);
[[nodiscard]] CommandProcessor commandProcessor(const TolvaneSettings& settings, const APIKeyStore& keys,
                                                const PersonalDictionary& dictionary);

/// Both give nothing when there is neither an account nor, with own keys, one for AssemblyAI.
[[nodiscard]] std::optional<RecordingRouteKind> recordingRoute(const TolvaneSettings& settings,
                                                               const APIKeyStore& keys);
[[nodiscard]] std::shared_ptr<RecordingTranscriber> recordingTranscriber(const TolvaneSettings& settings,
                                                                         const APIKeyStore& keys,
                                                                         std::shared_ptr<EpisodeHTTP> http,
                                                                         Clock& clock = Clock::system());

} // namespace tolvane::TolvaneFactory
