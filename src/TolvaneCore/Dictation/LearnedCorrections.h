#pragma once

#include "TolvaneCore/Dictation/CorrectionLearner.h"
#include "TolvaneCore/Dictation/PersonalDictionary.h"

#include <functional>
#include <map>
#include <optional>

namespace tolvane {

/// Remembers how often each correction was seen. The first sighting teaches the dictionary the term, and the second
/// teaches it to replace the misheard form. The caller saves the dictionary.
class LearnedCorrections {
public:
    using Correction = CorrectionLearner::Correction;

    [[nodiscard]] static QString fileURL();
    /// Empty when the file is missing or unreadable.
    [[nodiscard]] static LearnedCorrections load(const QString& path = fileURL());
    void save(const QString& path = fileURL()) const;

    [[nodiscard]] qint64 count(const Correction& correction) const;
    void learn(const Correction& correction, PersonalDictionary& dictionary);
    /// Takes back the most recent `learn`, once.
    void undoLast(PersonalDictionary& dictionary);
    /// Unlearns the matching corrections. Their heard forms are offered in lower case.
    void forget(const std::function<bool(const Correction&)>& matches, PersonalDictionary& dictionary);

    bool operator==(const LearnedCorrections&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("counts", self.m_counts);
        field("last", self.m_last);
    }

private:
    struct Lesson {
        Correction correction;
        bool addedTerm = false;
        bool addedVariant = false;

        bool operator==(const Lesson&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("correction", self.correction);
            field("addedTerm", self.addedTerm);
            field("addedVariant", self.addedVariant);
        }
    };

    std::map<QString, qint64> m_counts;
    std::optional<Lesson> m_last;
};

} // namespace tolvane
