#include "TolvanePlatform/Desktop/AtSpi/Element.h"

#include <algorithm>

namespace tolvane::AtSpi {
namespace {

AccessibleElement::Role roleOf(const Node& node)
{
    constexpr quint32 passwordText = 40;
    constexpr quint32 terminal = 60;
    switch (resultOf(node.call("Accessible", "GetRole")).toUInt()) {
    case passwordText: return AccessibleElement::Role::password;
    case terminal: return AccessibleElement::Role::terminal;
    default: return AccessibleElement::Role::other;
    }
}

qsizetype utf16Offset(const QString& text, int codePoints)
{
    qsizetype offset = 0;
    for (; codePoints > 0 && offset < text.size(); --codePoints)
        offset += text[offset].isHighSurrogate() ? 2 : 1;
    return offset;
}

} // namespace

Element::Element(Node node) : m_node(std::move(node)), m_pid(m_node.pid()), m_role(roleOf(m_node)) {}

bool Element::isQt() const
{
    return m_node.root().property("Application", "ToolkitName").toString() == u"Qt";
}

std::optional<QString> Element::value()
{
    constexpr int toTheEnd = -1;
    return textIn({0, toTheEnd});
}

std::optional<QString> Element::selectedText()
{
    const auto range = selection();
    if (!range)
        return std::nullopt;
    return range->start == range->end ? QString() : textIn(*range);
}

std::optional<qsizetype> Element::caretIn(const QString& value)
{
    const auto range = selection();
    if (!range)
        return std::nullopt;
    return countsUtf16() ? range->start : utf16Offset(value, range->start);
}

AccessibleElement::Edit Element::replaceSelection(const QString& text)
{
    if (!m_node.states().value_or(States{}).has(State::editable))
        return Edit::refused;
    const auto range = selection();
    const auto before = range ? number("CharacterCount") : std::nullopt;
    if (!before)
        return Edit::refused;

    // The new text goes in before the old goes out, so that a control which ignores us loses nothing.
    const auto length = static_cast<int>(countsUtf16() ? text.size() : text.toUtf8().size());
    const QDBusMessage reply = m_node.call("EditableText", "InsertText", {range->end, text, length});
    if (timedOut(reply))
        return Edit::unanswered;
    if (!resultOf(reply).toBool())
        return Edit::refused;
    const auto after = number("CharacterCount");
    if (!after)
        return Edit::unanswered;
    if (*after == *before)
        return Edit::refused;

    if (range->start < range->end)
        m_node.call("EditableText", "DeleteText", {range->start, range->end});
    m_node.call("Text", "SetCaretOffset", {range->start + *after - *before});
    return Edit::accepted;
}

std::optional<Element::Range> Element::selection() const
{
    const auto caret = number("CaretOffset");
    if (!caret || *caret < 0)
        return std::nullopt;
    if (resultOf(m_node.call("Text", "GetNSelections")).toInt() == 0)
        return Range{*caret, *caret};
    const QDBusMessage reply = m_node.call("Text", "GetSelection", {0});
    if (reply.signature() != u"ii")
        return std::nullopt;
    const auto [start, end] = std::minmax({reply.arguments().at(0).toInt(), reply.arguments().at(1).toInt()});
    return start < end ? Range{start, end} : Range{*caret, *caret};
}

std::optional<QString> Element::textIn(Range range) const
{
    const QVariant text = resultOf(m_node.call("Text", "GetText", {range.start, range.end}));
    return text.isValid() ? std::optional(text.toString()) : std::nullopt;
}

std::optional<int> Element::number(const QString& property) const
{
    const QVariant number = m_node.property("Text", property);
    return number.isValid() ? std::optional(number.toInt()) : std::nullopt;
}

/// The protocol counts offsets in code points and lengths in bytes. Qt counts both in UTF-16 units, and pads an
/// insertion to the length it is given.
bool Element::countsUtf16() const
{
    return isQt();
}

} // namespace tolvane::AtSpi
