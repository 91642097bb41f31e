/*
 * Opens a file dialog for picking an existing file or a path to save to, and returns at once; both
 * ways share one setup and hand the choice to the callback.
 */
#include "Tolvane/Design/FileChooser.h"

#include <QFileDialog>

namespace tolvane {

namespace {

QFileDialog* dialogFor(const FileChooser& chooser, QWidget* presenter, FileChooser::OnChosen onChosen)
{
    auto* dialog = new QFileDialog(presenter->window(), chooser.title, chooser.start, chooser.nameFilter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (chooser.showsHiddenFiles)
        dialog->setFilter(dialog->filter() | QDir::Hidden);
    // The dialog belongs to the window and may outlive `presenter`; naming `presenter` as the
    // context drops the connection once it is destroyed.
    QObject::connect(dialog, &QFileDialog::fileSelected, presenter, std::move(onChosen));
    return dialog;
}

} // namespace

void FileChooser::open(QWidget* presenter, OnChosen onChosen) const
{
    QFileDialog* dialog = dialogFor(*this, presenter, std::move(onChosen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->open();
}

void FileChooser::save(QWidget* presenter, OnChosen onChosen) const
{
    QFileDialog* dialog = dialogFor(*this, presenter, std::move(onChosen));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->open();
}

} // namespace tolvane
