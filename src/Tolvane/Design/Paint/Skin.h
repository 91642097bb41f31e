#pragma once

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace tolvane {

/// A colour of whichever skin is in effect.
enum class Tone { ink, muted, accent, error };

/// The colours of one look. Widgets ask `skinOf` when they paint, and never choose a look themselves.
struct Skin {
    QColor ink;
    QColor muted;
    QColor paper;
    QColor panel;
    QColor card;
    QColor hairline;
    QColor well;
    QColor edge;
    QColor accent;
    QColor error;
    bool isGlass = false;

    [[nodiscard]] static const Skin& light();
    [[nodiscard]] static const Skin& glass();

    [[nodiscard]] QColor color(Tone tone) const;

    /// The same colours for Qt's own controls.
    [[nodiscard]] QPalette palette() const;

    bool operator==(const Skin&) const = default;
};

/// Gives `root` and everything in it a skin, down to where another one is set.
void setSkin(QWidget* root, const Skin& skin);

/// The nearest skin set on `widget` or around it; the light one where there is none.
[[nodiscard]] Skin skinOf(const QWidget* widget);

/// Whether `skinOf` may answer differently for the receiver of `event` than it did before.
[[nodiscard]] bool mayChangeSkin(const QEvent* event);

} // namespace tolvane
