// Drives the main window offscreen as a DJ would, for the benchmark:
//
//   quarnelle-window-run preview MAIN.nml PLAYLIST.nml
//     types the two paths, presses "preview" with a real mouse click and exits once both tables
//     are filled (the benchmark times the whole run beside the companion's preview);
//   quarnelle-window-run save MAIN.nml PLAYLIST.nml
//     the same, then presses "remove & save" and waits for the done box; prints the seconds from
//     that click to the box, which the benchmark sets beside the companion's fix.
//
// The window runs with a scratch home, so it reads and writes none of the user's settings.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "commands/messages.h"
#include "ui/pill_button.h"
#include "ui/ui_testing.h"

namespace {

class SilentDialogs : public quarnelle::Dialogs {
public:
    void message(QWidget*, Kind kind, const QString& title, const QString& text) override {
        if (kind == Kind::information && title == QString::fromStdString(quarnelle::messages::kDoneTitle.english())) {
            done = true;
            return;
        }
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        failed = true;
    }
    QString open_file(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString save_file(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int question(QWidget*, const QString&, const QString&, const QStringList&, int) override { return -1; }
    bool show_folder(const QString&) override { return false; }
    bool failed = false;
    bool done = false;
};

// Clicks a button and waits until its command has run and the worker is idle again.
void press(quarnelle::App& window, const char* name) {
    auto* button = window.findChild<quarnelle::ui::PillButton*>(name);
    QTest::mouseClick(button, Qt::LeftButton);
    // The button runs its command 1 ms after the press, from the event loop; the work runs on the
    // worker thread.
    while (quarnelle::ui::pending_commands(*button) > 0 || window.busy()) QTest::qWait(1);
}

}  // namespace

int main(int argc, char** argv) {
    const bool save = argc == 4 && std::strcmp(argv[1], "save") == 0;
    if (argc != 4 || (!save && std::strcmp(argv[1], "preview") != 0)) {
        std::fprintf(stderr, "usage: quarnelle-window-run preview|save MAIN.nml PLAYLIST.nml\n");
        return 2;
    }
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto dialogs = std::make_unique<SilentDialogs>();
    SilentDialogs* seen = dialogs.get();
    quarnelle::App window(std::move(dialogs));
    window.findChild<QLineEdit*>("main_entry")->setText(QString::fromLocal8Bit(argv[2]));
    window.findChild<QLineEdit*>("subset_entry")->setText(QString::fromLocal8Bit(argv[3]));
    press(window, "preview");
    if (seen->failed || window.findChild<QTreeView*>("tree_left")->model()->rowCount() == 0) return 1;
    if (!save) return 0;
    QElapsedTimer clock;
    clock.start();
    press(window, "remove_and_save");
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (seen->failed || !seen->done) return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}
