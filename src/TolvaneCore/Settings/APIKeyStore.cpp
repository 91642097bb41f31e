/*
 * Gives each outside service's key the name shown for it; only the Soniox entry, with its
 * "optional" note, goes through translation.
 */
#include "TolvaneCore/Settings/APIKeyStore.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

QString displayName(APIKeyName name)
{
    switch (name) {
    case APIKeyName::assemblyAI: return "AssemblyAI";
    case APIKeyName::anthropic: return "Anthropic (Claude)";
    case APIKeyName::groq: return "Groq";
    case APIKeyName::soniox: return localized("Soniox (optional)");
    }
    return {};
}

} // namespace tolvane
