/*
 * A sheet that hands a recording to the import queue from a chosen file, a dropped file or a link.
 * All three ways end in add(), which reads the choices, queues the source and closes the sheet.
 * Changes to the queue, the keys, the settings or the typed text lead to refresh(), which works
 * out anew what is visible and enabled. Changes to settings or templates lead to showChoices(),
 * which fills the pickers again. The members for the template, the picked language and the key
 * change carry the user's choices between these calls.
 */
#include "Tolvane/Dashboard/Meetings/ImportEpisodeWindow.h"

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Import/EpisodeFetcher.h"
#include "TolvaneCore/Settings/RecordingLanguage.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>

namespace tolvane {
namespace {

constexpr int sheetWidth = 520;

/// Such files are offered; any other can still be dropped, and is refused when its import runs.
const QString recordingFilter =
    "Audio and video (*.mp3 *.m4a *.m4b *.wav *.aac *.aif *.aiff *.caf *.flac *.ogg *.oga "
    "*.opus *.mka *.wma *.amr *.3gp *.mp4 *.m4v *.mov *.mkv *.webm *.avi *.wmv *.mpg *.mpeg)";

/// The languages of the settings, without "auto" or repeats, and English when none is left.
QStringList languagesOf(const TolvaneSettings& settings)
{
    QStringList codes = SpokenLanguages(settings.languageCodes).codes();
    return codes.isEmpty() ? QStringList{"en"} : codes;
}

QString titleOf(const QString& file)
{
    // Only the last suffix is cut off: "show.ep1.mp3" gives "show.ep1".
    return QFileInfo(file).completeBaseName();
}

} // namespace

ImportEpisodeWindow::ImportEpisodeWindow(QWidget* presenter, DashboardModel& model)
    : Sheet(presenter, localized("Import episode"), sheetWidth), m_model(model), m_queue(model.episodes()),
      m_templateID(SummaryTemplate::podcast().id)
{
    setAcceptDrops(true);
    // Has to come before refresh() and showChoices(), which use the widgets made here.
    setContent(makeContent());
    AppState& state = model.state;
    connect(&m_queue, &EpisodeQueue::itemsChanged, this, &ImportEpisodeWindow::refresh);
    connect(&state, &AppState::keysChanged, this, &ImportEpisodeWindow::refresh);
    connect(&state, &AppState::settingsChanged, this, &ImportEpisodeWindow::refresh);
    connect(&state, &AppState::settingsChanged, this, &ImportEpisodeWindow::showChoices);
    connect(&model, &DashboardModel::templatesChanged, this, &ImportEpisodeWindow::showChoices);
    refresh();
    showChoices();
}

QLayout* ImportEpisodeWindow::makeContent()
{
    m_changeKey = new Button(localized("Change key"), ButtonStyle::small, [this] {
        // Brings up the key rows although a key is stored; saveKey() resets it on success.
        m_changingKey = true;
        refresh();
    });
    m_noKey = new Label(EpisodeError(EpisodeError::Kind::noKey).description(), Fonts::system(), Tone::muted);

    m_key = new SecureField(localized("AssemblyAI key"), localized("AssemblyAI key"));
    m_saveKey = new Button(localized("Save key"), ButtonStyle::standard, [this] { saveKey(); });
    connect(m_key, &QLineEdit::textChanged, this, &ImportEpisodeWindow::refresh);
    // Return is held to the same condition as the button, so it does nothing while the field is
    // blank.
    connect(m_key, &QLineEdit::returnPressed, this, [this] {
        if (m_saveKey->isEnabled())
            saveKey();
    });
    m_keyRows = boxed(vstack({new Label(localized("Paste your AssemblyAI key. It stays in this computer's keyring."),
                                        Fonts::system(), Tone::muted),
                              m_key, m_saveKey, new Divider},
                             16));

    m_chooseFile = new Button(localized("Choose a file…"), ButtonStyle::standard, [this] { chooseFile(); });
    m_chooseFile->setSymbol(Symbol::folder);
    m_link = new TextField(localized("Link"));
    m_import = new Button(localized("Import"), ButtonStyle::standard, [this] { importLink(); });
    connect(m_link, &QLineEdit::textChanged, this, &ImportEpisodeWindow::refresh);
    connect(m_link, &QLineEdit::returnPressed, this, [this] {
        if (m_import->isEnabled())
            importLink();
    });
    m_linkRow = boxed(hstack({Stretched{m_link}, m_import}));
    m_problem = problemLine();
    m_problem->setColor(Tone::ink);

    auto* close = new Button(localized("Close"), ButtonStyle::standard, [this] { dismiss(); });
    close->setCancelAction();
    return vstack(
        {
            hstack(
                {new Label(localized("Import episode"), Fonts::system(18, QFont::DemiBold)), Stretch{}, m_changeKey}),
            m_noKey,
            m_keyRows,
            m_chooseFile,
            m_linkRow,
            m_problem,
            makePickers(),
            hstack({Stretch{}, close}),
        },
        16, padding(20));
}

QLayout* ImportEpisodeWindow::makePickers()
{
    m_template = new Picker(localized("Template"));
    // Kept outside the picker, so that showChoices() can select it again after replacing the
    // options.
    connect(m_template, &Picker::picked, this, [this](const QString& id) { m_templateID = id; });
    // These options don't change, so showChoices() leaves this picker alone and add() reads the
    // choice straight from it.
    m_length = new Picker(localized("Length"),
                          {{rawValue(SummaryLength::short_), localized("Short")},
                           {rawValue(SummaryLength::detailed), localized("Detailed")}},
                          rawValue(SummaryLength::short_));
    m_language = new Picker(localized("Language"));
    connect(m_language, &Picker::picked, this, [this](const QString& code) { m_pickedLanguage = code; });
    return hstack({Stretch{}, m_template, m_length, m_language, Stretch{}});
}

void ImportEpisodeWindow::showChoices()
{
    std::vector<PickerOption> templates;
    for (const SummaryTemplate& option : m_model.state.templates->all())
        templates.push_back({option.id, option.displayName()});
    m_template->setOptions(templates);
    m_template->setSelection(m_templateID);
    std::vector<PickerOption> languages;
    for (const QString& code : languagesOf(m_model.state.settings()))
        languages.push_back({code, SpokenLanguages::name(code)});
    m_language->setOptions(languages);
    // Follows the settings until the user picks a language, and the pick from then on.
    m_language->setSelection(language());
}

QString ImportEpisodeWindow::language() const
{
    return m_pickedLanguage.value_or(RecordingLanguage::code(m_model.state.settings().languageCodes));
}

bool ImportEpisodeWindow::ready() const
{
    // Importing is possible when the present settings and keys yield a route. Choosing a file,
    // typing a link and dropping a file all depend on this.
    return TolvaneFactory::recordingRoute(m_model.state.settings(), *m_model.state.keychain).has_value();
}

bool ImportEpisodeWindow::hasKey() const
{
    // A missing key and an empty one both count as none.
    return !m_model.state.keychain->key(APIKeyName::assemblyAI).value_or(QString()).isEmpty();
}

bool ImportEpisodeWindow::askingForKey() const
{
    const TolvaneSettings& settings = m_model.state.settings();
    // Both settings must be on. After that, a missing key is enough, and so is the wish to change
    // a stored one.
    return settings.developerMode && settings.useOwnKeys && (!hasKey() || m_changingKey);
}

void ImportEpisodeWindow::refresh()
{
    const TolvaneSettings& settings = m_model.state.settings();
    const bool isReady = ready();
    const bool asking = askingForKey();
    // Never visible together with the key rows: this needs a stored key and no change under way,
    // while they need the opposite of one of the two.
    m_changeKey->setVisible(settings.developerMode && settings.useOwnKeys && hasKey() && !m_changingKey);
    // Stays away while the key rows are shown, since those already ask for what is needed.
    m_noKey->setVisible(!isReady && !asking);
    m_keyRows->setVisible(asking);
    m_saveKey->setEnabled(!m_key->text().trimmed().isEmpty());
    m_chooseFile->setEnabled(isReady);
    m_linkRow->setVisible(settings.developerMode);
    m_link->setEnabled(isReady);
    // The tool is looked up on each refresh, so the hint follows whether it is there.
    m_link->setPlaceholderText(EpisodeFetcher::youTubeTool() ? localized("Link to audio or YouTube")
                                                             : localized("Link to audio"));
    // Any text is enough here; importLink() finds out whether it is a link.
    m_import->setEnabled(isReady && !m_link->text().isEmpty());
}

void ImportEpisodeWindow::chooseFile()
{
    FileChooser{.title = localized("Choose a file…"), .nameFilter = recordingFilter}.open(
        this, [this](const QString& file) { add(file, titleOf(file)); });
}

void ImportEpisodeWindow::importLink()
{
    // Both refusals below return before add(), which would close the sheet, so the typed text
    // stays and can be corrected.
    const auto link = EpisodeLink::parse(m_link->text());
    if (!link) {
        showProblem(localized("This isn't a link."));
        return;
    }
    if (link->kind == EpisodeLink::Kind::youTube && !EpisodeFetcher::youTubeTool()) {
        showProblem(localized("YouTube links need yt-dlp on this computer."));
        return;
    }
    add(*link, m_link->text());
}

void ImportEpisodeWindow::saveKey()
{
    const QString key = m_key->text().trimmed();
    // The key is captured by value, so the storing step doesn't depend on this function's local.
    m_model.state.changeKeys([key](const KeychainKeyStore& keys) { return keys.set(key, APIKeyName::assemblyAI); },
                             this,
                             [this](bool stored) {
                                 // Announced whether or not the key was stored.
                                 m_queue.announceKeys();
                                 // On failure the field and m_changingKey are left as they are, so
                                 // the user can try again with the same text.
                                 if (!stored) {
                                     showProblem(localized("The key couldn't be saved."));
                                     return;
                                 }
                                 // Clearing the field runs refresh() through textChanged while
                                 // m_changingKey still has its old value. The call at the end is
                                 // therefore needed to hide the key rows.
                                 m_key->clear();
                                 m_changingKey = false;
                                 // An empty text hides the line, and with it an earlier failure.
                                 showProblem({});
                                 m_model.state.runFinalTranscripts(false);
                                 refresh();
                             });
}

void ImportEpisodeWindow::add(const EpisodeQueue::Source& source, const QString& title)
{
    const SummaryTemplate chosen = m_model.state.templates->templateFor(m_templateID);
    // The picker holds the raw value as text; one that matches no length falls back to short.
    const SummaryLength length = fromRawValue<SummaryLength>(m_length->selection()).value_or(SummaryLength::short_);
    // The queue comes from the model and gets all choices as arguments, so the sheet can close
    // right after.
    m_queue.add(source, title, chosen, length, language());
    dismiss();
}

void ImportEpisodeWindow::showProblem(const QString& problem)
{
    m_problem->setTextOrHide(problem);
}

void ImportEpisodeWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Only the first URL counts, here and in dropEvent(). On an empty list, value(0) gives an
    // empty URL, which is no local file.
    if (ready() && data->hasUrls() && data->urls().value(0).isLocalFile())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImportEpisodeWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Asked again, since the settings or keys may have changed between the start of the drag and
    // the drop.
    if (!ready() || urls.isEmpty() || !urls.first().isLocalFile()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QString file = urls.first().toLocalFile();
    add(file, titleOf(file));
}

} // namespace tolvane
