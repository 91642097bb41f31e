/*
 * Defines two fixed colour sets and attaches one to a widget tree. setSkin stores a copy as a
 * property of the root, derives the Qt palette from it and sends an event of its own type to the
 * root and all its descendants. A widget that sees an event accepted by mayChangeSkin can call
 * skinOf again, which finds the nearest skin on the way up.
 */
#include "Tolvane/Design/Paint/Skin.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Theme.h"

#include <QCoreApplication>
#include <QVariant>

namespace tolvane {

namespace {

constexpr const char* skinProperty = "tolvaneSkin";

QEvent::Type skinChange()
{
    // Registered once and then kept, since each registration hands out a new number and sender and
    // receivers must agree on it.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

const Skin& Skin::light()
{
    static const Skin skin{.ink = Theme::ink,
                           .muted = Theme::muted,
                           .paper = Theme::paper,
                           .panel = Theme::panel,
                           .card = Theme::card,
                           .hairline = Theme::hairline,
                           .well = Theme::alu,
                           .edge = Theme::aluEdge,
                           .accent = Theme::ink,
                           .error = Theme::recDeep,
                           .isGlass = false};
    return skin;
}

const Skin& Skin::glass()
{
    static const Skin skin{.ink = whiteAt(1),
                           .muted = whiteAt(GlassPalette::secondaryTextAlpha),
                           .paper = GlassPalette::page,
                           .panel = GlassPalette::page,
                           .card = whiteAt(0.08),
                           .hairline = whiteAt(0.14),
                           .well = whiteAt(0.1),
                           .edge = whiteAt(0.24),
                           .accent = GlassColor::fromHex(0x5B8FF0),
                           .error = GlassColor::fromHex(0xFFB59C),
                           .isGlass = true};
    return skin;
}

QColor Skin::color(Tone tone) const
{
    // There is no default label, so a compiler can warn about a tone that was added but not
    // handled.
    switch (tone) {
    case Tone::ink: break;
    case Tone::muted: return muted;
    case Tone::accent: return accent;
    case Tone::error: return error;
    }
    return ink;
}

QPalette Skin::palette() const
{
    // The glass card is nearly transparent, so glass puts colours of its own in its place for
    // buttons, tooltips and input fields.
    const QColor raised = isGlass ? GlassPalette::solidSurface.color() : card;
    const QColor sunken = isGlass ? GlassPalette::sidebarBottom.color() : card;
    // This constructor derives the remaining roles, such as the bevel shades, from the two
    // colours; the calls below replace the ones that matter here.
    QPalette result(raised, paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                            QPalette::Link, QPalette::LinkVisited}) {
        // Without a group, setColor writes all groups, so the disabled colour has to come second
        // or it would be overwritten.
        result.setColor(role, ink);
        result.setColor(QPalette::Disabled, role, faded(ink, GlassPalette::keyOpacity(false, false)));
    }
    result.setColor(QPalette::Window, paper);
    result.setColor(QPalette::Base, sunken);
    result.setColor(QPalette::AlternateBase, panel);
    result.setColor(QPalette::Button, raised);
    result.setColor(QPalette::ToolTipBase, raised);
    result.setColor(QPalette::PlaceholderText, faded(ink, 0.5));
    result.setColor(QPalette::Highlight, accent);
    result.setColor(QPalette::HighlightedText, Qt::white);
    return result;
}

void setSkin(QWidget* root, const Skin& skin)
{
    // Stored before the events go out, because they are delivered at once and a receiver calling
    // skinOf must already find the new skin.
    root->setProperty(skinProperty, QVariant::fromValue(skin));
    root->setPalette(skin.palette());
    for (QWidget* widget : root->findChildren<QWidget*>() + QWidgetList{root}) {
        QEvent change(skinChange());
        QCoreApplication::sendEvent(widget, &change);
    }
    root->update();
}

Skin skinOf(const QWidget* widget)
{
    // The nearest skin wins, so a subtree with its own keeps it when an outer one changes. The
    // walk goes on past windows, which lets a dialog take its parent's skin; a null widget gets
    // the light one.
    for (; widget; widget = widget->parentWidget()) {
        if (const QVariant skin = widget->property(skinProperty); skin.isValid())
            return skin.value<Skin>();
    }
    return Skin::light();
}

bool mayChangeSkin(const QEvent* event)
{
    // A widget is not told when one of its ancestors gets a new parent, but it is shown anew afterwards.
    return event->type() == skinChange() || event->type() == QEvent::Show || event->type() == QEvent::ParentChange;
}

} // namespace tolvane
