#pragma once
// The one seam through which the window shows message boxes and file dialogs, so that tests can
// put in their own that record what was shown and answer at once.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QWidget;

namespace quarnelle {

class Dialogs {
public:
    enum class Kind { warning, information, error };
    virtual ~Dialogs() = default;
    // A modal box over `parent` with one button.
    virtual void message(QWidget* parent, Kind kind, const QString& title, const QString& text) = 0;
    // A modal file-open dialog; an empty result when the user cancels.
    virtual QString open_file(QWidget* parent, const QString& title, const QString& start_dir,
                              const QString& filters) = 0;
    // A modal file-save dialog starting at `start_path`; an empty result when the user cancels.
    virtual QString save_file(QWidget* parent, const QString& title, const QString& start_path,
                              const QString& filters) = 0;
    // A modal question with one button per answer, `default_answer` the one Return chooses;
    // returns the index of the answer given, or -1 when the box is closed without one.
    virtual int question(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                         int default_answer) = 0;
    // Opens `folder` in the system's file manager; false when none answers.
    virtual bool show_folder(const QString& folder) = 0;
    // Shows `file` in the file manager, chosen in its folder where the platform can (Explorer,
    // the Finder); elsewhere opens its folder.
    virtual bool show_file(const QString& file);
};

// Qt's file dialog keeps a history of its own in a settings file of Qt's ("QtProject.conf" in
// the user's configuration folder on Linux). quarnelle keeps no file but its own settings file,
// so Qt's goes to `folder`, a scratch folder that the program removes when it ends. Call before
// any dialog opens.
void keep_dialog_history_in(const QString& folder);

// The real dialogs: QMessageBox and the native QFileDialog. The first file dialog makes the
// scratch folder of Qt's history (see keep_dialog_history_in), removed with the dialogs; a window
// that never opens one leaves no folder behind, however it ends.
class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;
    void message(QWidget* parent, Kind kind, const QString& title, const QString& text) override;
    QString open_file(QWidget* parent, const QString& title, const QString& start_dir, const QString& filters) override;
    QString save_file(QWidget* parent, const QString& title, const QString& start_path,
                      const QString& filters) override;
    int question(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                 int default_answer) override;
    bool show_folder(const QString& folder) override;
    bool show_file(const QString& file) override;

private:
    void keep_history();
    std::unique_ptr<QTemporaryDir> history_;
};

}  // namespace quarnelle
