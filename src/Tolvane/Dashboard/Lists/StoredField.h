#pragma once

#include "Tolvane/Design/Controls/TextEditor.h"
#include "Tolvane/Design/Controls/TextField.h"

#include <functional>

namespace tolvane {

using Commit = std::function<void(const QString& text)>;

/// Edits a stored text in place. What was typed is committed on Return or on leaving the field, and Escape takes it
/// back; until then, nothing that happens to the stored text disturbs it.
class StoredField : public TextField {
    Q_OBJECT

public:
    StoredField(const QString& name, const QString& placeholder, Commit commit);

    void showStored(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_stored;
};

/// The same for several lines, where Return is a line break.
class StoredEditor : public TextEditor {
    Q_OBJECT

public:
    StoredEditor(const QString& name, const QString& placeholder, int visibleLines, Commit commit);

    void showStored(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    const Commit m_commit;
};

} // namespace tolvane
