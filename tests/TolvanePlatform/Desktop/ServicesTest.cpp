#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Desktop/Appearance.h"
#include "TolvanePlatform/Desktop/Capabilities.h"
#include "TolvanePlatform/Desktop/FileViewer.h"
#include "TolvanePlatform/Desktop/Notifications.h"
#include "TolvanePlatform/Desktop/X11/Connection.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Desktop/BusService.h"
#include "support/Desktop/PrivateDesktop.h"

#include <QDesktopServices>

namespace tolvane {
namespace {

class UrlOpener : public QObject {
    Q_OBJECT

public:
    UrlOpener() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~UrlOpener() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void open(const QUrl& url) { opened = url; }

    QUrl opened;
};

bool isAssistiveAccessOn()
{
    QObject receiver;
    std::optional<bool> answer;
    Capabilities::askAssistiveAccess(&receiver, [&](bool isEnabled) { answer = isEnabled; });
    EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
    return answer.value_or(false);
}

TEST(Capabilities, NeedAnX11Session)
{
    PrivateDesktop desktop;
    EXPECT_FALSE(Capabilities::hasAccessibility() || Capabilities::hasInputMonitoring());
    desktop.startDisplay();
    EXPECT_TRUE(Capabilities::hasAccessibility() && Capabilities::hasInputMonitoring());
    qputenv("XDG_SESSION_TYPE", "wayland");
    EXPECT_FALSE(Capabilities::hasAccessibility() || Capabilities::hasInputMonitoring());
}

TEST(Capabilities, SwitchesAssistiveAccessOn)
{
    PrivateDesktop desktop;
    EXPECT_FALSE(isAssistiveAccessOn());
    desktop.startAccessibility();
    EXPECT_FALSE(isAssistiveAccessOn());
    Capabilities::enableAssistiveAccess();
    EXPECT_TRUE(isAssistiveAccessOn());
}

TEST(Appearance, SeesTheCompositor)
{
    PrivateDesktop desktop;
    desktop.startDisplay();
    EXPECT_FALSE(Appearance::hasCompositor());
    desktop.startCompositor();
    EXPECT_TRUE(waitFor(Appearance::hasCompositor));
}

TEST(Appearance, TheSettingsDaemonHoldsOverTheSettingsFile)
{
    PrivateDesktop desktop;
    desktop.startDisplay();
    EXPECT_FALSE(Appearance::prefersReducedMotion());

    Files::makeFolder(scratchPath(".config/gtk-3.0"));
    Files::write(scratchPath(".config/gtk-3.0/settings.ini"), "[Settings]\ngtk-enable-animations = false\n");
    EXPECT_TRUE(Appearance::prefersReducedMotion());

    const QByteArray header = QByteArray::fromHex("00000000 01000000 02000000");
    const QByteArray text = QByteArray::fromHex("01000300 612f6200 00000000 05000000 68656c6c 6f000000");
    const QByteArray animations =
        QByteArray::fromHex("00001400") + "Gtk/EnableAnimations" + QByteArray::fromHex("00000000 01000000");
    const X11::Connection daemon;
    const xcb_window_t window = daemon.createWindow();
    const xcb_atom_t settings = daemon.atom("_XSETTINGS_SETTINGS");
    daemon.setProperty(window, settings, {.type = settings, .data = header + text + animations});
    xcb_set_selection_owner(daemon.get(), window, daemon.atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
    daemon.sync();
    EXPECT_FALSE(Appearance::prefersReducedMotion());
}

TEST(Notifications, AreSentAsPlainText)
{
    const PrivateDesktop desktop;
    const BusService server("org.freedesktop.Notifications");
    Notifications::show("Copied", "<b> & co");

    ASSERT_TRUE(waitFor([&] { return !server.calls().empty(); }));
    const QDBusMessage call = server.calls().front();
    EXPECT_EQ(call.member() + call.signature(), "Notifysusssasa{sv}i");
    EXPECT_EQ(call.arguments()[3].toString(), "Copied");
    EXPECT_EQ(call.arguments()[4].toString(), "&lt;b&gt; &amp; co");
}

TEST(FileViewer, AsksTheFileManagerOrElseOpensTheFolder)
{
    const PrivateDesktop desktop;
    const UrlOpener opener;
    FileViewer::showInFolder("/notes/a #1.md");
    EXPECT_TRUE(waitFor([&] { return opener.opened == QUrl("file:///notes"); }));

    const BusService manager("org.freedesktop.FileManager1");
    FileViewer::showInFolder("/notes/a #1.md");
    ASSERT_TRUE(waitFor([&] { return !manager.calls().empty(); }));
    EXPECT_EQ(manager.calls().front().arguments()[0].toStringList(), QStringList{"file:///notes/a%20%231.md"});
}

} // namespace
} // namespace tolvane

#include "ServicesTest.moc"
