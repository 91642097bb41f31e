/*
 * Makes a frameless, translucent window and supplies what a system frame would: close and minimize
 * buttons, dragging, resizing, rounded corners and an edge line. These parts are children that lie
 * above the content, and `layOutChrome` fits them again whenever the window is shown, is resized
 * or changes state. With a compositor the overlay erases the corners; without one a mask cuts them
 * off. `DisplayOptions` is shared by all windows, so the window that notices a change lays out the
 * others too.
 */
#include "Tolvane/Design/GlassWindow.h"

#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Controls/SymbolButton.h"
#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/Design/GlassStyle.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/ResizeEdges.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QWindow>

namespace tolvane {

namespace {

QWidget* windowControls(QWidget* window)
{
    const SymbolButton::Look look{.diameter = 18, .symbolSize = 8, .weight = QFont::ExtraBold, .fill = 0.18};
    QWidget* controls = boxed(hstack(
        {new SymbolButton(Symbol::xmark, localized("Close window"), look, [window] { window->close(); }),
         new SymbolButton(Symbol::minus, localized("Minimize window"), look, [window] { window->showMinimized(); })},
        6));
    // Placed by hand rather than by the layout, so the buttons keep their spot whatever the
    // content is. As children they go when the window does, so the pointer that their actions hold
    // stays valid.
    controls->setParent(window);
    controls->setGeometry({QPoint(21, 14), controls->sizeHint()});
    return controls;
}

} // namespace

/// Lies over everything: cuts the corners off, and draws the line that sets the window off from what is behind it.
class GlassWindow::Frame : public QWidget {
public:
    explicit Frame(QWidget* window) : QWidget(window) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void setOutline(const CornerRadii& radii, bool cutsCorners)
    {
        // Comes first, because the outline and the mask are both made from the new `rect()`.
        setGeometry(parentWidget()->rect());
        m_outline = roundedRect(rect(), radii);
        m_cutsCorners = cutsCorners;
        // Masked, so that a repaint in the middle of the window does not come here.
        setMask(QRegion(rect()) - QRegion(roundedRect(inset(rect(), 4), radii).toFillPolygon().toPolygon()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The line is 2 wide and centred on the edge of the window, so 1 of it remains visible
        // inside.
        painter.strokePath(m_outline, QPen(whiteAt(0.14), 2));
        if (!m_cutsCorners)
            return;
        // Adding the whole rectangle to the outline leaves just the corners under the odd-even
        // rule, because the inside is covered twice.
        QPainterPath outside = m_outline;
        outside.addRect(rect());
        // Erases what is already painted there, the content included, down to full transparency.
        // The black matters only for being opaque.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }

private:
    QPainterPath m_outline;
    bool m_cutsCorners = false;
};

GlassWindow::GlassWindow(const QString& title) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // Before the child controls are made, so that they start out with the right style, palette and
    // font.
    GlassStyle::install();
    setWindowTitle(title);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing this window does not count towards ending the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setLayout(vstack({}, 0));
    m_controls = windowControls(this);
    m_edges = new ResizeEdges(this);
    m_frame = new Frame(this);
    setSkin(this, Skin::glass());
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this, &QWidget::close);
}

void GlassWindow::setContent(QWidget* content)
{
    clearLayout(layout());
    layout()->addWidget(content);
    // A newly added child lies on top of its siblings and would cover the buttons, the resize
    // edges and the frame.
    content->lower();
}

void GlassWindow::setCornerRadii(const CornerRadii& radii)
{
    m_radii = radii;
    layOutChrome();
}

void GlassWindow::hideControls()
{
    m_controls->hide();
}

void GlassWindow::present()
{
    // Drops the minimized flag alone, so a window that was maximized comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void GlassWindow::raiseChrome()
{
    m_controls->raise();
    m_edges->raise();
    m_frame->raise();
}

bool GlassWindow::isChrome(const QWidget* child) const
{
    return child == m_controls || child == m_edges || child == m_frame;
}

bool GlassWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Has to come before `layOutChrome` below, which chooses between mask and erased corners
        // by these options.
        DisplayOptions::refresh();
        // Else the first control, which is the one that closes the window, would get the focus and the next Space.
        if (!focusWidget())
            setFocus();
    }
    if (event->type() == QEvent::WindowActivate) {
        // A compositor may have come or gone, or the desktop's animations been switched, while the window was open.
        const DisplayOptions before = DisplayOptions::current();
        DisplayOptions::refresh();
        if (DisplayOptions::current() != before) {
            // The refresh has changed the options for every window. The others would find no
            // difference when activated later, so they are brought up to date now.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* glass = qobject_cast<GlassWindow*>(window)) {
                    glass->layOutChrome();
                    glass->update();
                }
            }
        }
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
        layOutChrome();
    return QWidget::event(event);
}

void GlassWindow::paintEvent(QPaintEvent* event)
{
    // Fills square to the edges; the frame or the mask rounds the corners afterwards.
    QPainter(this).fillRect(event->rect(), skinOf(this).paper);
}

void GlassWindow::mousePressEvent(QMouseEvent* event)
{
    // The buttons lie above and take their own presses. The move itself is handed to the window
    // system.
    if (event->button() == Qt::LeftButton && event->pos().y() < titleBarHeight)
        windowHandle()->startSystemMove();
}

void GlassWindow::layOutChrome()
{
    constexpr double edgeWidth = 4;
    const CornerRadii radii = fillsScreen() ? CornerRadii{} : m_radii;
    // Without a compositor, transparent corners would be black.
    const bool needsMask = DisplayOptions::current().reduceTransparency;
    if (needsMask)
        setMask(regionOf(roundedRect(rect(), radii)));
    else if (!mask().isEmpty())
        clearMask();
    m_frame->setOutline(radii, !needsMask);
    m_edges->setOutline(roundedRect(inset(rect(), edgeWidth), radii));
    // A window of fixed size, or one that fills the screen, offers nothing to drag.
    m_edges->setHidden(fillsScreen() || minimumSize() == maximumSize() ||
                       layout()->sizeConstraint() == QLayout::SetFixedSize);
    // The frame is raised last, so its line and cut corners lie over the other chrome.
    raiseChrome();
}

} // namespace tolvane
