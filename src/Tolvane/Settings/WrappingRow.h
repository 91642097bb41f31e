#pragma once

#include <QLayout>

#include <vector>

namespace tolvane {

/// Sets its items side by side at their own sizes, left to right, and starts another line where one would not fit.
class WrappingRow : public QLayout {
    Q_OBJECT

public:
    explicit WrappingRow(double spacing = 8);
    ~WrappingRow() override;

    /// One rectangle for each of `sizes`, from the top-left corner. The first item of a line never wraps, so one that
    /// is wider than `width` stands alone at its full width.
    [[nodiscard]] static std::vector<QRectF> frames(double width, const std::vector<QSizeF>& sizes, double spacing);

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& bounds) override;

private:
    [[nodiscard]] std::vector<QRectF> framesFor(double width) const;
    [[nodiscard]] static QSizeF extent(const std::vector<QRectF>& frames);

    double m_spacing;
    std::vector<QLayoutItem*> m_items;
};

} // namespace tolvane
