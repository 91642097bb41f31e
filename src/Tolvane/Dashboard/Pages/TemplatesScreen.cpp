/*
 * Lists the templates and carries out what their buttons ask for. The store holds the data: each
 * action changes it and then calls announceChange(), which sends templatesChanged through the
 * model and reports whether the store was written. This screen listens to that same signal and
 * rebuilds its rows from the store, so no action touches the rows directly. Editing goes through a
 * TemplateEditor, whose result is saved here.
 */
#include "Tolvane/Dashboard/Pages/TemplatesScreen.h"

#include "Tolvane/Dashboard/Lists/NoteList.h"
#include "Tolvane/Dashboard/Pages/TemplateEditor.h"

namespace tolvane {
namespace {

// Sums up what a summary will contain, such as "Decisions · Risks · Tasks". The task list comes
// last, and a template with neither sections nor tasks gives an empty text.
QString outline(const SummaryTemplate& shown)
{
    QStringList titles;
    for (const SummarySection& section : shown.sections)
        titles.append(section.title);
    if (shown.includesTasks)
        titles.append(localized("Tasks"));
    return titles.join(" · ");
}

} // namespace

TemplatesScreen::TemplatesScreen(DashboardModel& model)
    : m_model(model), m_store(*model.state.templates), m_rows(new RowCard)
{
    setLayout(scrollingPage({
        pageTitle(localized("Templates")),
        new Label(localized("A template gives a summary its sections. New meetings use the default one. Duplicate a "
                            "template to make your own."),
                  Fonts::system(), Tone::muted),
        m_rows,
    }));
    connect(&model, &DashboardModel::templatesChanged, this, &TemplatesScreen::showTemplates);
    showTemplates();
}

void TemplatesScreen::showTemplates()
{
    const auto templates = m_store.all();
    const QString defaultID = m_store.defaultTemplate().id;
    QStringList keys;
    for (const SummaryTemplate& shown : templates)
        keys.append(QStringList{shown.id, shown.name, outline(shown), shown.id == defaultID ? "*" : ""}.join('\n'));
    m_rows->setRows(keys, [this, templates, defaultID](int index) {
        return templateRow(templates[index], templates[index].id == defaultID);
    });
}

QWidget* TemplatesScreen::templateRow(const SummaryTemplate& shown, bool isDefault)
{
    const QString name = shown.displayName();
    auto* texts = boxed(vstack({(new Label(name, Fonts::system(14, QFont::Medium)))->setLineLimit(1),
                                (new Label(outline(shown), Fonts::system(12), Tone::muted))->setLineLimit(2)},
                               3));
    auto* row = hstack({templateDot(shown.id), Stretched{texts}}, 12, rowPadding);
    // A row outlives an edit that it does not show, so each action looks the template up again.
    const auto addButton = [&](const char* text, const char* accessibleName, auto action) {
        // `shown` is a reference that may be gone when the button is clicked, so the id is copied.
        auto* button = new Button(localized(text), ButtonStyle::small, [this, action, id = shown.id] {
            std::invoke(action, this, m_store.templateFor(id));
        });
        // Every row has the same short captions; the template's name tells them apart for a screen
        // reader.
        button->setAccessibleName(localized(accessibleName).arg(name));
        append(row, button);
    };
    // Built-in templates can't be edited or deleted here, but they can be duplicated or made the
    // default.
    if (!shown.isBuiltIn) {
        addButton("Edit", "Edit %1", &TemplatesScreen::edit);
        addButton("Delete", "Delete %1", &TemplatesScreen::confirmDelete);
    }
    if (isDefault) {
        append(row,
               hstack({new SymbolView(Symbol::checkmark, 11), new Label(localized("Default"), Fonts::system(12))}, 4));
    } else {
        addButton("Make default", "Make %1 the default", &TemplatesScreen::makeDefault);
    }
    addButton("Duplicate", "Duplicate %1", &TemplatesScreen::duplicate);
    return boxed(row);
}

void TemplatesScreen::makeDefault(const SummaryTemplate& chosen)
{
    m_store.setDefault(chosen.id);
    announceChange();
}

// The list learns of the copy before the editor opens, and cancelling the editor doesn't take the
// copy back.
void TemplatesScreen::duplicate(const SummaryTemplate& original)
{
    const SummaryTemplate copy = m_store.duplicate(original, localized("%1 (copy)").arg(original.displayName()));
    announceChange();
    edit(copy);
}

void TemplatesScreen::edit(const SummaryTemplate& custom)
{
    auto* editor = new TemplateEditor(this, custom);
    // The editor passes on the id it was opened with, so the result is saved under the same
    // template. Without the saved signal, the store stays untouched.
    connect(editor, &TemplateEditor::saved, this, [this](const SummaryTemplate& edited) {
        m_store.save(edited);
        announceChange();
    });
    editor->present();
}

void TemplatesScreen::confirmDelete(const SummaryTemplate& custom)
{
    // Keeps just the id, because `custom` may no longer exist by the time the user confirms.
    const auto remove = [this, id = custom.id] {
        m_store.remove(id);
        announceChange();
    };
    Alert::confirmation(localized("Delete “%1”?").arg(custom.name),
                        localized("Summaries that were written with it stay as they are."), localized("Delete"), remove)
        .show(this);
}

// Has to follow each change to the store. The signal goes out even if writing failed, because the
// change still applies in memory; the failure is reported after it.
void TemplatesScreen::announceChange()
{
    Q_EMIT m_model.templatesChanged();
    m_model.reportSave(m_store.isWritten(),
                       localized("The templates couldn't be saved. The change holds until Tolvane quits."));
}

} // namespace tolvane
