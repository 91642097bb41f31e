#pragma once

#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"

#include <mutex>

namespace tolvane {

/// The current settings and dictionary, copied to where background work may read them. Any thread may use it.
class FinalTranscriptInputs {
public:
    [[nodiscard]] TolvaneSettings settings() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_settings;
    }

    void setSettings(TolvaneSettings settings)
    {
        const std::scoped_lock lock(m_mutex);
        m_settings = std::move(settings);
    }

    [[nodiscard]] PersonalDictionary dictionary() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_dictionary;
    }

    void setDictionary(PersonalDictionary dictionary)
    {
        const std::scoped_lock lock(m_mutex);
        m_dictionary = std::move(dictionary);
    }

private:
    mutable std::mutex m_mutex;
    TolvaneSettings m_settings;
    PersonalDictionary m_dictionary;
};

} // namespace tolvane
