/*
 * Turns history entries into rows that show the cleaned text, the raw text where it differs, and a
 * footer with a caption and buttons. The list gives the row card one key per entry, and the card
 * calls back with an index when it needs that row.
 */
#include "Tolvane/Dashboard/Lists/DictationList.h"

#include "TolvanePlatform/Language/LocalDates.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tolvane {
namespace {

QString captionOf(const HistoryEntry& entry)
{
    const QString date = abbreviatedDateAndTime(entry.date);
    const auto application = entry.appLabel();
    return application ? date + " · " + *application : date;
}

QWidget* dictationRow(const HistoryEntry& entry, bool developer, const Reinsert& onReinsert)
{
    const QString text = entry.cleaned;
    auto* row = vstack({(new Label(text))->setSelectable()}, 8, rowPadding);
    if (entry.raw != text)
        append(row, (new Label(entry.raw, Fonts::system(12), Tone::muted))->setSelectable());
    if (developer) {
        append(row, new Label(entry.provider + " · " + entry.cleanupPath + " · " + entry.latencies.summary(),
                              Fonts::monospaced(10), Tone::muted));
    }
    QHBoxLayout* footer = hstack(
        {Stretched{captionLine(captionOf(entry))->setLineLimit(1)},
         new Button(localized("Copy"), ButtonStyle::link, [text] { QGuiApplication::clipboard()->setText(text); })},
        12);
    if (onReinsert)
        append(footer,
               new Button(localized("Insert again"), ButtonStyle::link, [text, onReinsert] { onReinsert(text); }));
    append(row, footer);
    return boxed(row);
}

} // namespace

void DictationList::setEntries(const std::vector<HistoryEntry>& entries, bool developer)
{
    QStringList keys;
    // The "+" after the id carries the developer flag, so switching it changes each key and the
    // rows are made again.
    for (const HistoryEntry& entry : entries)
        keys.append(entry.id.toString() + (developer ? "+" : ""));
    // The lambda holds its own copy of the entries, since rows are made later, when the caller's
    // vector may be gone.
    setRows(keys,
            [this, entries, developer](int index) { return dictationRow(entries[index], developer, m_onReinsert); });
}

} // namespace tolvane
