#pragma once

#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Notes/SummaryTemplate.h"

namespace tolvane {

/// The sheet in which one of the user's templates is edited. It stores nothing itself.
class TemplateEditor : public Sheet {
    Q_OBJECT

public:
    TemplateEditor(QWidget* presenter, const SummaryTemplate& custom);

Q_SIGNALS:
    /// It has a name and at least one section; sections that were left empty are gone.
    void saved(const tolvane::SummaryTemplate& edited);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    struct SectionRow {
        QWidget* row;
        TextField* title;
        TextField* instruction;
    };

    void addSection(const SummarySection& section);
    void removeSection(QWidget* row);
    [[nodiscard]] SummaryTemplate edited() const;
    void enableSaving();

    const QString m_id;
    TextField* m_name;
    QVBoxLayout* m_column;
    HardwareSwitch* m_includesTasks;
    Button* m_save;
    std::vector<SectionRow> m_sections;
};

} // namespace tolvane
