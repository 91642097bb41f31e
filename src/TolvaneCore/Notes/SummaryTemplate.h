#pragma once

#include "TolvaneCore/Storage/Json.h"

#include <vector>

namespace tolvane {

enum class SummaryLength { short_, detailed };

constexpr auto enumCases(SummaryLength)
{
    using enum SummaryLength;
    return std::to_array<EnumCase<SummaryLength>>({{short_, "short"}, {detailed, "detailed"}});
}

struct SummarySection {
    QString title;
    /// Tells the language model what belongs under the title.
    QString instruction;

    bool operator==(const SummarySection&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("title", self.title);
        field("instruction", self.instruction);
    }
};

/// The shape of a summary. The built-in ones are in Romanian, like the prompts they become part of.
struct SummaryTemplate {
    QString id;
    QString name;
    std::vector<SummarySection> sections;
    /// Whether the summary ends with a checklist.
    bool includesTasks = false;
    bool isBuiltIn = false;

    [[nodiscard]] static SummaryTemplate general();
    [[nodiscard]] static SummaryTemplate sales();
    [[nodiscard]] static SummaryTemplate oneOnOne();
    [[nodiscard]] static SummaryTemplate interview();
    [[nodiscard]] static SummaryTemplate standup();
    [[nodiscard]] static SummaryTemplate podcast();
    [[nodiscard]] static const std::vector<SummaryTemplate>& builtIn();

    /// What lists and pickers call it: a built-in one in the user's language, another by its name.
    [[nodiscard]] QString displayName() const;

    bool operator==(const SummaryTemplate&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("id", self.id);
        field("name", self.name);
        field("sections", self.sections);
        field("includesTasks", self.includesTasks);
        field("isBuiltIn", self.isBuiltIn);
    }
};

} // namespace tolvane
