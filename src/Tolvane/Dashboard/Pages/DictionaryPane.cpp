/*
 * Shows the personal dictionary as editable rows under a form for new words. Every change takes
 * one path: editEntries() copies the stored dictionary, changes the copy, hands it back to the app
 * state and reports whether that was saved. The way back is dictionaryChanged, on which the pane
 * filters the list again and each row refreshes its own fields. Rows hold an entry's id, never the
 * entry itself, because the stored list can change at any time.
 */
#include "Tolvane/Dashboard/Pages/DictionaryPane.h"

#include "Tolvane/Dashboard/Lists/StoredField.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

using Entries = std::vector<DictionaryEntry>;

// Splits at commas, trims the pieces and drops blank ones: "tall vein, , toll van," gives "tall
// vein" and "toll van". A variant can therefore not contain a comma itself, and duplicates are
// kept.
QStringList parseVariants(const QString& text)
{
    QStringList variants;
    for (const QString& piece : text.split(',')) {
        if (!Text::isBlank(piece))
            variants.append(Text::trimmed(piece));
    }
    return variants;
}

/// Always starts from the current dictionary, which also learns from corrections while the page is open.
void editEntries(DashboardModel& model, const std::function<void(Entries&)>& edit)
{
    PersonalDictionary dictionary = model.state.dictionary();
    edit(dictionary.entries);
    model.reportSave(model.state.setDictionary(std::move(dictionary)),
                     localized("The dictionary couldn't be saved. The change holds until Tolvane quits."));
}

// Looks the entry up by id at the time of the edit, since its position may have shifted since the
// row was built. If the entry is gone, nothing changes, but the dictionary is still stored once
// more.
void editEntry(DashboardModel& model, const QUuid& id, const std::function<void(DictionaryEntry&)>& edit)
{
    editEntries(model, [&](Entries& entries) {
        if (const auto entry = std::ranges::find(entries, id, &DictionaryEntry::id); entry != entries.end())
            edit(*entry);
    });
}

QWidget* wordRow(DashboardModel& model, const QUuid& id)
{
    auto* term = new StoredField(localized("Word"), localized("Word"), [&model, id](const QString& text) {
        editEntry(model, id, [&](DictionaryEntry& entry) { entry.term = Text::trimmed(text); });
    });
    auto* variants =
        new StoredField(localized("Misheard as"), localized("Misheard as"), [&model, id](const QString& text) {
            editEntry(model, id, [&](DictionaryEntry& entry) { entry.variants = parseVariants(text); });
        });
    auto* remove = new SymbolButton(Symbol::trash, localized("Remove word"), [&model, id] {
        editEntries(model, [&](Entries& entries) {
            std::erase_if(entries, [&](const DictionaryEntry& entry) { return entry.id == id; });
        });
    });
    QWidget* row = boxed(hstack({Stretched{term}, Stretched{variants}, remove}, 12, padding(16, 10)));

    // A removed entry leaves the fields as they are. The row is the context of the connection
    // below, so the captured field pointers are not used after the row is destroyed.
    const auto showStored = [&state = model.state, id, term, variants] {
        const Entries& entries = state.dictionary().entries;
        if (const auto entry = std::ranges::find(entries, id, &DictionaryEntry::id); entry != entries.end()) {
            term->showStored(entry->term);
            // The separator matches what parseVariants() splits at, so text that is shown and
            // stored again unedited gives the same variants.
            variants->showStored(entry->variants.join(", "));
        }
    };
    QObject::connect(&model.state, &AppState::dictionaryChanged, row, showStored);
    showStored();
    return row;
}

} // namespace

DictionaryPane::DictionaryPane(DashboardModel& model)
    : EntryPane(Symbol::book,
                {.explanation = localized("Names and terms to spell exactly. What they are misheard as is replaced."),
                 .filter = localized("Filter words"),
                 .empty = localized("No words yet")}),
      m_model(model), m_term(new TextField(localized("New word"), localized("New word"))),
      m_variants(new TextField(localized("New word is misheard as"), localized("Misheard as (comma-separated)")))
{
    auto* addButton = new Button(localized("Add word"), ButtonStyle::standard, [this] { add(); });
    // The field starts out empty and sends no textChanged for that, so the button has to be
    // disabled by hand.
    addButton->setEnabled(false);
    setForm(hstack({Stretched{m_term}, Stretched{m_variants}, addButton}, 12, rowPadding));

    connect(m_term, &QLineEdit::textChanged, addButton,
            [addButton](const QString& term) { addButton->setEnabled(!Text::isBlank(term)); });
    // Return goes through the button instead of calling add() directly, so it does nothing while
    // the button is disabled for a blank word.
    for (const TextField* field : {m_term, m_variants})
        connect(field, &QLineEdit::returnPressed, addButton, &Button::click);
    connect(this, &EntryPane::filterChanged, this, &DictionaryPane::showEntries);
    connect(&model.state, &AppState::dictionaryChanged, this, &DictionaryPane::showEntries);
    showEntries();
}

void DictionaryPane::add()
{
    // Without this, a new word that doesn't match the current filter would be added but stay out
    // of sight.
    clearFilter();
    editEntries(m_model, [this](Entries& entries) {
        // At the front: the first terms are the ones that survive the speech service's limit.
        entries.insert(entries.begin(),
                       {.term = Text::trimmed(m_term->text()), .variants = parseVariants(m_variants->text())});
    });
    // The focus moves first: clearing the word disables the button, and a disabled widget can't
    // keep the focus.
    m_term->setFocus();
    m_term->clear();
    m_variants->clear();
}

void DictionaryPane::showEntries()
{
    const Entries& entries = m_model.state.dictionary().entries;
    std::vector<QUuid> ids;
    for (const DictionaryEntry& entry : entries) {
        // A match in the word or in one of its variants is enough.
        if (passesFilter(entry.variants + QStringList(entry.term)))
            ids.push_back(entry.id);
    }
    // The ids say nothing about the text, so an edited word keeps its row key; its row picks up
    // the new text through showStored().
    showRows(ids, entries.size(), [&model = m_model](QUuid id) { return wordRow(model, id); });
}

} // namespace tolvane
