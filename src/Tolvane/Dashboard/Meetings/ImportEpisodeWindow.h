#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"
#include "Tolvane/Design/Sheet.h"

namespace tolvane {

class Button;
class Label;
class Picker;
class SecureField;
class TextField;

/// The sheet in which the user picks or drops a recording, or pastes a link, and chooses how its notes are written.
/// It hands one item to the queue and closes; the import runs later. Without a way to transcribe it takes nothing.
class ImportEpisodeWindow : public Sheet {
    Q_OBJECT

public:
    ImportEpisodeWindow(QWidget* presenter, DashboardModel& model);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] QLayout* makeContent();
    [[nodiscard]] QLayout* makePickers();
    /// Offers the templates and languages there are now, which may have changed while the sheet is open.
    void showChoices();
    /// The one picked for this import, else that of the settings.
    [[nodiscard]] QString language() const;
    /// Shows what the settings and the stored keys allow now.
    void refresh();
    [[nodiscard]] bool ready() const;
    [[nodiscard]] bool hasKey() const;
    [[nodiscard]] bool askingForKey() const;

    void chooseFile();
    void importLink();
    void saveKey();
    void add(const EpisodeQueue::Source& source, const QString& title);
    void showProblem(const QString& problem);

    DashboardModel& m_model;
    EpisodeQueue& m_queue;
    bool m_changingKey = false;
    /// The choices hold for this import only, and outlive an option that goes away meanwhile.
    QString m_templateID;
    std::optional<QString> m_pickedLanguage;

    Button* m_changeKey;
    Label* m_noKey;
    QWidget* m_keyRows;
    SecureField* m_key;
    Button* m_saveKey;
    Button* m_chooseFile;
    QWidget* m_linkRow;
    TextField* m_link;
    Button* m_import;
    Label* m_problem;
    Picker* m_template;
    Picker* m_length;
    Picker* m_language;
};

} // namespace tolvane
