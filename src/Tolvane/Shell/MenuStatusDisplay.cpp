/*
 * Sums up the current status and today's dictations for the menu. `of` gathers the figures from
 * the status and the history, and `makeView` and `text` present that same result as a widget and
 * as one line, so neither counts anything itself.
 */
#include "Tolvane/Shell/MenuStatusDisplay.h"

#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/WordCount.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

// Command mode changes the code only while listening. A notice or an error leaves the switch and
// shows the code that the status itself carries.
std::pair<QString, GlassColor> codeOf(const TolvaneStatus& status, bool commandMode)
{
    switch (status.kind) {
        using enum TolvaneStatus::Kind;
    case idle: return {"rdy", Theme::paper};
    case listening: return {commandMode ? "cmd" : "rec", commandMode ? Theme::cmdDot : Theme::rec};
    case processing: return {"busy", Theme::paper};
    case paused: return {"pause", Theme::faint};
    case notice:
    case error: break;
    }
    return {status.code, Theme::paper};
}

QString dictationsText(qsizetype count)
{
    return QString::number(count) + " dict";
}

QString wordsText(qsizetype count)
{
    return QString::number(count) + " w";
}

class DisplayWell : public QWidget {
public:
    DisplayWell() : m_rows(new QVBoxLayout(this))
    {
        m_rows->setContentsMargins(10, 8, 10, 8);
        m_rows->setSpacing(4);
    }

    void addRow(const QString& left, const QString& right, int rightWidth, const QColor& color)
    {
        auto* trailing = new DotMatrixText(right, color, {.dot = 2.2, .gap = 0.8, .alignTrailing = true});
        trailing->setFixedWidth(rightWidth);
        auto* row = new QHBoxLayout;
        row->addWidget(new DotMatrixText(left, color, {.dot = 2.2, .gap = 0.8, .showUnlit = true}), 1);
        row->addWidget(trailing);
        m_rows->addLayout(row);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintFill(painter, rect(), 8, Theme::display.color());
    }

private:
    QVBoxLayout* m_rows;
};

QWidget* caption(const QString& text)
{
    return new Label(text, Fonts::monospaced(9), srgb(0.33, 0.33, 0.33));
}

} // namespace

MenuStatusDisplay MenuStatusDisplay::of(const TolvaneStatus& status, bool commandMode,
                                        const std::vector<HistoryEntry>& history, const QDateTime& now)
{
    MenuStatusDisplay display;
    std::tie(display.code, display.codeColor) = codeOf(status, commandMode);

    // Today begins at local midnight. Older entries are skipped without ending the loop, so the
    // history may come in any order.
    const QDateTime startOfToday = now.toLocalTime().date().startOfDay();
    Seconds totalLatency = 0s;
    int measured = 0;
    for (const HistoryEntry& entry : history) {
        if (entry.date < startOfToday)
            continue;
        ++display.dictations;
        display.words += Text::wordCount(entry.cleaned);
        // An entry with no total latency still counts as a dictation, but stays out of the
        // average. With entries of 2 s, 4 s and one unmeasured, there are three dictations and an
        // average of 6 / 2 = 3 s.
        if (entry.latencies.total) {
            totalLatency += *entry.latencies.total;
            ++measured;
        }
    }
    // Guards the division: with nothing measured, the latency keeps its initial value.
    if (measured > 0)
        display.latency = Numbers::fixed(totalLatency.count() / measured, 1) + u's';
    return display;
}

QWidget* MenuStatusDisplay::makeView() const
{
    auto* well = new DisplayWell;
    // The view is 300 wide; its margins take 24 and those of the well 20, which leaves 256 for a
    // row. The right text gets the fixed width given here, and the left one stretches over what
    // remains after the gap.
    well->addRow(code, latency, 96, codeColor);
    well->addRow(dictationsText(dictations), wordsText(words), 124, Theme::paper);

    auto* captions = new QHBoxLayout;
    captions->addWidget(caption(localized("status")));
    captions->addStretch();
    captions->addWidget(caption(localized("today")));

    // Created without a parent, so the caller has to take ownership. The well and the captions
    // become its children through the layout.
    auto* view = new QWidget;
    view->setFixedWidth(300);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(well);
    column->addLayout(captions);
    return view;
}

QString MenuStatusDisplay::text() const
{
    QStringList parts{code, latency, dictationsText(dictations), wordsText(words)};
    // Drops empty parts so that no separator stands alone: without a latency the line reads like
    // "rdy · 3 dict · 120 w".
    parts.removeAll(QString());
    return parts.join(" · ");
}

} // namespace tolvane
