#pragma once

#include <QLineEdit>

namespace tolvane {

/// One line of text in a rounded border. `name` is for assistive technology.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    explicit TextField(const QString& name, const QString& placeholder = {});

    /// Sets the text unless it is that already, so that a model's echo does not move the caret.
    void showText(const QString& text);
};

/// For keys and passwords: shows dots, and lets nothing be copied.
class SecureField : public TextField {
    Q_OBJECT

public:
    explicit SecureField(const QString& name, const QString& placeholder = {});
};

/// A capsule with a magnifying glass, whose name is its placeholder too. Escape empties it.
class SearchField : public TextField {
    Q_OBJECT

public:
    explicit SearchField(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tolvane
