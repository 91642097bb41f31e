/*
 * Wires the in-memory parts together, so that a posted chord acts on the focused field as an
 * editor would.
 */
#include "support/Input/FakeDesktop.h"

namespace tolvane {

FakeDesktop::FakeDesktop(Clock& clock) : keyboard(std::make_shared<FakeKeyboard>(clock))
{
    accessibility->focused = field;
    // The handler holds its own references to the field and pasteboards, but none to the keyboard,
    // which would otherwise keep itself alive.
    keyboard->onPost = [field = field, clipboard = clipboard, primary = primarySelection](Keyboard::Chord chord) {
        if (chord == Keyboard::Chord::shiftInsert)
            field->type(primary->text().value_or(""));
        else if (chord != Keyboard::Chord::controlC)
            field->type(clipboard->text().value_or(""));
        else if (const QString selected = field->selectedText().value_or(""); !selected.isEmpty())
            clipboard->copy(selected);
    };
}

} // namespace tolvane
