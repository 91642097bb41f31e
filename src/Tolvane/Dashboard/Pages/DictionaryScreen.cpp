/*
 * Shows one pane at a time below a picker that starts on the words. Each pick empties the layout
 * and builds a new pane, so a filter or a half-typed entry doesn't survive the switch.
 */
#include "Tolvane/Dashboard/Pages/DictionaryScreen.h"

#include "Tolvane/Dashboard/Pages/DictionaryPane.h"
#include "Tolvane/Dashboard/Pages/SnippetsPane.h"

namespace tolvane {

DictionaryScreen::DictionaryScreen(DashboardModel& model)
{
    auto* part = new SegmentedPicker(localized("Dictionary"),
                                     {{"words", localized("Words")}, {"snippets", localized("Snippets")}}, "words");
    auto* pane = vstack({new DictionaryPane(model)});
    setLayout(scrollingPage({hstack({pageTitle(localized("Dictionary")), Stretch{}, part}), pane}));
    connect(part, &SegmentedPicker::picked, this, [&model, pane](const QString& id) {
        clearLayout(pane);
        // Any id other than "snippets" leads to the words.
        if (id == "snippets")
            pane->addWidget(new SnippetsPane(model));
        else
            pane->addWidget(new DictionaryPane(model));
    });
}

} // namespace tolvane
