// Shows every component of the design kit in both skins.
//
//   gallery          opens the pages
//   gallery FOLDER   writes a picture of each page there; QT_QPA_PLATFORM=offscreen needs no desktop

#include "Pages.h"
#include "Tolvane/Design/Kit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>

using namespace tolvane;

namespace {

using MakePage = QWidget* (*)();

// The caller owns the window, and the page goes when the window does. Closing the last window that
// has WA_QuitOnClose ends the event loop, which is how the gallery stops when it is opened without
// a folder.
std::unique_ptr<GlassWindow> windowOf(MakePage makePage, const Skin& skin)
{
    auto window = std::make_unique<GlassWindow>("Gallery");
    setSkin(window.get(), skin);
    window->setContent(makePage());
    window->setAttribute(Qt::WA_QuitOnClose);
    window->resize(1280, 680);
    window->present();
    return window;
}

// Handling events can post new ones, for layout or repainting, so several rounds run before the
// picture is taken. The path comes without its ending, and the result is false if the file can't
// be written.
bool savePicture(QWidget& widget, const QString& path)
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
    return widget.grab().save(path + ".png");
}

// Takes all its pictures from one window, so each step clears away what it opened before the next.
// The alert comes last because it is shown over the page and is not closed again.
bool savePopUps(const QDir& folder)
{
    const auto window = windowOf(Gallery::controlsPage, Skin::glass());
    auto* picker = window->findChild<Picker*>();
    // Tabbing shows where the keyboard is, once the window has it.
    for (int round = 0; round < 200 && !window->isActiveWindow(); ++round)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    picker->setFocus();
    // Tab moves on and Shift+Tab comes back, so the picker ends up focused by keyboard rather than
    // by code. The focus widget is looked up anew each time because the first key moves it.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(picker->window()->focusWidget(), &press);
    }
    const bool savedFocus = savePicture(*window, folder.filePath("focus"));
    // Too small for the page, which scrolls.
    window->resize(960, 420);
    const bool savedScrolling = savePicture(*window, folder.filePath("scrolling"));
    window->resize(1280, 680);

    // The list opens in a window of its own, so that window is grabbed instead of the gallery's.
    picker->showPopup();
    const bool savedPicker = savePicture(*picker->view()->window(), folder.filePath("picker"));
    picker->hidePopup();

    // Qt leaves the standard context menu to the caller to delete. Making its last action active
    // shows the highlight without a mouse.
    const std::unique_ptr<QMenu> menu(window->findChild<TextEditor*>()->createStandardContextMenu());
    menu->setActiveAction(menu->actions().last());
    const bool savedMenu = savePicture(*menu, folder.filePath("menu"));

    FileChooser{.title = "Import a recording", .nameFilter = "Audio (*.m4a *.mp3 *.wav)", .start = folder.path()}.open(
        window.get(), {});
    // The dialog is found as a child of the window. If there is none, this counts as a failed
    // picture, and deleting null does nothing.
    auto* chooser = window->findChild<QFileDialog*>();
    const bool savedChooser = chooser && savePicture(*chooser, folder.filePath("file-chooser"));
    delete chooser;

    Alert::confirmation("Delete all history?", "Your dictations are removed from this computer.", "Delete all", {})
        .show(window.get());
    return savedPicker && savedMenu && savedChooser && savedFocus && savedScrolling &&
           savePicture(*window, folder.filePath("alert"));
}

// Writes both pages in three looks, then the pop-ups if all went well so far. Using &= still takes
// the next picture after one has failed.
bool savePictures(const QDir& folder)
{
    bool saved = folder.mkpath(".");
    const auto savePages = [&](const QString& look, const Skin& skin, const DisplayOptions& options) {
        // Set before the windows are built, so they start with these options. The last look passes
        // the defaults, which therefore also hold for the pop-ups.
        DisplayOptions::force(options);
        saved &= savePicture(*windowOf(Gallery::controlsPage, skin), folder.filePath("controls-" + look));
        saved &= savePicture(*windowOf(Gallery::displaysPage, skin), folder.filePath("displays-" + look));
    };
    savePages("reduced", Skin::glass(), {.reduceMotion = true, .reduceTransparency = true});
    savePages("light", Skin::light(), {});
    savePages("glass", Skin::glass(), {});
    return saved && savePopUps(folder);
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    // With a folder, the program ends without entering the event loop, and its exit code tells
    // whether all pictures were saved.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        return savePictures(arguments[1]) ? 0 : 1;

    // Keeps the windows alive until the event loop returns.
    std::vector<std::unique_ptr<GlassWindow>> windows;
    for (const Skin& skin : {Skin::light(), Skin::glass()}) {
        windows.push_back(windowOf(Gallery::displaysPage, skin));
        windows.push_back(windowOf(Gallery::controlsPage, skin));
    }
    return QApplication::exec();
}
