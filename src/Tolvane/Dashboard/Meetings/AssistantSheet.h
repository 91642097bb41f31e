#pragma once

#include "Tolvane/Design/Sheet.h"

namespace tolvane {

/// Shows how an AI assistant gets to read the notes.
class AssistantSheet : public Sheet {
    Q_OBJECT

public:
    explicit AssistantSheet(QWidget* presenter);

    /// The shell command that registers the notes server beside this program, over this program's data directory.
    [[nodiscard]] static QString command();
};

} // namespace tolvane
