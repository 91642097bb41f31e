#pragma once

#include <QPlainTextEdit>

namespace tolvane {

/// Several lines of plain text in a rounded border. Tab moves on to the next control.
class TextEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextEditor(const QString& name, const QString& placeholder = {}, int visibleLines = 4);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    int m_visibleLines;
};

} // namespace tolvane
