#pragma once
// The "backups…" window: the backups of the collection in Traktor's Backup/Collection folder,
// newest first, with the moment their name gives, their size, their track count (counted beside
// the window as it opens) and who made them, quarnelle before what or Traktor. The one chosen can
// be put back (the main window does that, with its checks), shown in the file manager, or, for
// quarnelle's own, deleted after a question.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "commands/backups.h"

class QPushButton;
class QTreeWidget;

namespace quarnelle {

class WorkRunner;

class BackupsWindow : public QDialog {
    Q_OBJECT
public:
    // `restore` puts the chosen backup back (the window stays open meanwhile); `dialogs` asks and
    // tells. Widgets by object name: "backup_list", "restore_backup", "show_backup", "delete_backup".
    BackupsWindow(std::string collection, Dialogs& dialogs, std::function<void(const std::string&)> restore,
                  QWidget* parent = nullptr);
    ~BackupsWindow() override;

    // Lists the folder again.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct AppSeams;

    void restore_chosen();
    void show_chosen();
    void delete_chosen();
    std::vector<const BackupFile*> chosen() const;
    void stop_counting();
    void update_buttons();

    std::string collection_;
    Dialogs& dialogs_;
    std::function<void(const std::string&)> restore_;
    std::vector<BackupFile> backups_;
    std::vector<std::optional<size_t>> tracks_;
    WorkRunner* counting_;  // reads the track counts
    QTreeWidget* list_ = nullptr;
    QPushButton* restore_button_ = nullptr;
    QPushButton* show_button_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    QString delete_key_;  // the key that deletes, as the system writes it
};

}  // namespace quarnelle
