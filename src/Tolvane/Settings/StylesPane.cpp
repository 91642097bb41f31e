/*
 * Lists the styles per application and per word in a page title, and lets the user add, change and
 * remove them. No handler touches the rows itself. Each one changes the stored configuration
 * through `edit`, and `showStyles` rebuilds both lists when the settings announce a change.
 * Because that destroys the control the user was just on, `showStyles` notes the focus first and
 * `restoreFocus` finds its successor once the new rows are up.
 */
#include "Tolvane/Settings/StylesPane.h"

#include <QAccessible>

namespace tolvane {
namespace {

// The accessible name serves as a control's identity across a rebuild, as pointers to the old
// widgets are of no use then. It is empty for a widget without an accessible interface.
QString nameOf(QWidget* widget)
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

std::vector<PickerOption> styleOptions()
{
    std::vector<PickerOption> options;
    for (const DictationStyle style : allCases<DictationStyle>())
        options.push_back({rawValue(style), displayName(style)});
    return options;
}

Picker* stylePicker(const QString& name, DictationStyle style)
{
    return new Picker(name, styleOptions(), rawValue(style));
}

DictationStyle styleOf(const Picker* picker)
{
    // A selection that is no known style counts as the standard one.
    return fromRawValue<DictationStyle>(picker->selection()).value_or(DictationStyle::standard);
}

} // namespace

StylesPane::StylesPane(AppState& state)
    : InstrumentSection("f", localized("styles")), m_state(state), m_problem(problemLine()),
      m_applications(vstack({}, 0)), m_rules(vstack({}, 0))
{
    const auto heading = [](const QString& text, const QString& hint) {
        return boxed(vstack(
            {new Label(text, Fonts::system(13, QFont::DemiBold)), new Label(hint, Fonts::system(12), Tone::muted)}, 2,
            padding(16, 10)));
    };
    // Only the two inner lists are ever cleared. The headings and the rows for adding stay, and
    // with them any text typed there.
    body()->addWidget(heading(localized("Applications"), localized("Each application's own style comes first.")));
    body()->addLayout(m_applications);
    body()->addWidget(addApplicationRow());
    body()->addWidget(heading(localized("Browser pages"),
                              localized("In a browser, the first rule whose word is in the page's title decides.")));
    body()->addLayout(m_rules);
    body()->addWidget(addRuleRow());
    body()->addWidget(m_problem);
    connect(&state, &AppState::settingsChanged, this, &StylesPane::showStyles);
    showStyles();
}

QWidget* StylesPane::addApplicationRow()
{
    auto* name = new TextField(localized("New application"), localized("Application, such as org.gnome.Geary"));
    auto* style = stylePicker(localized("Style of the new application"), DictationStyle::standard);
    auto* add = new Button(localized("Add application"), ButtonStyle::standard, [this, name, style] {
        const QString application = name->text().trimmed();
        if (application.isEmpty())
            return;
        // An application has one style, so adding a name that is already listed replaces its
        // style.
        edit([&](AppStyleConfig& styles) { styles.bundleStyles[application] = styleOf(style); });
        name->clear();
    });
    return boxed(hstack({Stretched{name}, style, add}, 8, padding(16, 8)));
}

QWidget* StylesPane::addRuleRow()
{
    auto* keyword = new TextField(localized("New title word"), localized("Word in the page title, such as Gmail"));
    auto* style = stylePicker(localized("Style of the new title word"), DictationStyle::standard);
    auto* add = new Button(localized("Add rule"), ButtonStyle::standard, [this, keyword, style] {
        const QString word = keyword->text().trimmed();
        if (word.isEmpty())
            return;
        // New rules go to the end, where they yield to all earlier ones. The same word can be
        // added twice, and then makes two rules.
        edit([&](AppStyleConfig& styles) { styles.browserTitleRules.push_back({word, styleOf(style)}); });
        keyword->clear();
    });
    return boxed(hstack({Stretched{keyword}, style, add}, 8, padding(16, 8)));
}

QWidget* StylesPane::entryRow(const QString& title, DictationStyle style, std::function<void(DictationStyle)> restyle,
                              std::function<void()> remove)
{
    // The title is part of both controls' names, which lets `restoreFocus` tell the rows apart.
    auto* picker = stylePicker(localized("Style of %1").arg(title), style);
    // The style is read from the picker at the moment of the choice, and the row doesn't store it.
    // The change shows up through the next rebuild.
    connect(picker, &Picker::picked, this, [picker, restyle = std::move(restyle)] { restyle(styleOf(picker)); });
    auto* removal = new SymbolButton(Symbol::trash, localized("Remove %1").arg(title), std::move(remove));
    return new InstrumentRow(title, hstack({picker, removal}, 8), {.showDivider = true});
}

void StylesPane::edit(const std::function<void(AppStyleConfig&)>& change)
{
    changeSettings(m_state, m_problem, [&](TolvaneSettings& settings) { change(settings.appStyles); });
}

void StylesPane::showStyles()
{
    const AppStyleConfig& styles = m_state.settings().appStyles;
    // The signal comes for every setting. Without this test, an unrelated change would replace all
    // rows and disturb the focus.
    if (m_shown == styles)
        return;
    m_shown = styles;
    // The rows are made anew, so the focus goes back to the control of the same name, or to the row that took the
    // place of a removed one.
    QWidget* focused = focusWidget();
    // `focusWidget` also names a child that merely had the focus last, so `hasFocus` has to
    // confirm it. The pane itself is no ancestor of itself and is left out.
    const bool hadFocus = focused && focused->hasFocus() && isAncestorOf(focused);
    const QString focusedName = hadFocus ? nameOf(focused) : QString();
    // Finds the list and the index of the row that holds the focused control. Both lists contain
    // nothing but row widgets, so each item has a widget.
    const auto place = [&](QVBoxLayout* list) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemAt(i)->widget()->isAncestorOf(focused))
                return std::optional(std::pair(list, i));
        }
        return std::optional<std::pair<QVBoxLayout*, int>>();
    };
    // Has to happen before the lists are cleared. If the focus is in a row for adding, neither
    // list matches and the name alone has to do.
    auto focusedPlace = hadFocus ? place(m_applications) : std::nullopt;
    if (hadFocus && !focusedPlace)
        focusedPlace = place(m_rules);
    // The call may come from a control in one of these very rows, whose handler is still running.
    // The rows must therefore outlast this function.
    clearLayout(m_applications);
    for (const auto& [application, style] : styles.bundleStyles) {
        m_applications->addWidget(entryRow(
            application, style,
            [this, application = application](DictationStyle chosen) {
                edit([&](AppStyleConfig& config) { config.bundleStyles[application] = chosen; });
            },
            [this, application = application] {
                edit([&](AppStyleConfig& config) { config.bundleStyles.erase(application); });
            }));
    }
    clearLayout(m_rules);
    for (std::size_t i = 0; i < styles.browserTitleRules.size(); ++i) {
        const TitleRule& rule = styles.browserTitleRules[i];
        // By position and word, so that a rule moved meanwhile is not the one changed.
        const auto matches = [i, rule](const AppStyleConfig& config) {
            return i < config.browserTitleRules.size() && config.browserTitleRules[i].keyword == rule.keyword;
        };
        m_rules->addWidget(entryRow(
            rule.keyword, rule.style,
            [this, i, matches](DictationStyle chosen) {
                edit([&](AppStyleConfig& config) {
                    if (matches(config))
                        config.browserTitleRules[i].style = chosen;
                });
            },
            [this, i, matches] {
                edit([&](AppStyleConfig& config) {
                    if (matches(config))
                        config.browserTitleRules.erase(config.browserTitleRules.begin() + static_cast<qsizetype>(i));
                });
            }));
    }
    // Once the new rows are shown, which the layout does later.
    if (hadFocus)
        QMetaObject::invokeMethod(
            this, [this, focusedName, focusedPlace] { restoreFocus(focusedName, focusedPlace); }, Qt::QueuedConnection);
}

// Tries the name first: after a change of style, the new picker is called the same as the old one.
// A removed entry leaves no such name, and then the place decides.
void StylesPane::restoreFocus(const QString& name, std::optional<std::pair<QVBoxLayout*, int>> place)
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        // The rows that were replaced are hidden until they are deleted.
        if (widget->isVisibleTo(this) && widget->focusPolicy() != Qt::NoFocus && nameOf(widget) == name) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // The focus was outside of both lists, or the last entry is gone, so there is no neighbouring
    // row to go to.
    if (!place || place->first->count() == 0)
        return;
    // The following row has moved up to the same index. If the last of three was removed, index 2
    // is limited to 1, the new last row.
    QWidget* row = place->first->itemAt(std::min(place->second, place->first->count() - 1))->widget();
    // The row's removal key, where the removed one was.
    const auto keys = row->findChildren<SymbolButton*>();
    if (!keys.isEmpty())
        keys.front()->setFocus(Qt::TabFocusReason);
}

} // namespace tolvane
