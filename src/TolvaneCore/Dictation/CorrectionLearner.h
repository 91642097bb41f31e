#pragma once

#include <QString>

#include <functional>
#include <vector>

/// Finds the words that the user fixed by hand after a dictation. It gives no corrections rather than guesses.
namespace tolvane::CorrectionLearner {

struct Correction {
    /// The words as they were inserted, and the words the user left in their place.
    QString heard;
    QString written;

    bool operator==(const Correction&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("heard", self.heard);
        field("written", self.written);
    }
};

/// The respellings of up to three words that turn `inserted` into a stretch of `observed`, in text order.
[[nodiscard]] std::vector<Correction> corrections(const QString& inserted, const QString& observed, bool keepsCedillas);

/// Whether the correction brings a word that is not known. The words are asked about in lower case.
[[nodiscard]] bool worthLearning(const Correction& correction, const std::function<bool(const QString&)>& isKnownWord);

} // namespace tolvane::CorrectionLearner
