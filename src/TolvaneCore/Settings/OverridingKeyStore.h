#pragma once

#include "TolvaneCore/Settings/APIKeyStore.h"

#include <map>
#include <memory>

namespace tolvane {

/// Puts chosen answers in front of another store. An absent override means that the service has no key.
class OverridingKeyStore final : public APIKeyStore {
public:
    using Overrides = std::map<APIKeyName, std::optional<QString>>;

    OverridingKeyStore(std::shared_ptr<const APIKeyStore> base, Overrides overrides)
        : m_base(std::move(base)), m_overrides(std::move(overrides))
    {}

    [[nodiscard]] std::optional<QString> key(APIKeyName name) const override
    {
        const auto chosen = m_overrides.find(name);
        return chosen == m_overrides.end() ? m_base->key(name) : chosen->second;
    }

    [[nodiscard]] std::optional<QString> inviteCode() const override { return m_base->inviteCode(); }
    [[nodiscard]] std::optional<QString> sessionToken() const override { return m_base->sessionToken(); }

private:
    std::shared_ptr<const APIKeyStore> m_base;
    Overrides m_overrides;
};

} // namespace tolvane
