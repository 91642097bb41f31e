/*
 * Builds three line edits on one another: a plain field, one that masks its text, and a search
 * capsule that paints its own background. The search field draws capsule and symbol first, then
 * lets the base class put text and caret on top.
 */
#include "Tolvane/Design/Controls/TextField.h"

#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/Symbol.h"

#include <QKeyEvent>

namespace tolvane {

TextField::TextField(const QString& name, const QString& placeholder)
{
    setAccessibleName(name);
    setPlaceholderText(placeholder);
    setFont(Fonts::system());
}

void TextField::showText(const QString& text)
{
    if (text != this->text())
        setText(text);
}

SecureField::SecureField(const QString& name, const QString& placeholder) : TextField(name, placeholder)
{
    setEchoMode(Password);
}

SearchField::SearchField(const QString& name) : TextField(name, name)
{
    // Without this the base class would paint its own frame and background over the capsule.
    setFrame(false);
    setFixedHeight(32);
    // The left margin clears the symbol, which is centered at 19.
    setTextMargins(32, 0, 12, 0);
}

void SearchField::paintEvent(QPaintEvent* event)
{
    const Skin skin = skinOf(this);
    const double radius = height() / 2.0;
    QPainter painter(this);
    paintFill(painter, rect(), radius, skin.well);
    if (hasFocus())
        paintBorder(painter, rect(), radius, focusRingColor(palette()), 1.5);
    paintSymbol(painter, Symbol::magnifyingGlass, {19, radius}, 12, skin.muted, QFont::Medium);
    // The base class opens its own painter on this widget, and only one may be active at a time.
    painter.end();
    TextField::paintEvent(event);
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    // Escape in an empty field takes the base's path, so that a parent such as a dialog can still
    // act on it.
    if (event->key() != Qt::Key_Escape || text().isEmpty()) {
        TextField::keyPressEvent(event);
        return;
    }
    // As an edit, so that `textEdited` is sent.
    selectAll();
    del();
}

} // namespace tolvane
