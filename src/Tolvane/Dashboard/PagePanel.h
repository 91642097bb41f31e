#pragma once

#include <QPixmap>
#include <QWidget>

namespace tolvane {

/// The softly lit background of the dashboard's header and pages.
class PagePanel : public QWidget {
    Q_OBJECT

public:
    explicit PagePanel(QLayout* content);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Everything on the page is transparent, so each scrolled frame needs this again.
    QPixmap m_picture;
};

} // namespace tolvane
