#pragma once

#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tolvane {

/// A panel in the middle of a window, which takes no other input while it is there. Nothing blocks.
///
/// Make one with `new`, fill it and `present` it; it deletes itself when it is dismissed or its presenter goes.
/// Escape dismisses it.
class Sheet : public QWidget {
    Q_OBJECT

public:
    /// `presenter` is any widget of the window, and gives its skin. `name` is for assistive technology.
    Sheet(QWidget* presenter, const QString& name, int width);

    /// The layout brings its own padding. Call this once.
    void setContent(QLayout* content);

    void present();
    void dismiss();

Q_SIGNALS:
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void suspendWindow();
    void resumeWindow();
    void focusFirstField();

    QWidget* m_panel;
    std::vector<QPointer<QWidget>> m_suspended;
    QPointer<QWidget> m_previousFocus;
    bool m_dismissed = false;
};

} // namespace tolvane
