// Opens the main window offscreen, types the two paths and presses "preview" with a real mouse
// click; exits once both tables are filled. The benchmark times it beside the companion's preview.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <cstdio>

#include "app/app.h"
#include "ui/pill_button.h"

namespace {

class SilentDialogs : public quarnelle::Dialogs {
public:
    void message(QWidget*, Kind, const QString& title, const QString& text) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        failed = true;
    }
    QString open_file(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString save_file(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int question(QWidget*, const QString&, const QString&, const QStringList&, int) override { return -1; }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarnelle-window-preview MAIN.nml PLAYLIST.nml\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto dialogs = std::make_unique<SilentDialogs>();
    SilentDialogs* seen = dialogs.get();
    quarnelle::App window(std::move(dialogs));
    window.findChild<QLineEdit*>("main_entry")->setText(QString::fromLocal8Bit(argv[1]));
    window.findChild<QLineEdit*>("subset_entry")->setText(QString::fromLocal8Bit(argv[2]));
    auto* preview = window.findChild<quarnelle::ui::PillButton*>("preview");
    QTest::mouseClick(preview, Qt::LeftButton);
    // The button runs its command 1 ms after the press, from the event loop; the reading runs on
    // the worker thread until the tables are filled.
    while (preview->pending_commands() > 0 || window.busy()) QTest::qWait(1);
    return seen->failed || window.findChild<QTreeView*>("tree_left")->model()->rowCount() == 0 ? 1 : 0;
}
