/*
 * Edits a template in fields of its own and gives the result away through a signal. The widgets
 * are the working copy: edited() reads them into a template, both to check whether saving is
 * allowed and to deliver it. m_sections lists the section rows in the order in which they are
 * shown and must match the rows in the column. Cancelling just dismisses the sheet, so nothing has
 * to be undone.
 */
#include "Tolvane/Dashboard/Pages/TemplateEditor.h"

#include "Tolvane/Dashboard/Lists/TabOrder.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

constexpr int sheetWidth = 680;
constexpr int sectionsHeight = 240;

Label* fieldTitle(const QString& text)
{
    return new Label(text, Fonts::system(12, QFont::Medium), Tone::muted);
}

TextField* filledField(const QString& name, const QString& text)
{
    auto* field = new TextField(name, name);
    field->setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text so that its beginning
    // is out of view.
    field->setCursorPosition(0);
    return field;
}

} // namespace

TemplateEditor::TemplateEditor(QWidget* presenter, const SummaryTemplate& custom)
    : Sheet(presenter, localized("Edit template"), sheetWidth), m_id(custom.id),
      m_name(filledField(localized("Template name"), custom.name)), m_column(vstack({}, 8)),
      m_includesTasks(new HardwareSwitch(localized("End with a task list"), custom.includesTasks)),
      m_save(new Button(localized("Save"), ButtonStyle::prime, [this] {
          // The fields are read and the result is delivered before the sheet is dismissed.
          Q_EMIT saved(edited());
          dismiss();
      }))
{
    auto* sections = new ScrollArea(m_column);
    sections->setFixedHeight(sectionsHeight);
    // Keeps the scroll area itself out of the tab order; the focus goes to the fields inside it.
    sections->setFocusPolicy(Qt::NoFocus);
    auto* add = new Button(localized("Add section"), ButtonStyle::standard, [this, sections] {
        // An empty section doesn't count in edited(), so the Save button needs no update here.
        addSection({});
        // A layout shows a newly added child only later, from the event loop. Showing it now lets
        // its title take the focus at once.
        m_sections.back().row->show();
        m_sections.back().title->setFocus();
        sections->scrollToEnd();
    });
    add->setSymbol(Symbol::plus);
    m_save->setDefaultAction();
    setContent(vstack(
        {
            new Label(localized("Edit template"), Fonts::system(20, QFont::Bold)),
            vstack({fieldTitle(localized("Name")), m_name}, 6),
            vstack({fieldTitle(localized("Sections, and what belongs in each")), sections}, 6),
            hstack({add, Stretch{}, new Label(localized("End with a task list")), m_includesTasks}, 12),
            hstack({Stretch{}, new Button(localized("Cancel"), ButtonStyle::standard, [this] { dismiss(); }), m_save},
                   12),
        },
        16, padding(24)));

    for (const SummarySection& section : custom.sections)
        addSection(section);
    connect(m_name, &QLineEdit::textChanged, this, &TemplateEditor::enableSaving);
    // The fields were filled before they were connected, so the button's first state has to be
    // worked out here.
    enableSaving();
}

// Sections come and go while the sheet is open, and a new row is created after the buttons below
// it. The order is therefore derived from the layout again on each move of the focus.
bool TemplateEditor::focusNextPrevChild(bool next)
{
    orderTabsByLayout(this);
    return Sheet::focusNextPrevChild(next);
}

void TemplateEditor::addSection(const SummarySection& section)
{
    auto* row = new QWidget;
    auto* title = filledField(localized("Section title"), section.title);
    auto* instruction = filledField(localized("Instruction"), section.instruction);
    auto* remove = new SymbolButton(Symbol::trash, localized("Remove section"), [this, row] { removeSection(row); });
    title->setFixedWidth(170);
    row->setLayout(hstack({title, Stretched{instruction}, remove}, 8, {0, 0, focusRingReach, 0}));
    m_column->addWidget(row);
    m_sections.push_back({row, title, instruction});
    for (const TextField* field : {title, instruction})
        connect(field, &QLineEdit::textChanged, this, &TemplateEditor::enableSaving);
}

void TemplateEditor::removeSection(QWidget* row)
{
    // The entry goes first, because enableSaving() reads the fields of every row in this list and
    // must not count the removed one.
    std::erase_if(m_sections, [row](const SectionRow& section) { return section.row == row; });
    row->hide();
    // The click comes from a button inside this row, so deleting the row at once would destroy the
    // button during its own signal.
    row->deleteLater();
    enableSaving();
}

// Drops sections in which both fields are blank, but keeps one with just an instruction. The rows
// ("Decisions", ""), ("", "") and ("", "Who does what") give two sections.
SummaryTemplate TemplateEditor::edited() const
{
    SummaryTemplate custom{
        .id = m_id, .name = Text::trimmed(m_name->text()), .includesTasks = m_includesTasks->isChecked()};
    for (const SectionRow& row : m_sections) {
        const SummarySection section{Text::trimmed(row.title->text()), Text::trimmed(row.instruction->text())};
        if (section != SummarySection())
            custom.sections.push_back(section);
    }
    return custom;
}

void TemplateEditor::enableSaving()
{
    const SummaryTemplate custom = edited();
    // An instruction without a title blocks saving instead of being dropped silently, so the user
    // doesn't lose what they typed.
    const bool allTitled = std::ranges::none_of(custom.sections, &QString::isEmpty, &SummarySection::title);
    m_save->setEnabled(!custom.name.isEmpty() && !custom.sections.empty() && allTitled);
}

} // namespace tolvane
