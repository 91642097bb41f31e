/*
 * Draws the list of onboarding steps as rows over a vertical gradient. The constructor makes one
 * row per step name, and setStep tells each row whether it is past, current or still to come and
 * keeps the index for the column's own painting. The column paints the gradient and the tab, while
 * each row paints its badge and name. Qt paints children after their parent, so the current row's
 * text lands on top of the tab.
 */
#include "Tolvane/Onboarding/OnboardingSidebar.h"

#include "Tolvane/Design/Kit.h"

#include <QApplication>
#include <QPainter>

namespace tolvane {
namespace {

constexpr int iconSize = 230;
constexpr int rowHeight = 42;
constexpr int badgeSize = 24;
constexpr double tabCorner = 18;
constexpr int rowLeading = 14;

} // namespace

/// One step: its number on a badge, and its name.
class OnboardingSidebar::StepRow : public QWidget {
public:
    StepRow(int index, const QString& name) : m_index(index), m_name(name)
    {
        setFixedHeight(rowHeight);
        // The role comes first: naming the row may already make its accessible interface.
        setAccessibleRole(this, QAccessible::ListItem);
        setAccessibleName(name);
    }

    void setState(bool current, bool done)
    {
        m_current = current;
        m_done = done;
        setAccessibleSelected(this, current);
        // Rows that are not current get an empty description, so a row the user has left stops
        // announcing itself as the current step.
        setAccessibleDescription(current ? localized("current step") : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        constexpr int padding = 12;
        // Centres the badge vertically: in a row 42 high, a badge of 24 starts 9 from the top.
        const QRectF badge(padding, (height() - badgeSize) / 2.0, badgeSize, badgeSize);
        // The current step has a white badge whether or not it is done; otherwise a done step
        // takes the page colour at 0.7 and a step to come a faint white.
        QColor fill = Qt::white;
        if (!m_current)
            fill = m_done ? GlassPalette::page.color(0.7) : QColor(255, 255, 255, 36);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(badge);

        painter.setFont(Fonts::monospaced(10, QFont::DemiBold));
        painter.setPen(m_current ? GlassPalette::page.color() : QColor(Qt::white));
        // Indices start at zero, so index 0 reads "01".
        painter.drawText(badge, Qt::AlignCenter, QString::asprintf("%02d", m_index + 1));

        painter.setFont(Fonts::system(13, m_current ? QFont::DemiBold : QFont::Normal));
        painter.setPen(QColor(255, 255, 255, m_current ? 255 : 240));
        // The name starts 12 past the badge and stops 12 short of the row's end. In a row 286 wide
        // the badge ends at 36, so the name runs from 48 to 274, and a longer one is elided to
        // those 226.
        const QRectF name(badge.right() + 12, 0, width() - badge.right() - 12 - padding, height());
        painter.drawText(name, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(m_name, Qt::ElideRight, static_cast<int>(name.width())));
    }

private:
    int m_index;
    QString m_name;
    bool m_current = false;
    bool m_done = false;
};

OnboardingSidebar::OnboardingSidebar(const QStringList& steps)
{
    setFixedWidth(columnWidth);
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(iconSize, iconSize));
    icon->setFixedSize(iconSize, iconSize);
    icon->setScaledContents(true);
    icon->setAccessibleName("Tolvane");

    QVBoxLayout* list = vstack({}, 8, {rowLeading, 0, 0, 0});
    for (int index = 0; index < steps.size(); ++index) {
        m_rows.push_back(new StepRow(index, steps[index]));
        list->addWidget(m_rows.back());
    }
    setLayout(vstack({Stretch{}, Aligned{icon, Qt::AlignHCenter}, list, Stretch{}}, 0, {0, 48, 0, 22}));
    // The rows start with both flags false, so without this call no row would be marked as
    // current, although m_step is already 0.
    setStep(0);
}

void OnboardingSidebar::setStep(int step)
{
    m_step = step;
    // With step 2, rows 0 and 1 are done and row 2 is current. A step past the end marks each row
    // done and none current.
    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index)
        m_rows[index]->setState(index == step, index < step);
    // The rows schedule their own repaint in setState; this one moves the tab, which the column
    // paints.
    update();
}

void OnboardingSidebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops(GlassPalette::gradientStops(GlassPalette::onboardingStops));
    painter.fillRect(rect(), gradient);

    // An empty list of steps still leaves m_step at 0, so the index is checked before a row is
    // looked up.
    if (m_step < 0 || m_step >= static_cast<int>(m_rows.size()))
        return;
    // The tab reaches one point past the edge, into the page of the same colour.
    const QRect row = m_rows[m_step]->geometry();
    const QRectF tab(row.left(), row.top(), width() - row.left() + 1, row.height());
    painter.fillPath(JoinedTab{tabCorner}.path(tab), GlassPalette::page.color());
}

} // namespace tolvane
