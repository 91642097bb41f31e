#include "Tolvane/Dictation/OverlayController.h"

#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Dictation/PillView.h"
#include "Tolvane/State/AppState.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace tolvane {

OverlayController::OverlayController(const AppState& state) : m_state(state), m_pendingHide(state.clock) {}

OverlayController::~OverlayController() = default;

void OverlayController::show()
{
    if (!m_panel)
        createPanel();
    if (!m_panel->isVisible())
        DisplayOptions::refresh();
    m_pendingHide.stop();
    m_opacity->jumpTo(1);
    placePanel();
    m_panel->show();
    m_panel->raise();
}

void OverlayController::hide(Seconds delay)
{
    if (m_panel)
        m_pendingHide.start(delay, [this] { fadeOut(); });
}

void OverlayController::createPanel()
{
    m_panel = std::make_unique<PillView>(m_state);
    // A window that the window manager never sees is on every workspace, in no task bar and above full-screen ones.
    m_panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                            Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                            Qt::NoDropShadowWindowHint);
    m_panel->setAttribute(Qt::WA_TranslucentBackground);
    m_panel->setAttribute(Qt::WA_ShowWithoutActivating);
    // Compositors draw no shadow of their own around this type.
    m_panel->setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    m_opacity = std::make_unique<AnimatedValue>(
        m_panel.get(), 1, [this] { applyOpacity(); }, m_state.clock);
}

void OverlayController::placePanel()
{
    constexpr int bottomMargin = 14;

    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    m_panel->move(area.x() + (area.width() - m_panel->width()) / 2,
                  area.y() + area.height() - bottomMargin - m_panel->height());
}

void OverlayController::fadeOut()
{
    const auto status = m_state.status().kind;
    if (status != TolvaneStatus::Kind::listening && status != TolvaneStatus::Kind::processing)
        m_opacity->animateTo(0, Curve::easeOut(0.18s));
}

void OverlayController::applyOpacity()
{
    m_panel->setWindowOpacity(m_opacity->value());
    if (m_opacity->value() == 0)
        m_panel->hide();
}

} // namespace tolvane
