#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace tolvane {

/// The desktop's file dialog, without blocking. `onChosen` runs only after a choice, and while `presenter` lives.
struct FileChooser {
    QString title;
    /// As Qt writes them: "Audio (*.m4a *.mp3)". Empty shows every file.
    QString nameFilter;
    /// The folder to start in; for saving, the suggested path.
    QString start;
    bool showsHiddenFiles = false;

    using OnChosen = std::function<void(const QString& path)>;

    void open(QWidget* presenter, OnChosen onChosen) const;
    void save(QWidget* presenter, OnChosen onChosen) const;
};

} // namespace tolvane
