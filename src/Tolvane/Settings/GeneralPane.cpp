/*
 * Builds the rows for shortcuts, languages, switches, the hands-free limit and the statistics, and
 * keeps them in step with the settings. A control writes through changeSettings, and the
 * settingsChanged signal then leads back to showSettings, which fills the controls from what is
 * stored. Launch at login stands apart, since it changes the system before the setting. Language
 * chips are reused and reordered rather than built anew, and the statistics are also counted again
 * when the history changes or the pane is shown.
 */
#include "Tolvane/Settings/GeneralPane.h"

#include "Tolvane/Settings/ShortcutRecorder.h"
#include "Tolvane/Settings/WrappingRow.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Desktop/LoginItem.h"

#include <map>

namespace tolvane {
namespace {

// The setting is kept in seconds, while the stepper and the two limits below count minutes.
constexpr int minute = 60;
constexpr int shortestHandsFree = 1;
constexpr int longestHandsFree = 30;

QString wordsLine(const WordStats& stats)
{
    // One dictation has a text of its own, because a translated sentence can't be made singular by
    // its number alone.
    const QString dictations =
        stats.dictations == 1 ? localized("1 dictation") : localized("%1 dictations").arg(stats.dictations);
    return localized("%1 words in %2 · %3 min saved")
        .arg(QString::number(stats.words), dictations, Numbers::fixed(stats.minutesSaved(), 0));
}

/// The chosen languages first, in the order they were chosen, then the others the catalog offers.
QStringList chipOrder(const QStringList& chosen)
{
    // With "de" and "en" chosen and "en", "de", "fr" offered, the order is "de", "en", "fr". The
    // check below keeps a chosen language from appearing twice.
    QStringList order = SpokenLanguages(chosen).codes();
    for (const QString& code : SpokenLanguages::offered()) {
        if (!order.contains(code))
            order.append(code);
    }
    return order;
}

QString finalOnlyHint()
{
    // The names come from the catalog, so the hint follows it when the set of such languages
    // changes.
    QStringList names;
    for (const QString& code : SpokenLanguages::finalOnly())
        names.append(SpokenLanguages::name(code));
    return localized("The first is the main one. %1 show no text while you speak, only when you stop.")
        .arg(names.join(localized(" and ")));
}

} // namespace

// Members are initialised in the order in which the header declares them, not in the order written
// here. m_problem must therefore stay declared before m_learn and m_reports, which are handed the
// pointer.
GeneralPane::GeneralPane(AppState& state, std::function<void()> onShowOnboarding)
    : InstrumentSection("a", localized("general")), m_state(state), m_problem(problemLine()),
      m_dictation(new ShortcutRecorder(state, state.settings().dictationShortcut)),
      m_command(new ShortcutRecorder(state, state.settings().commandShortcut)),
      m_sameShortcuts(new Label({}, Fonts::system(12), Tone::error)), m_languages(new WrappingRow(8)),
      m_launchAtLogin(new HardwareSwitch(localized("Launch at login"), LoginItem::isEnabled(),
                                         [this](bool on) { setLaunchAtLogin(on); })),
      m_learn(settingSwitch(state, m_problem, localized("Learn from my corrections"),
                            &TolvaneSettings::learnFromCorrections)),
      m_reports(settingSwitch(state, m_problem, localized("Send error reports"), &TolvaneSettings::sendErrorReports)),
      m_handsFree(new Stepper(localized("Hands-free limit"), shortestHandsFree, longestHandsFree, 1,
                              [](int minutes) { return localized("%1 min").arg(minutes); })),
      m_today(new Label), m_month(new Label), m_allTime(new Label)
{
    m_sameShortcuts->setContentsMargins(16, 0, 16, 10);
    m_sameShortcuts->hide();
    // The recorders only report a shortcut; storing it is done here. The inner function refers to
    // `shortcut` by reference, so it must not be kept for later. The same holds for the two
    // connections below.
    connect(m_dictation, &ShortcutRecorder::recorded, this, [this](const Shortcut& shortcut) {
        changeSettings(m_state, m_problem, [&](TolvaneSettings& settings) { settings.dictationShortcut = shortcut; });
    });
    connect(m_command, &ShortcutRecorder::recorded, this, [this](const Shortcut& shortcut) {
        changeSettings(m_state, m_problem, [&](TolvaneSettings& settings) { settings.commandShortcut = shortcut; });
    });
    connect(m_handsFree, &Stepper::changed, this, [this](int minutes) {
        // Five minutes on the stepper are stored as 300 seconds; showSettings divides by the same
        // 60 on the way back.
        changeSettings(m_state, m_problem,
                       [&](TolvaneSettings& settings) { settings.handsFreeMaxSeconds = Seconds(minutes * minute); });
    });

    QVBoxLayout* rows = body();
    rows->addWidget(shortcutRow(localized("Dictation shortcut"),
                                localized("Hold it and speak; tap it twice for hands-free."), m_dictation));
    rows->addWidget(shortcutRow(localized("Command shortcut"),
                                localized("Hold it and say how to change the selected text."), m_command));
    rows->addWidget(m_sameShortcuts);
    rows->addWidget(languagesRow());
    rows->addWidget(loginRow());
    rows->addWidget(new InstrumentRow(localized("Learn from my corrections"), m_learn,
                                      {.hint = localized("Words you correct right after dictating them go into your "
                                                         "dictionary."),
                                       .showDivider = true}));
    rows->addWidget(
        new InstrumentRow(localized("Send error reports"), m_reports,
                          {.hint = localized("What went wrong, never what you said."), .showDivider = true}));
    rows->addWidget(new InstrumentRow(
        localized("Hands-free limit"), m_handsFree,
        {.hint = localized("A hands-free take ends by itself after this long."), .showDivider = true}));
    rows->addWidget(statisticsRow());
    // An empty function leaves the row out. Otherwise it is moved into the button and can't be
    // used again after this.
    if (onShowOnboarding) {
        auto* open = new Button(localized("Open setup assistant"), ButtonStyle::standard, std::move(onShowOnboarding));
        rows->addWidget(new InstrumentRow(
            localized("Setup assistant"), open,
            {.hint = localized("The first steps again: permissions, microphone, keys."), .showDivider = true}));
    }
    // Asked only once, while the pane is built. If the tools are locked then, m_developer stays
    // null, which is why showSettings tests it.
    if (state.developerToolsUnlocked) {
        m_developer = settingSwitch(state, m_problem, localized("Developer mode"), &TolvaneSettings::developerMode);
        rows->addWidget(new InstrumentRow(localized("Developer mode"), m_developer,
                                          {.hint = localized("Shows recognition, styles and costs.")}));
    }
    rows->addWidget(m_problem);

    connect(&state, &AppState::settingsChanged, this, &GeneralPane::showSettings);
    connect(&state, &AppState::historyVersionChanged, this, &GeneralPane::showStatistics);
    showSettings();
}

void GeneralPane::showEvent(QShowEvent* event)
{
    // "Today" and "This month" depend on the clock, so a pane that was hidden over midnight would
    // otherwise come back with yesterday's figures.
    InstrumentSection::showEvent(event);
    showStatistics();
}

QWidget* GeneralPane::shortcutRow(const QString& title, const QString& hint, ShortcutRecorder* recorder)
{
    return new InstrumentRow(title, recorder, {.hint = hint, .showDivider = true});
}

QWidget* GeneralPane::languagesRow()
{
    return new InstrumentRow(localized("Languages you speak"), boxed(m_languages),
                             {.hint = finalOnlyHint(), .showDivider = true, .stacked = true});
}

QWidget* GeneralPane::loginRow()
{
    return new InstrumentRow(localized("Launch at login"), m_launchAtLogin, {.showDivider = true});
}

QWidget* GeneralPane::statisticsRow()
{
    auto* figures = vstack({m_today, m_month, m_allTime}, 2);
    return new InstrumentRow(localized("Dictated"), boxed(figures),
                             {.hint = localized("Against typing at 40 words a minute."), .showDivider = true});
}

void GeneralPane::setLaunchAtLogin(bool on)
{
    // The system is changed first and the setting only after that worked, so the setting doesn't
    // claim a login item that couldn't be made.
    try {
        LoginItem::setEnabled(on);
    } catch (const std::exception& error) {
        // Puts the switch back: after a failed attempt to turn it on, it is off again.
        m_launchAtLogin->setChecked(!on);
        m_problem->setTextOrHide(localized("Launch at login couldn't be changed: %1").arg(describe(error)));
        return;
    }
    changeSettings(m_state, m_problem, [on](TolvaneSettings& settings) { settings.launchAtLogin = on; });
}

void GeneralPane::toggleLanguage(const QString& code)
{
    changeSettings(m_state, m_problem, [&](TolvaneSettings& settings) {
        // Removing and appending make the order matter, as the first language is the main one.
        // From "de", "en", a click on "de" leaves "en" as the main one; a second click puts "de"
        // back, but at the end.
        QStringList codes = SpokenLanguages(settings.languageCodes).codes();
        if (!codes.removeOne(code))
            codes.append(code);
        settings.languageCodes = codes;
    });
}

void GeneralPane::showSettings()
{
    // Fills the controls from the stored settings. The launch switch isn't among them: it took its
    // state from the system's login item when the pane was built.
    const TolvaneSettings& settings = m_state.settings();
    m_dictation->setShortcut(settings.dictationShortcut);
    m_command->setShortcut(settings.commandShortcut);
    m_sameShortcuts->setTextOrHide(settings.dictationShortcut == settings.commandShortcut
                                       ? localized("Both shortcuts are the same. Pick another one for commands.")
                                       : QString());
    m_learn->setChecked(settings.learnFromCorrections);
    m_reports->setChecked(settings.sendErrorReports);
    if (m_developer)
        m_developer->setChecked(settings.developerMode);
    // The whole division drops started minutes: 300 seconds show as 5, and 90 seconds as 1.
    m_handsFree->setValue(static_cast<int>(Numbers::toInteger(settings.handsFreeMaxSeconds / 1s)) / minute);
    showLanguages();
    showStatistics();
}

void GeneralPane::showLanguages()
{
    // Collects the chips now in the row, rearranges them only if their order has changed, and sets
    // the check marks in any case. With "de" and "en" chosen and "fr" next in the row, a click on
    // "fr" changes no place, so only the last loop has an effect.
    const QStringList chosen = SpokenLanguages(m_state.settings().languageCodes).codes();
    const QStringList order = chipOrder(chosen);
    std::map<QString, Chip*> chips;
    QStringList shown;
    for (int i = 0; i < m_languages->count(); ++i) {
        // The cast holds only while nothing but chips is put into this row. The object name
        // carries the language code, which ties a chip to its language across calls.
        auto* chip = static_cast<Chip*>(m_languages->itemAt(i)->widget());
        chips[chip->objectName()] = chip;
        shown.append(chip->objectName());
    }
    if (shown != order) {
        // The same chips in their new places, so that the one chosen by keyboard keeps the focus.
        while (QLayoutItem* item = m_languages->takeAt(0))
            delete item;
        // Deleting the layout items has left the chips alive, since an item doesn't own its
        // widget. They now go back in the new order, and `previous` links each to the one before,
        // so that the Tab key follows what is seen.
        QWidget* previous = nullptr;
        for (const QString& code : order) {
            // An unknown code gets a null entry here, which marks a chip still to be made. As this
            // is a reference, the new chip lands in the map and gets its check mark below.
            Chip*& chip = chips[code];
            if (!chip) {
                chip = new Chip(SpokenLanguages::name(code));
                chip->setObjectName(code);
                connect(chip, &Chip::clicked, this, [this, code] { toggleLanguage(code); });
            }
            m_languages->addWidget(chip);
            if (previous)
                setTabOrder(previous, chip);
            previous = chip;
        }
        // A language outside the catalog that is no longer chosen.
        std::erase_if(chips, [&](const auto& entry) {
            if (order.contains(entry.first))
                return false;
            // Later: it may be the chip whose click is being handled.
            entry.second->hide();
            // Its layout item is already gone, so the next call won't find the chip even if it
            // hasn't been deleted yet. Erasing the entry keeps the loop below away from it.
            entry.second->deleteLater();
            return true;
        });
    }
    for (const auto& [code, chip] : chips)
        chip->setChecked(chosen.contains(code));
}

void GeneralPane::showStatistics()
{
    // Read once, so that the day and the month are taken from the same moment even around
    // midnight.
    const QDateTime now = m_state.clock.now();
    const QDate today = now.date();
    // A date without a time starts at midnight. On 14 March this counts from the start of that
    // day, and the line below from the start of 1 March.
    m_today->setText(localized("Today: %1").arg(wordsLine(m_state.usage->wordStats(QDateTime(today, {})))));
    m_month->setText(
        localized("This month: %1")
            .arg(wordsLine(m_state.usage->wordStats(QDateTime(QDate(today.year(), today.month(), 1), {})))));
    m_allTime->setText(localized("All time: %1").arg(wordsLine(m_state.usage->wordStats())));
}

} // namespace tolvane
