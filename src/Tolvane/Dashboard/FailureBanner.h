#pragma once

#include <QWidget>

namespace tolvane {

class Label;

/// Tells that a change was not saved, over whichever page is shown, until the user dismisses it.
class FailureBanner : public QWidget {
    Q_OBJECT

public:
    FailureBanner();

    /// An empty one hides the banner.
    void showMessage(const QString& message);

private:
    Label* m_message;
};

} // namespace tolvane
