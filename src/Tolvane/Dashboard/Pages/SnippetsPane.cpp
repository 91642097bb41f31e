/*
 * Shows the snippets as editable rows under a form for new ones. Form, fields and remove buttons
 * all go through editSnippets(), which changes a copy of the stored list, hands it back to the app
 * state and reports whether it was saved. On snippetsChanged the pane rebuilds its filtered list
 * and each row reloads its own fields by id. Phrases are trimmed, while the text to insert is kept
 * character for character.
 */
#include "Tolvane/Dashboard/Pages/SnippetsPane.h"

#include "Tolvane/Dashboard/Lists/StoredField.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

using Snippets = std::vector<Snippet>;

constexpr int expansionLines = 2;

// Works on a fresh copy each time, so an edit from one row can't overwrite an earlier change from
// another with old data.
void editSnippets(DashboardModel& model, const std::function<void(Snippets&)>& edit)
{
    Snippets snippets = model.state.snippets();
    edit(snippets);
    model.reportSave(model.state.setSnippets(std::move(snippets)),
                     localized("The snippets couldn't be saved. The change holds until Tolvane quits."));
}

// The member pointer chooses between phrase and text, so both fields share one lookup. If the id
// is no longer in the list, no snippet changes, but the list is stored again all the same.
void editSnippet(DashboardModel& model, const QUuid& id, QString Snippet::*field, const QString& text)
{
    editSnippets(model, [&](Snippets& snippets) {
        if (const auto snippet = std::ranges::find(snippets, id, &Snippet::id); snippet != snippets.end())
            (*snippet).*field = text;
    });
}

// Used by the form and by the rows, which keeps their columns aligned. Phrase and button sit at
// the top, beside the first line of the taller editor.
QLayout* snippetLayout(TextField* trigger, TextEditor* expansion, QWidget* button)
{
    trigger->setFixedWidth(220);
    // Fixed at the size hint, so the editor doesn't grow with the page or with a long text.
    expansion->setFixedHeight(expansion->sizeHint().height());
    return hstack({Aligned{trigger, Qt::AlignTop}, Stretched{expansion}, Aligned{button, Qt::AlignTop}}, 12,
                  rowPadding);
}

// The callbacks hold the id by value and the model by reference, so the model must outlive the
// row.
QWidget* snippetRow(DashboardModel& model, const QUuid& id)
{
    auto* trigger = new StoredField(localized("Phrase"), localized("Phrase"), [&model, id](const QString& text) {
        editSnippet(model, id, &Snippet::trigger, Text::trimmed(text));
    });
    auto* expansion =
        new StoredEditor(localized("Text"), localized("Text"), expansionLines,
                         [&model, id](const QString& text) { editSnippet(model, id, &Snippet::expansion, text); });
    auto* remove = new SymbolButton(Symbol::trash, localized("Remove snippet"), [&model, id] {
        editSnippets(model, [&](Snippets& snippets) {
            std::erase_if(snippets, [&](const Snippet& snippet) { return snippet.id == id; });
        });
    });
    QWidget* row = boxed(snippetLayout(trigger, expansion, remove));

    // Does nothing for a snippet that was just removed. The connection ends with the row, and with
    // it the use of the two captured field pointers.
    const auto showStored = [&state = model.state, id, trigger, expansion] {
        const Snippets& snippets = state.snippets();
        if (const auto snippet = std::ranges::find(snippets, id, &Snippet::id); snippet != snippets.end()) {
            trigger->showStored(snippet->trigger);
            expansion->showStored(snippet->expansion);
        }
    };
    QObject::connect(&model.state, &AppState::snippetsChanged, row, showStored);
    showStored();
    return row;
}

} // namespace

SnippetsPane::SnippetsPane(DashboardModel& model)
    : EntryPane(Symbol::document,
                {.explanation = localized("Say the phrase, and its text is inserted exactly as you wrote it."),
                 .filter = localized("Filter snippets"),
                 .empty = localized("No snippets yet")}),
      m_model(model), m_trigger(new TextField(localized("New phrase"), localized("New phrase"))),
      m_expansion(new TextEditor(localized("Text to insert"), localized("Text to insert"), expansionLines))
{
    auto* addButton = new Button(localized("Add snippet"), ButtonStyle::standard, [this] { add(); });
    setForm(snippetLayout(m_trigger, m_expansion, addButton));

    const auto enableAdding = [this, addButton] {
        // The two checks differ on purpose: a phrase of spaces counts as blank, but a text of just
        // spaces or a line break is a valid text to insert.
        addButton->setEnabled(!Text::isBlank(m_trigger->text()) && !m_expansion->document()->isEmpty());
    };
    connect(m_trigger, &QLineEdit::textChanged, addButton, enableAdding);
    connect(m_expansion, &QPlainTextEdit::textChanged, addButton, enableAdding);
    connect(this, &EntryPane::filterChanged, this, &SnippetsPane::showSnippets);
    connect(&model.state, &AppState::snippetsChanged, this, &SnippetsPane::showSnippets);
    // Neither field has sent a signal yet, so this first call is what disables the button.
    enableAdding();
    showSnippets();
}

void SnippetsPane::add()
{
    // Otherwise a filter that the new snippet doesn't match would hide it right after it was
    // added.
    clearFilter();
    editSnippets(m_model, [this](Snippets& snippets) {
        snippets.push_back({.trigger = Text::trimmed(m_trigger->text()), .expansion = m_expansion->toPlainText()});
    });
    // Done before the fields are cleared, because that disables the button, which would then drop
    // the focus if it had it.
    m_trigger->setFocus();
    m_trigger->clear();
    m_expansion->clear();
}

void SnippetsPane::showSnippets()
{
    const Snippets& snippets = m_model.state.snippets();
    std::vector<QUuid> ids;
    for (const Snippet& snippet : snippets) {
        if (passesFilter({snippet.trigger, snippet.expansion}))
            ids.push_back(snippet.id);
    }
    // add() appends, so the stored order is oldest first: A, B, C is shown as C, B, A. Only the
    // ids are turned around; the stored list keeps its order.
    std::ranges::reverse(ids);
    showRows(ids, snippets.size(), [&model = m_model](QUuid id) { return snippetRow(model, id); });
}

} // namespace tolvane
