// A window for tests to type into: target text|line|password <window class> accessible|plain
// It answers each line of its input with its state, as one line of JSON.

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSocketNotifier>

#include <iostream>

namespace {

// Any kind other than text or password gives an ordinary line.
QWidget* makeField(const QString& kind)
{
    if (kind == u"text")
        return new QPlainTextEdit;
    auto* line = new QLineEdit;
    line->setEchoMode(kind == u"password" ? QLineEdit::Password : QLineEdit::Normal);
    return line;
}

void copyRichContents()
{
    auto* contents = new QMimeData;
    contents->setText("rich");
    contents->setHtml("<b>rich</b>");
    // Ten bytes repeated 100,000 times make 1,000,000 bytes, beside the short text and HTML. The
    // clipboard takes ownership of the contents.
    contents->setData("application/x-large", QByteArray("0123456789").repeated(100'000));
    QApplication::clipboard()->setMimeData(contents);
}

// The two kinds of field keep their text under different property names. For a password field this
// is the text really typed, not the dots on the screen.
QJsonObject stateOf(const QMainWindow& window)
{
    const QWidget* field = window.centralWidget();
    return {
        {"text", field->property(qobject_cast<const QLineEdit*>(field) ? "text" : "plainText").toString()},
        {"fieldHasFocus", field->hasFocus()},
        {"menuHasFocus", window.menuBar()->hasFocus()},
    };
}

// Reads one line for each call and gives one line back, so a test can wait for the answer. The end
// of the input closes the program.
void answer(const QMainWindow& window)
{
    std::string command;
    if (!std::getline(std::cin, command)) {
        QApplication::exit();
        return;
    }
    if (command == "copy")
        copyRichContents();
    // Lets window system events that are still waiting, such as typed keys, reach the field before
    // its state is read.
    QApplication::sync();
    std::cout << QJsonDocument(stateOf(window)).toJson(QJsonDocument::Compact).constData() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString kind = argv[1];
    QApplication::setApplicationName(argv[2]);
    // The platform and accessibility variables must be set before QApplication is created, which
    // reads them as it starts.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qstrcmp(argv[3], "accessible") == 0)
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Țintă");
    window.menuBar()->addMenu("&File")->addAction("&Nothing");
    window.setCentralWidget(makeField(kind));
    window.centralWidget()->setFocus();
    window.show();

    // Watches standard input (descriptor 0) from the event loop, so the window keeps taking keys
    // between commands.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] { answer(window); });
    return QApplication::exec();
}
