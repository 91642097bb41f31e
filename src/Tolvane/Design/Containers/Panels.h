#pragma once

#include "Tolvane/Design/Paint/Overflow.h"

#include <QLayout>

// Backgrounds. Each lies behind the layout it is given, and adds no padding unless it says so.

namespace tolvane {

/// A translucent panel with a rim and a shadow.
class GlassSurface : public Overflowing<QWidget> {
    Q_OBJECT

public:
    explicit GlassSurface(double cornerRadius, QLayout* content = nullptr);

protected:
    void draw(QPainter& painter) override;

private:
    double m_cornerRadius;
};

/// A glass surface, or a white card in the light look.
class InstrumentCard : public Overflowing<QWidget> {
    Q_OBJECT

public:
    explicit InstrumentCard(QLayout* content = nullptr);

protected:
    void draw(QPainter& painter) override;
};

/// The card of a long list: flat, in both looks.
class ListCard : public QWidget {
    Q_OBJECT

public:
    explicit ListCard(QLayout* content = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The dark panel of the glass look, with 14 of padding left and right.
class GlassDisplay : public QWidget {
    Q_OBJECT

public:
    explicit GlassDisplay(double cornerRadius, QLayout* content = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
};

/// The black well of the instrument look, with 12 of padding left and right.
class DisplayWindow : public Overflowing<QWidget> {
    Q_OBJECT

public:
    explicit DisplayWindow(double cornerRadius, QLayout* content = nullptr);

protected:
    void draw(QPainter& painter) override;

private:
    double m_cornerRadius;
};

} // namespace tolvane
