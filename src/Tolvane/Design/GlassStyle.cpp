/*
 * Paints Qt's standard controls in the glass look and leaves what it does not handle to Fusion.
 * The sizes and rectangles reported by `sizeFromContents`, `subElementRect`, `subControlRect` and
 * `pixelMetric` have to agree with what the draw methods paint, so both sides share the constants
 * below. For scroll bars, `scrollBarPart` serves the painting as well as the rectangles that Qt
 * tests the mouse against. `GlassWindow` installs the style, and its corner radii in turn shorten
 * the scroll bars that lie near them.
 */
#include "Tolvane/Design/GlassStyle.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/GlassWindow.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/Symbol.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QIconEngine>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace tolvane {

namespace {

constexpr int controlHeight = 28;
constexpr int textPadding = 8;
// Kept free at the right of a picker. `sizeFromContents` adds it, and `subControlRect` splits the
// picker into arrow and text by it.
constexpr int arrowRoom = 26;
/// Around the rows of menus and pop-up lists.
constexpr int menuMargin = 5;

QColor inkOf(const QStyleOption& option)
{
    return option.palette.color(QPalette::WindowText);
}

bool isHovered(const QStyleOption& option)
{
    // Both flags have to be set, so a disabled control does not light up under the mouse.
    return option.state.testFlags(QStyle::State_MouseOver | QStyle::State_Enabled);
}

bool hasKeyboardFocus(const QStyleOption& option)
{
    // Focus alone is not enough: the second flag is there when the focus is being moved by
    // keyboard, so a click leaves no ring.
    return option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

void paintButton(const QStyleOption& option, QPainter& painter)
{
    paintButtonFace(painter, option.rect, controlRadius, inkOf(option), isHovered(option));
    if (hasKeyboardFocus(option))
        paintBorder(painter, option.rect, controlRadius, focusRingColor(option.palette), 2);
}

void paintIndicator(const QStyleOption& option, QPainter& painter, bool isRound)
{
    // Half the height makes a full circle for radio buttons; check boxes get slightly rounded
    // squares.
    const double radius = isRound ? option.rect.height() / 2.0 : 4;
    const QPointF centre = QRectF(option.rect).center();
    if (option.state & QStyle::State_On) {
        paintFill(painter, option.rect, radius, option.palette.highlight());
        if (isRound)
            paintFill(painter, squareAround(centre, 6), 3, Qt::white);
        else
            paintSymbol(painter, Symbol::checkmark, centre, 9, Qt::white, QFont::Black);
    } else {
        paintFill(painter, option.rect, radius, faded(inkOf(option), 0.08));
        paintBorder(painter, option.rect, radius, faded(inkOf(option), 0.35));
    }
    // Painted last and outside the branches, so the ring lies on top whether the indicator is on
    // or off.
    if (hasKeyboardFocus(option))
        paintBorder(painter, option.rect, radius, focusRingColor(option.palette), 2);
}

void paintScrollHandle(const QStyleOption& option, QPainter& painter, const QRectF& handle)
{
    const bool isLive = option.state.testAnyFlags(QStyle::State_MouseOver | QStyle::State_Sunken);
    painter.fillPath(capsule(inset(handle, 3)), faded(inkOf(option), isLive ? 0.5 : 0.26));
}

/// How far a scroll bar's handle keeps from each end of the bar, so that it does not run into a rounded corner of
/// its window.
std::pair<int, int> cornerClearance(const QStyleOptionSlider& bar, const QWidget* widget)
{
    // A bar without a widget, or in some other kind of window, gives a null pointer here and keeps
    // its full length. So does one in a window that is maximized or full screen, where the corners
    // are square.
    const auto* window = widget ? qobject_cast<const GlassWindow*>(widget->window()) : nullptr;
    if (!window || window->isMaximized() || window->isFullScreen())
        return {0, 0};
    const CornerRadii radii = window->cornerRadii();
    // Brought into the window's coordinates, because the bar may sit several widgets deep.
    const QRect area(widget->mapTo(window, QPoint()), widget->size());
    const QRect outer = window->rect();
    // `across` is how far the bar's outer side lies from the window's edge, `along` how far its end lies from the
    // window's edge at that end.
    const auto clearance = [](double radius, int across, int along) {
        // With a radius of 20, a bar 4 from the side and 6 from the top gives up 20 - 6 = 14 at
        // that end. A bar 20 or more from the side is clear of the curve and gives up nothing.
        return across < radius ? std::max(qCeil(radius) - along, 0) : 0;
    };
    if (bar.orientation == Qt::Vertical) {
        // `right()` of a `QRect` is one less than left plus width. Both terms have that offset, so
        // the difference is exact.
        const int fromRight = outer.right() - area.right();
        return {clearance(radii.topRight, fromRight, area.top()),
                clearance(radii.bottomRight, fromRight, outer.bottom() - area.bottom())};
    }
    const int fromBottom = outer.bottom() - area.bottom();
    return {clearance(radii.bottomLeft, fromBottom, area.left()),
            clearance(radii.bottomRight, fromBottom, outer.right() - area.right())};
}

/// The handle travels the whole bar, which has no arrows, but for the ends that lie in a corner of the window.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part, const QWidget* widget)
{
    const bool vertical = bar.orientation == Qt::Vertical;
    const int length = vertical ? bar.rect.height() : bar.rect.width();
    const auto [before, after] = cornerClearance(bar, widget);
    // Short bars keep room for a handle even if that eats into the clearance. With a length of 40
    // and 10 to keep at both ends, the travel is 32 rather than 20, and the offset below shrinks
    // from 10 to 8 so that it still fits.
    const int travel = std::max(length - before - after, std::min(length, 32));
    const int offset = std::min(before, length - travel);
    // Subtracted as doubles, since the distance between two extreme ints would overflow an int.
    const double range = static_cast<double>(bar.maximum) - bar.minimum;
    // The handle's share of the travel is the page's share of the whole content: a travel of 200,
    // a range of 300 and a page of 100 give 200 * 100 / 400 = 50. It is at least 32, so that it
    // can be grabbed, but not longer than the travel. The inner 1.0 prevents a division by zero
    // when range and page are both 0.
    const int handle =
        std::min(std::max(qRound(travel * (bar.pageStep / std::max(range + bar.pageStep, 1.0))), 32), travel);
    // Only the travel less the handle is free to move in, so the maximum puts the handle's end
    // exactly at the end of the travel.
    const int start = offset + QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                               travel - handle, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return vertical ? QRect(0, from, bar.rect.width(), size) : QRect(from, 0, size, bar.rect.height());
    };
    switch (part) {
    // Has to be the same travel that places the handle, because `QScrollBar` turns a dragged
    // position back into a value from the groove and the handle.
    case QStyle::SC_ScrollBarGroove: return span(offset, travel);
    case QStyle::SC_ScrollBarSlider: return span(start, handle);
    // The two page areas run to the very ends of the bar, so a click in a strip kept clear for a
    // corner still scrolls by a page.
    case QStyle::SC_ScrollBarSubPage: return span(0, start);
    case QStyle::SC_ScrollBarAddPage: return span(start + handle, length - start - handle);
    // The arrow buttons, among others, get an empty rectangle and so take no clicks.
    default: return {};
    }
}

bool isInPopup(const QWidget* widget)
{
    return widget && widget->window()->windowType() == Qt::Popup;
}

/// The list that a picker drops down looks like a menu: the same surface and rounded highlight.
void polishPopupList(QWidget* popup)
{
    // Menus are pop-ups too but hold no item view; they leave here unchanged.
    auto* list = popup->findChild<QAbstractItemView*>();
    if (!list)
        return;
    // The popup's frame line is the only one.
    list->setFrameShape(QFrame::NoFrame);
    // A window would be filled with its `Window` colour otherwise.
    popup->setAutoFillBackground(true);
    // The role that `PE_PanelMenu` is filled from as well, which makes the list match the menus.
    for (QWidget* part : {popup, static_cast<QWidget*>(list), list->viewport()})
        part->setBackgroundRole(QPalette::ToolTipBase);
}

/// A symbol in one quiet colour that reads on the light look and the glass one, white on a highlight.
class SymbolIcon : public QIconEngine {
public:
    explicit SymbolIcon(Symbol symbol) : m_symbol(symbol) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QColor color =
            mode == QIcon::Selected ? QColor(Qt::white) : srgb(0.55, 0.63, 0.78, mode == QIcon::Disabled ? 0.45 : 1);
        // The painter belongs to the caller, who must get it back without the changed render hint.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        paintSymbol(*painter, m_symbol, QRectF(rect).center(), rect.height() * 0.7, color, QFont::Medium);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The image is counted in device pixels while painting goes on in logical ones: a size of
        // 24 at scale 2 makes an image of 48 that is still painted as a 24 square.
        QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(), size), mode, state);
        // The painter has to let go of the image before the image is moved from.
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    [[nodiscard]] QIconEngine* clone() const override { return new SymbolIcon(m_symbol); }

private:
    Symbol m_symbol;
};

// No value means that the kit has no fitting symbol, and `standardIcon` then hands over the base
// style's picture.
std::optional<Symbol> symbolFor(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_ArrowBack:
    case QStyle::SP_ArrowLeft:
    case QStyle::SP_FileDialogBack: return Symbol::chevronLeft;
    case QStyle::SP_ArrowForward:
    case QStyle::SP_ArrowRight: return Symbol::chevronRight;
    case QStyle::SP_ArrowUp:
    case QStyle::SP_FileDialogToParent: return Symbol::chevronUp;
    case QStyle::SP_ArrowDown: return Symbol::chevronDown;
    case QStyle::SP_FileDialogNewFolder: return Symbol::plus;
    case QStyle::SP_FileDialogListView: return Symbol::squareGrid2x2;
    case QStyle::SP_FileDialogDetailedView:
    case QStyle::SP_FileIcon:
    case QStyle::SP_FileLinkIcon: return Symbol::document;
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirOpenIcon:
    case QStyle::SP_DirClosedIcon:
    case QStyle::SP_DirLinkIcon:
    case QStyle::SP_DirLinkOpenIcon: return Symbol::folder;
    case QStyle::SP_DirHomeIcon: return Symbol::house;
    case QStyle::SP_TrashIcon: return Symbol::trash;
    case QStyle::SP_BrowserReload: return Symbol::arrowClockwise;
    case QStyle::SP_MessageBoxWarning: return Symbol::warning;
    case QStyle::SP_MessageBoxInformation: return Symbol::info;
    case QStyle::SP_DialogCloseButton:
    case QStyle::SP_TitleBarCloseButton: return Symbol::xmark;
    default: return std::nullopt;
    }
}

} // namespace

// Fusion is the base style, so it draws and measures whatever the overrides pass on.
GlassStyle::GlassStyle() : QProxyStyle("fusion") {}

void GlassStyle::install()
{
    // `GlassWindow` calls this from its constructor, so every window after the first ends here and
    // leaves the palette and fonts alone.
    if (qobject_cast<GlassStyle*>(QApplication::style()))
        return;
    // The application takes ownership of the style.
    QApplication::setStyle(new GlassStyle);
    QApplication::setPalette(Skin::glass().palette());
    QApplication::setFont(Fonts::system());
    // Tool tips have a palette and font of their own, apart from the application's.
    QToolTip::setPalette(Skin::glass().palette());
    QToolTip::setFont(Fonts::system(12));
}

void GlassStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A scroll bar declares that it paints all its pixels, but here only the handle is painted.
    // Without this, Qt would not draw the background behind it, and stale pixels could show around
    // the handle.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (widget->windowType() == Qt::Popup)
        polishPopupList(widget);
}

void GlassStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // The helpers and Fusion may change the painter, so it is saved once for all the cases. They
    // must leave by `break`, not `return`, to reach the restore.
    painter->save();
    switch (element) {
    case PE_PanelLineEdit:
        // A field without a frame has a line width of 0 and gets no face, which suits one embedded
        // in another control. `subElementRect` tests the same, so such a field gets no padding
        // either.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            paintFieldFace(*painter, option->rect, option->palette.color(QPalette::Text),
                           option->state & State_HasFocus);
        break;
    case PE_PanelButtonCommand: paintButton(*option, *painter); break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: paintIndicator(*option, *painter, element == PE_IndicatorRadioButton); break;
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, option->palette.toolTipBase());
        paintBorder(*painter, option->rect, 0, faded(inkOf(*option), 0.18));
        break;
    case PE_PanelItemViewItem:
        // Ordinary lists and tables keep Fusion's rows. In a pop-up an unselected row paints
        // nothing, so the surface set by `polishPopupList` shows through.
        if (!isInPopup(widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        else if (option->state & State_Selected)
            paintFill(*painter, option->rect, controlRadius - 2, option->palette.highlight());
        break;
    case PE_Frame: paintBorder(*painter, option->rect, 0, faded(inkOf(*option), 0.18)); break;
    // Painted as nothing on purpose. `PE_PanelMenu` has already drawn the menu's line, and focus
    // is shown by the rings that the controls draw themselves.
    case PE_FrameMenu:
    case PE_FrameFocusRect:
    case PE_PanelScrollAreaCorner: break;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    painter->restore();
}

void GlassStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // A separator with a text is a section heading, which Fusion draws.
    if (element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator &&
        item->text.isEmpty()) {
        const QRect line(item->rect.left(), item->rect.center().y(), item->rect.width(), 1);
        // Names the Active group, so the line keeps its colour whichever group the option's
        // palette is set to.
        painter->fillRect(line.adjusted(textPadding, 0, -textPadding, 0),
                          faded(item->palette.color(QPalette::Active, QPalette::WindowText), 0.14));
        return;
    }
    if (element != CE_MenuItem || !item || !(item->state & State_Selected)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    paintFill(*painter, item->rect, controlRadius - 2, item->palette.highlight());
    painter->restore();
    // The highlight is already painted, so Fusion gets a copy that claims not to be selected. It
    // then adds the text, icon and marks without laying its own highlight over the rounded one.
    QStyleOptionMenuItem unselected = *item;
    unselected.state &= ~State_Selected;
    QProxyStyle::drawControl(element, &unselected, painter, widget);
}

void GlassStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Only the face and arrow are drawn here. Qt draws the picker's text as a control element of
    // its own, which `drawControl` passes to Fusion.
    if (control == CC_ComboBox) {
        paintButton(*option, *painter);
        // Asked from `subControlRect`, so the arrow stays in the middle of the area that Qt treats
        // as the arrow.
        const QPointF arrow = QRectF(subControlRect(control, option, SC_ComboBoxArrow, widget)).center();
        paintSymbol(*painter, Symbol::chevronDown, arrow, 10, faded(inkOf(*option), 0.75), QFont::Bold);
    } else if (control == CC_ScrollBar && slider) {
        // No groove is painted: the handle floats over whatever lies behind the bar.
        paintScrollHandle(*option, *painter, scrollBarPart(*slider, SC_ScrollBarSlider, widget));
    } else if (control == CC_Slider && slider && slider->orientation == Qt::Horizontal) {
        drawSlider(*slider, *painter, widget);
    } else {
        // Vertical sliders, spin boxes and the like come here. The hint is taken back first, so
        // that Fusion starts with it off.
        painter->setRenderHint(QPainter::Antialiasing, false);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    painter->restore();
}

void GlassStyle::drawSlider(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget) const
{
    // Across, the knob follows the handle that Qt moves; down, it is centred in the whole control,
    // so knob and track stay on one line.
    const QPointF centre(QRectF(subControlRect(CC_Slider, &option, SC_SliderHandle, widget)).center().x(),
                         QRectF(option.rect).center().y());
    const QRectF knob = squareAround(centre, 16);
    QRectF track(option.rect.left() + 2, centre.y() - 2, option.rect.width() - 4, 4);
    // Stays on the painter for the rest of this method. `drawComplexControl` undoes it with its
    // `restore`.
    painter.setOpacity(GlassPalette::keyOpacity(option.state & State_Enabled, false));
    painter.fillPath(capsule(track), faded(inkOf(option), 0.18));
    // Cut off at the knob's centre, the same track becomes the filled part. Its round end is
    // hidden, as the knob is painted afterwards.
    track.setRight(centre.x());
    painter.fillPath(capsule(track), option.palette.highlight());
    paintShadow(painter, knob, 8, {blackAt(0.35), 1, {0, 1}});
    paintFill(painter, knob, 8, Qt::white);
    if (hasKeyboardFocus(option))
        paintFocusRing(painter, knob, 8, focusRingColor(option.palette));
}

QRect GlassStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Takes from both sides what `sizeFromContents` adds, 8 each, so the text keeps the width that
    // it asked for.
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return option->rect.adjusted(textPadding, 0, -textPadding, 0);
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect GlassStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && slider)
        return scrollBarPart(*slider, part, widget);
    // The last 26 pixels: a picker 120 wide has its arrow area from 94 to the right edge.
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return option->rect.adjusted(option->rect.width() - arrowRoom, 0, 0, 0);
    // Takes 10 on the left and 26 on the right, 36 in all. `sizeFromContents` adds 2 * 8 + 26 =
    // 42, so the text fits with 6 to spare.
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(textPadding + 2, 0, -arrowRoom, 0);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QSize GlassStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    const QSize usual = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Starts from the bare content size and not from `usual`, which already holds Fusion's own
    // allowance for frame and arrow.
    if (type == CT_ComboBox)
        return {size.width() + 2 * textPadding + arrowRoom, std::max(size.height(), controlHeight)};
    if (type == CT_LineEdit || type == CT_PushButton)
        return {usual.width() + 2 * textPadding, std::max(usual.height(), controlHeight)};
    // Rows of menus and of dropped-down lists share a least height, so that the two look alike.
    const bool isMenuRow = type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator;
    if (isMenuRow || (type == CT_ItemViewItem && isInPopup(widget)))
        return usual.expandedTo({0, controlHeight});
    // What remains of the menu items is the separators, which need less: 9 leaves 4 above and
    // below the line of 1.
    return type == CT_MenuItem ? usual.expandedTo({0, 9}) : usual;
}

int GlassStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return 12;
    // The handle's area is larger than the knob of 16, which leaves 4 on each side for its shadow
    // and focus ring.
    case PM_SliderLength:
    case PM_SliderThickness: return 24;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return 16;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth: return menuMargin;
    // Qt adds 1 to this margin, so rows in a pop-up indent their text by 8 + 1 + 1 = 10, as the
    // picker's edit field does.
    case PM_FocusFrameHMargin:
        // An item view pads its text by this.
        return isInPopup(widget) ? textPadding + 1 : QProxyStyle::pixelMetric(metric, option, widget);
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int GlassStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* result) const
{
    switch (hint) {
    // With 0 the list drops down below its picker instead of covering it as a menu would.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut: return 0;
    // A left click on the track takes the knob straight there instead of moving it by a page.
    case SH_Slider_AbsoluteSetButtons: return Qt::LeftButton;
    case SH_LineEdit_PasswordCharacter: return u'•';
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon GlassStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The new icon takes ownership of the engine.
    if (const auto symbol = symbolFor(icon))
        return QIcon(new SymbolIcon(*symbol));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace tolvane
