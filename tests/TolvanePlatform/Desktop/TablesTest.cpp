/*
 * Checks the key-code table in both directions, the translation of Qt key events into the stored
 * KeyEvent form, and the lookup of an application by its window class. The expected results are
 * literals, so a changed table entry shows up here as a mismatch.
 */
#include "TolvanePlatform/Desktop/Input/FrontApp.h"
#include "TolvanePlatform/Desktop/Input/KeyCodes.h"
#include "TolvanePlatform/Desktop/WindowKeys.h"
#include "support/Base/Testing.h"

#include <QKeyEvent>

namespace tolvane {
namespace {

TEST(KeyCodes, EveryKeyHasACodeOfItsOwn)
{
    // The round trip fails if two of the 248 scan codes share a virtual code, since that code
    // could lead back to just one of them.
    for (quint32 scanCode = 8; scanCode <= 255; ++scanCode)
        EXPECT_EQ(KeyCodes::scanCode(KeyCodes::virtualCode(scanCode)), scanCode);

    constexpr qint64 fn = 63;
    // -1 and 1 << 40 lie outside 32 bits unsigned; they must be refused, not cut down to a code
    // that exists.
    for (const qint64 code : {fn, qint64{-1}, qint64{1} << 40})
        EXPECT_EQ(KeyCodes::scanCode(code), std::nullopt);
}

TEST(WindowKeys, GivesWhatSettingsStore)
{
    using enum KeyEvent::Kind;
    const auto key = [](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
        return QKeyEvent(type, key, modifiers, scanCode, 0, 0);
    };
    // Qt's modifiers here are those from before the key changed: the press passes none yet yields
    // 0x40, and the release below passes MetaModifier yet yields 0.
    EXPECT_EQ(WindowKeys::event(key(QEvent::KeyPress, Qt::Key_AltGr, {}, 108)), (KeyEvent{flagsChanged, 61, 0x40}));
    EXPECT_EQ(WindowKeys::event(key(QEvent::KeyRelease, Qt::Key_Meta, Qt::MetaModifier, 134)),
              (KeyEvent{flagsChanged, 54, 0}));

    const QKeyEvent letter = key(QEvent::KeyPress, Qt::Key_K, Qt::AltModifier | Qt::KeypadModifier, 45);
    EXPECT_EQ(WindowKeys::event(letter), (KeyEvent{keyDown, 40, 0x80000}));
    // The event holds no text, so "K" has to come from the key itself.
    EXPECT_EQ(WindowKeys::characters(letter), "K");

    const QKeyEvent function = key(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier, 71);
    EXPECT_EQ(WindowKeys::event(function), (KeyEvent{keyDown, 96, 0x20000}));
    EXPECT_EQ(WindowKeys::characters(function), "");
}

TEST(FrontApp, KnowsApplicationsByTheirWindowClass)
{
    using enum FrontApp::Terminal;
    // A class the table does not know, such as Mattermost, serves as both bundle ID and name; an
    // empty class gives a default FrontApp.
    const std::vector<std::pair<QString, FrontApp>> cases{
        {"firefox-esr", {.bundleID = "org.mozilla.firefox", .name = "Firefox Esr"}},
        {"org.gnome.Geary", {.bundleID = "com.apple.mail", .name = "Geary"}},
        {"UXTerm", {.bundleID = "com.apple.Terminal", .name = "UXTerm", .terminal = pastesPrimary}},
        {"Terminator", {.bundleID = "com.apple.Terminal", .name = "Terminator", .terminal = pastesClipboard}},
        {"Mattermost", {.bundleID = "Mattermost", .name = "Mattermost"}},
        {"", {}},
    };
    for (const auto& [windowClass, app] : cases)
        EXPECT_EQ(FrontApp::ofWindowClass(windowClass), app) << windowClass;
}

} // namespace
} // namespace tolvane
