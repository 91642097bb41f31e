#pragma once

#include "TolvaneCore/Notes/SummaryTemplate.h"

#include <mutex>

namespace tolvane {

/// The user's own templates and the choice of a default. Any thread may call it. Each change is written at once; one
/// that could not be written stays in memory and goes out with the next.
class TemplateStore {
public:
    [[nodiscard]] static QString fileURL();

    /// Without a path the store lives in memory only.
    explicit TemplateStore(std::optional<QString> path = std::nullopt);

    /// The built-in templates, then the user's.
    [[nodiscard]] std::vector<SummaryTemplate> all() const;
    /// The default template when no id is given, and the general one when the id names none.
    [[nodiscard]] SummaryTemplate templateFor(const std::optional<QString>& id) const;
    [[nodiscard]] SummaryTemplate defaultTemplate() const { return templateFor(std::nullopt); }

    void setDefault(const QString& id);
    /// Adds a custom template, or replaces the one with its id. A built-in one is ignored.
    void save(const SummaryTemplate& custom);
    void remove(const QString& id);
    /// Adds a custom copy under a new id, and returns it.
    SummaryTemplate duplicate(const SummaryTemplate& original, const QString& name);

    /// False while a change is in memory only.
    [[nodiscard]] bool isWritten() const;

private:
    struct Stored {
        QString defaultID = SummaryTemplate::general().id;
        std::vector<SummaryTemplate> custom;

        static void jsonFields(auto& self, auto& field)
        {
            field("defaultID", self.defaultID);
            field("custom", self.custom);
        }
    };

    void write();

    const std::optional<QString> m_path;
    mutable std::mutex m_mutex;
    Stored m_stored;
    bool m_isWritten = true;
};

} // namespace tolvane
