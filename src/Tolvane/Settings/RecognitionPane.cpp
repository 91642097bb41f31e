/*
 * Builds a settings page from two sections and keeps it in step with the shared settings. The
 * section builders create the controls, and on the way `modelPicker` and `priceField` enter theirs
 * in `m_models` and `m_prices`. A change by the user goes through `edit` into the settings. When
 * the state announces `settingsChanged`, and whenever the page is shown, `showSettings` writes the
 * stored values back into the controls and works out the costs again. The two lists must therefore
 * be filled before `showSettings` first runs.
 */
#include "Tolvane/Settings/RecognitionPane.h"

#include "TolvaneCore/Text/Numbers.h"

namespace tolvane {
namespace {

constexpr int mostSkippedWords = 20;
constexpr double shortestTimeout = 1.0;
constexpr double longestTimeout = 10.0;
// In seconds, like the two limits. Half steps fit the single decimal of `secondsText`, so a chosen
// 2.5 is shown exactly.
constexpr double timeoutStep = 0.5;

/// Without the zeros that a fixed number of decimals leaves.
QString plainNumber(double value)
{
    QString text = Numbers::fixed(value, 4);
    // 0.4500 becomes 0.45, and 10.0000 loses its zeros and then the point, which leaves 10. The
    // test for a point ends the loop there; without it, 10 would go on to become 1.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

QString costLine(const CostSummary& summary, const Prices& prices)
{
    // Four decimals for dollars, as a single take may cost far less than a cent. The prices are
    // needed once more here, because the lei are worked out from the dollar sum at the user's own
    // rate.
    return localized("$%1 · %2 lei").arg(Numbers::fixed(summary.usd, 4), Numbers::fixed(summary.ron(prices), 2));
}

QString secondsText(double seconds)
{
    return localized("%1 s").arg(Numbers::fixed(seconds, 1));
}

} // namespace

// The pickers, the stepper and the slider start without a stored value. They get it from
// `showSettings` at the end, the same way as after any later change.
RecognitionPane::RecognitionPane(AppState& state)
    : m_state(state), m_problem(problemLine()),
      m_provider(new SegmentedPicker(localized("Live provider"), {{"assemblyai", "AssemblyAI"}, {"groq", "Groq"}}, {})),
      m_mode(new SegmentedPicker(localized("Mode"),
                                 {{"hybrid", localized("Hybrid")}, {"streaming", localized("Streaming")}}, {})),
      m_threshold(new Stepper(localized("Skip cleanup up to"), 0, mostSkippedWords, 1,
                              [](int words) { return localized("%1 words").arg(words); })),
      m_timeout(new Slider(localized("Cleanup time-out"), shortestTimeout, longestTimeout, timeoutStep)),
      m_timeoutText(new Label), m_today(new Label), m_month(new Label), m_total(new Label)
{
    // This runs the section builders, which take the controls made above into their rows and fill
    // `m_models` and `m_prices`.
    setLayout(vstack({recognitionSection(), costsSection(), m_problem}, 16, {}));
    connect(m_provider, &SegmentedPicker::picked, this,
            [this](const QString& id) { edit([&](TolvaneSettings& settings) { settings.primaryProvider = id; }); });
    connect(m_mode, &SegmentedPicker::picked, this,
            [this](const QString& id) { edit([&](TolvaneSettings& settings) { settings.transcriptionMode = id; }); });
    connect(m_threshold, &Stepper::changed, this,
            [this](int words) { edit([&](TolvaneSettings& settings) { settings.skipLLMWordThreshold = words; }); });
    connect(m_timeout, &Slider::changed, this, [this](double seconds) {
        // The slider works in plain numbers and the setting is a duration. `showSettings` turns it
        // back by dividing by `1s`.
        edit([&](TolvaneSettings& settings) { settings.llmTimeout = Seconds(seconds); });
    });
    connect(&state, &AppState::settingsChanged, this, &RecognitionPane::showSettings);
    // Last, when each picker and price field is registered; one that is added afterwards stays
    // empty until the next refresh.
    showSettings();
}

InstrumentSection* RecognitionPane::recognitionSection()
{
    m_timeout->setFixedWidth(180);
    auto* section = new InstrumentSection("e", localized("recognition"));
    QVBoxLayout* rows = section->body();
    rows->addWidget(new InstrumentRow(localized("Live provider"), m_provider,
                                      {.hint = localized("Shows the text while you speak. Languages without live "
                                                         "text always use Groq."),
                                       .showDivider = true}));
    rows->addWidget(
        new InstrumentRow(localized("Mode"), m_mode,
                          {.hint = localized("Hybrid writes the final text in a second pass."), .showDivider = true}));
    // Both model rows come from the same helper and differ only in the settings field that they
    // are bound to.
    rows->addWidget(new InstrumentRow(localized("Cleanup model"),
                                      modelPicker(localized("Cleanup model"), &TolvaneSettings::cleanupModel),
                                      {.showDivider = true}));
    rows->addWidget(new InstrumentRow(localized("Command model"),
                                      modelPicker(localized("Command model"), &TolvaneSettings::commandModel),
                                      {.showDivider = true}));
    rows->addWidget(
        new InstrumentRow(localized("Skip cleanup up to"), m_threshold,
                          {.hint = localized("Shorter takes are cleaned by local rules alone."), .showDivider = true}));
    rows->addWidget(new InstrumentRow(localized("Cleanup time-out"), hstack({m_timeout, m_timeoutText}, 12)));
    return section;
}

InstrumentSection* RecognitionPane::costsSection()
{
    auto* section = new InstrumentSection("e", localized("costs"));
    QVBoxLayout* rows = section->body();
    rows->addWidget(new InstrumentRow(localized("Today"), m_today, {.showDivider = true}));
    rows->addWidget(new InstrumentRow(localized("This month"), m_month, {.showDivider = true}));
    rows->addWidget(new InstrumentRow(localized("All time"), m_total,
                                      {.hint = localized("Estimates, at the prices below."), .showDivider = true}));
    addPriceRow(rows, localized("Audio, $ per hour"),
                {{"AssemblyAI", &Prices::assemblyAIPerHour},
                 {"Groq", &Prices::groqPerHour},
                 {"Soniox", &Prices::sonioxPerHour}});
    addPriceRow(rows, localized("Groq bills at least"),
                {{localized("Seconds per request"), &Prices::groqMinimumBilledSeconds}},
                localized("Seconds, for every request."));
    addPriceRow(rows, localized("Lei per dollar"), {{localized("Lei per dollar"), &Prices::usdToRon}});
    // One row for each model that has a price at this moment. `showSettings` later refreshes the
    // numbers in these rows, but makes no new ones. Only the name is passed on, since the fields
    // look the price up again each time.
    for (const auto& [model, price] : m_state.settings().prices.models)
        addModelPriceRow(rows, model);
    return section;
}

// Binds a picker to a text field of the settings by a member pointer, so that one function serves
// every model setting. The picker has no options yet: `showSettings` derives them from the price
// table and finds the picker through `m_models`.
QWidget* RecognitionPane::modelPicker(const QString& name, QString TolvaneSettings::*field)
{
    auto* picker = new Picker(name);
    m_models.emplace_back(picker, field);
    connect(picker, &Picker::picked, this,
            [this, field](const QString& model) { edit([&](TolvaneSettings& settings) { settings.*field = model; }); });
    return picker;
}

// Makes one row with a field for each price in the list. Each price is a member pointer into
// `Prices`, from which the field's reading and writing functions are made.
void RecognitionPane::addPriceRow(QVBoxLayout* rows, const QString& title,
                                  std::vector<std::pair<QString, double Prices::*>> prices, const QString& hint)
{
    auto* fields = hstack({}, 8);
    for (const auto& [name, price] : prices) {
        // A lone price is already named by the row's title. With several, each gets a label, and
        // the field's own name joins both, as in "Audio, $ per hour: Groq".
        if (prices.size() > 1)
            append(fields, new Label(name, Fonts::system(12), Tone::muted));
        append(fields, priceField(
                           prices.size() > 1 ? title + ": " + name : title,
                           [price = price](const Prices& all) { return all.*price; },
                           [price = price](Prices& all, double value) { all.*price = value; }));
    }
    rows->addWidget(new InstrumentRow(title, boxed(fields), {.hint = hint, .showDivider = true}));
}

void RecognitionPane::addModelPriceRow(QVBoxLayout* rows, const QString& model)
{
    using Field = double ModelPrice::*;
    // The texts are keys that `localized` translates in the loop, once for the label and once for
    // the field's name.
    const std::pair<const char*, Field> parts[]{{"input", &ModelPrice::input},
                                                {"cache write", &ModelPrice::cacheWrite},
                                                {"cache read", &ModelPrice::cacheRead},
                                                {"output", &ModelPrice::output}};
    auto* fields = hstack({}, 8);
    for (const auto& [part, field] : parts) {
        append(fields, new Label(localized(part), Fonts::system(12), Tone::muted));
        append(fields,
               priceField(
                   model + u' ' + localized(part),
                   [model, field = field](const Prices& prices) {
                       // The model is looked up at every call, because a reference into the table
                       // could outlive its entry. A model without an entry reads as 0, while
                       // writing a price creates the entry.
                       const auto price = prices.models.find(model);
                       return price == prices.models.end() ? 0.0 : price->second.*field;
                   },
                   [model, field = field](Prices& prices, double value) { prices.models[model].*field = value; }));
    }
    // Each name beside its own field, rather than spread over the row.
    append(fields, Stretch{});
    rows->addWidget(new InstrumentRow(
        model, boxed(fields), {.hint = localized("$ per million tokens"), .showDivider = true, .stacked = true}));
}

// `read` and `write` are all that ties a field to its price. `read` is kept twice: in `m_prices`
// for every refresh, and in the handler below to put the stored price back after a wrong entry.
TextField* RecognitionPane::priceField(const QString& name, std::function<double(const Prices&)> read,
                                       std::function<void(Prices&, double)> write)
{
    auto* field = new TextField(name);
    field->setFixedWidth(72);
    m_prices.emplace_back(field, read);
    connect(field, &QLineEdit::editingFinished, this, [this, field, read, write] {
        const auto value = Numbers::parseDouble(field->text().trimmed());
        // Text that is no number, infinity, NaN and negative numbers are refused; 0 is a valid
        // price. `isfinite` has to be asked as well, since NaN is not less than 0 and would pass
        // the last test.
        if (!value || !std::isfinite(*value) || *value < 0) {
            m_problem->setTextOrHide(localized("A price is a number of at least 0, such as 0.45."));
            // Nothing was stored, so no change will bring a refresh, and `showSettings` passes
            // over a field that has the focus. The old price has to be put back here.
            field->showText(plainNumber(read(m_state.settings().prices)));
            return;
        }
        // Also clears the message of an earlier wrong entry, as `changeSettings` empties the
        // problem line after a stored change.
        edit([&](TolvaneSettings& settings) { write(settings.prices, *value); });
    });
    return field;
}

void RecognitionPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The services are used meanwhile, and tell no one.
    showSettings();
}

void RecognitionPane::edit(const std::function<void(TolvaneSettings&)>& change)
{
    changeSettings(m_state, m_problem, change);
}

// Copies the settings into every control and reads the costs anew. It can run at any time, even
// while the user is typing a price.
void RecognitionPane::showSettings()
{
    const TolvaneSettings& settings = m_state.settings();
    m_provider->setSelection(settings.primaryProvider);
    m_mode->setSelection(settings.transcriptionMode);
    // The options are the priced models, so they are made again each time and follow the table.
    for (const auto& [picker, field] : m_models) {
        std::vector<PickerOption> options;
        for (const auto& [model, price] : settings.prices.models)
            options.push_back({model, model});
        // A chosen model without a price is still offered, at the end of the list. Otherwise the
        // picker would have no option for the current setting.
        if (!settings.prices.models.contains(settings.*field))
            options.push_back({settings.*field, settings.*field});
        picker->setOptions(options);
        // After the options, so that the selected model is among them.
        picker->setSelection(settings.*field);
    }
    m_threshold->setValue(static_cast<int>(settings.skipLLMWordThreshold));
    m_timeout->setNumber(settings.llmTimeout / 1s);
    m_timeoutText->setText(secondsText(settings.llmTimeout / 1s));
    for (const auto& [field, read] : m_prices) {
        // A refresh must not overwrite a price that is half typed. The field catches up at the
        // first refresh after it has lost the focus.
        if (!field->hasFocus())
            field->showText(plainNumber(read(settings.prices)));
    }
    // One reading of the clock for both sums, so that midnight can't fall between them and put
    // today outside of this month.
    const QDateTime now = m_state.clock.now();
    m_today->setText(costLine(m_state.usage->today(settings.prices, now), settings.prices));
    m_month->setText(costLine(m_state.usage->thisMonth(settings.prices, now), settings.prices));
    m_total->setText(costLine(m_state.usage->total(settings.prices), settings.prices));
}

} // namespace tolvane
