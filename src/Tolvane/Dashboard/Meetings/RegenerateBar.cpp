/*
 * Offers a template and a length and asks the model to write the summary again. The work runs in
 * the model, which keeps the running ids and the failures by note. This bar reads both anew on
 * progressChanged and whenever it is given a note, so it holds no progress state of its own.
 */
#include "Tolvane/Dashboard/Meetings/RegenerateBar.h"

#include "TolvaneCore/Meetings/NoteRegeneration.h"

namespace tolvane {
namespace {

// The id passes through templateFor, which yields a template even for a note that names none, so
// the picker starts on a real choice.
Picker* templatePicker(const TemplateStore& templates, const std::optional<QString>& id)
{
    std::vector<PickerOption> options;
    for (const SummaryTemplate& option : templates.all())
        options.push_back({option.id, option.displayName()});
    auto* picker = new Picker(localized("Template"), options, templates.templateFor(id).id);
    // The width hint is ignored so that a long template name does not widen the bar; the picker
    // takes what its neighbours leave.
    picker->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return picker;
}

Picker* lengthPicker(SummaryLength length)
{
    return new Picker(localized("Length"),
                      {{rawValue(SummaryLength::short_), localized("Short")},
                       {rawValue(SummaryLength::detailed), localized("Detailed")}},
                      rawValue(length));
}

} // namespace

RegenerateBar::RegenerateBar(DashboardModel& model, const SharedNote& note)
    : m_model(model), m_note(note), m_template(templatePicker(*model.state.templates, note->templateID)),
      m_length(lengthPicker(note->length.value_or(SummaryLength::short_))),
      m_button(new Button(localized("Regenerate"), ButtonStyle::standard, [this] { regenerate(); })),
      m_working(boxed(hstack(
          {new Spinner, Stretched{new Label(localized("Writing the summary…"), Fonts::system(12), Tone::muted)}}))),
      m_failure(problemLine())
{
    setLayout(vstack({hstack({Stretched{m_template}, m_length, m_button}), m_working, m_failure}));
    // A run starts and ends without the note itself changing, so the note's updates alone would
    // not be enough.
    connect(&model, &DashboardModel::progressChanged, this, &RegenerateBar::showProgress);
}

// The pickers are left alone here, so a choice not yet used survives a reload of the notes.
void RegenerateBar::showNote(const SharedNote& note)
{
    m_note = note;
    showProgress();
}

void RegenerateBar::regenerate()
{
    // The pickers hold ids and raw values, which are turned back into a template and a length at
    // the click. A raw value that matches no length counts as short.
    m_model.regenerate(*m_note, m_model.state.templates->templateFor(m_template->selection()),
                       fromRawValue<SummaryLength>(m_length->selection()).value_or(SummaryLength::short_));
}

void RegenerateBar::showProgress()
{
    const bool isWorking = m_model.regenerating().contains(m_note->id);
    m_button->setEnabled(!isWorking && NoteRegeneration::canRegenerate(*m_note));
    m_working->setHidden(!isWorking);
    const auto& failures = m_model.regenerationFailures();
    // The model drops a failure when the next run starts, so the reason stays in view until then.
    // Without an entry the text is empty.
    const auto failure = failures.find(m_note->id);
    m_failure->setTextOrHide(failure == failures.end() ? QString() : failure->second);
}

} // namespace tolvane
