/*
 * Turns a string into the list of forms a clipboard offers, and picks a string back out of such a
 * list. Both directions share the form names below, so `text` can read what `ofText` builds.
 */
#include "TolvanePlatform/Desktop/Input/Pasteboard.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr auto utf8 = "UTF8_STRING";
constexpr auto latin1 = "STRING";
constexpr auto mimeUtf8 = "text/plain;charset=utf-8";
constexpr auto mimePlain = "text/plain";

PasteboardSnapshot::Form formOf(const QByteArray& name, QByteArray data)
{
    return {.name = name, .type = name, .data = std::move(data)};
}

} // namespace

PasteboardSnapshot PasteboardSnapshot::ofText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return {{formOf(utf8, bytes), formOf(mimeUtf8, bytes), formOf(mimePlain, bytes), formOf(latin1, text.toLatin1())}};
}

PasteboardSnapshot PasteboardSnapshot::ofTransientText(const QString& text)
{
    PasteboardSnapshot contents = ofText(text);
    // Neither marker is named in `textFormNames`, so `text` passes over them.
    contents.forms.push_back(formOf("org.nspasteboard.TransientType", {}));
    contents.forms.push_back(formOf("x-kde-passwordManagerHint", "secret"));
    return contents;
}

QByteArrayList PasteboardSnapshot::textFormNames()
{
    return {utf8, mimeUtf8, latin1, mimePlain};
}

std::optional<QString> PasteboardSnapshot::text() const
{
    for (const QByteArray& name : textFormNames()) {
        // The type decides the decoding, not the name: a form named UTF8_STRING but typed STRING
        // is read as Latin-1.
        if (const auto form = std::ranges::find(forms, name, &Form::name); form != forms.end())
            return form->type == latin1 ? QString::fromLatin1(form->data) : QString::fromUtf8(form->data);
    }
    return std::nullopt;
}

} // namespace tolvane
