#include "app/app.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "app/app_testing.h"
#include "app/backups_window.h"
#include "app/details_line.h"
#include "app/elided_label.h"
#include "app/preview_model.h"
#include "app/preview_table.h"
#include "collection/paths.h"
#include "commands/backups.h"
#include "commands/messages.h"
#include "settings/settings.h"
#include "settings/settings_testing.h"
#include "test_util.h"
#include "ui/logo.h"
#include "ui/palette.h"
#include "ui/pill_button.h"
#include "ui/styles.h"
#include "ui/ui_testing.h"
#include "waits.h"

// Qt's texts as gtest prints them.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join("\", \"").toStdString() << ']'; }

namespace quarnelle {

std::string& test_program();

// True in a run of this test program on a laptop's 1366 × 768 screen; elsewhere runs `test` again
// in a program of its own on such a screen, and returns false.
bool on_laptop_screen(const std::string& test) {
    if (qgetenv("QUARNELLE_TEST_SCREEN") == "1366x768") return true;
    testing::TempDir dir;
    testing::set_env("QUARNELLE_TEST_SCREEN", "1366x768");
    testing::ProgramRun run =
        testing::run_program({test_program(), "--gtest_filter=" + test}, dir.file("out.txt"), dir.file("err.txt"));
    testing::set_env("QUARNELLE_TEST_SCREEN", "");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return false;
}

// The folder where Qt's own settings go during the tests, as in the program.
QString& scratch_folder() {
    static QString folder;
    return folder;
}

namespace {

struct Shown {
    Dialogs::Kind kind;
    QString title;
    QString text;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << static_cast<int>(s.kind) << ", " << s.title.toStdString() << ", " << s.text.toStdString() << "}";
}

// A box whose last line names the file it concerns.
Shown box(Dialogs::Kind kind, const QString& title, const QString& text, const std::string& file_line) {
    return {kind, title, text + "\nfile: " + QString::fromStdString(file_line)};
}

struct Questions {
    std::vector<int> answers;  // next answers; none left: the box is closed without one
    std::vector<Shown> asked;
    std::vector<QStringList> offered;
    std::vector<int> defaults;  // the answer Return gives, of each question asked
};

struct FileDialogs {
    std::vector<QString> answers;  // next answers, "" for a cancel
    std::vector<QString> titles;
    std::vector<QString> start_dirs;
    std::vector<QString> filters;
    std::function<void()> while_open;    // runs while a dialog is open
    std::vector<QString> shown_folders;  // folders opened in the file manager
    bool folder_shown = true;            // whether a file manager answers
};

// Records every box and file dialog instead of showing it, and answers at once.
class RecordingDialogs : public Dialogs {
public:
    RecordingDialogs(std::vector<Shown>* shown, FileDialogs* files, Questions* questions = nullptr)
        : shown_(shown), files_(files), questions_(questions) {}
    void message(QWidget*, Kind kind, const QString& title, const QString& text) override {
        shown_->push_back({kind, title, text});
    }
    QString open_file(QWidget*, const QString& title, const QString& start, const QString& filters) override {
        files_->titles.push_back(title);
        files_->start_dirs.push_back(start);
        files_->filters.push_back(filters);
        if (files_->while_open) files_->while_open();
        if (files_->answers.empty()) return {};
        QString answer = files_->answers.front();
        files_->answers.erase(files_->answers.begin());
        return answer;
    }
    QString save_file(QWidget*, const QString& title, const QString& start, const QString& filters) override {
        return open_file(nullptr, title, start, filters);
    }
    int question(QWidget*, const QString& title, const QString& text, const QStringList& answers,
                 int default_answer) override {
        if (questions_ == nullptr) return -1;
        questions_->asked.push_back({Kind::information, title, text});
        questions_->offered.push_back(answers);
        questions_->defaults.push_back(default_answer);
        if (questions_->answers.empty()) return -1;
        int answer = questions_->answers.front();
        questions_->answers.erase(questions_->answers.begin());
        return answer;
    }
    bool show_folder(const QString& folder) override {
        files_->shown_folders.push_back(folder);
        return files_->folder_shown;
    }

private:
    std::vector<Shown>* shown_;
    FileDialogs* files_;
    Questions* questions_;
};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"collection.nml", "stems to remove.nml"}) {
            std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/") + name, dir.file(name));
        }
        home_before = qgetenv(testing::kHomeVariable);
        std::filesystem::create_directories(dir.file("home"));
        qputenv(testing::kHomeVariable, QByteArray::fromStdString(dir.file("home")));
        app = std::make_unique<App>(std::make_unique<RecordingDialogs>(&shown, &files, &questions));
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        main_unchanged = std::make_unique<testing::Unchanged>(main);
    }

    template <typename Widget>
    Widget* find(const char* name) const {
        auto* w = app->findChild<Widget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* main_entry() const { return find<QLineEdit>("main_entry"); }
    QLineEdit* subset_entry() const { return find<QLineEdit>("subset_entry"); }
    QComboBox* combo() const { return find<QComboBox>("playlist_combo"); }
    // The name of the playlist choice, or "" for every playlist.
    // The name of the playlist the list's current entry chooses ("" for every playlist).
    QString chosen() const {
        const int index = combo()->currentIndex();
        const std::vector<PlaylistOption>& options = AppSeams::workflow(*app).playlist_options();
        if (index < 0 || static_cast<size_t>(index) >= options.size()) return {};
        return QString::fromStdString(options[static_cast<size_t>(index)].name.value_or(""));
    }
    QPlainTextEdit* status() const { return find<QPlainTextEdit>("status"); }
    ui::PillButton* button(const char* name) const { return find<ui::PillButton>(name); }
    QTreeView* table(const char* name) const { return find<QTreeView>(name); }
    PreviewFilter* filter(const char* name) const { return qobject_cast<PreviewFilter*>(table(name)->model()); }
    PreviewModel* model(const char* name) const { return filter(name)->preview_model(); }

    // A real press; the button runs its command 1 ms later, from the event loop, and the window
    // waits for the work it started.
    void click(ui::PillButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(ui::pending_commands(*button), 1);
        ASSERT_SOON(ui::pending_commands(*button) == 0, 5000);
        settle();
    }
    // A real press, and its command, without waiting for the work it starts.
    void click_only(ui::PillButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_SOON(ui::pending_commands(*button) == 0, 5000);
    }
    // Waits until no work runs.
    void settle() { ASSERT_SOON(!app->busy(), 20000); }
    QString log_text() const { return status()->toPlainText(); }
    std::vector<std::string> paths_in(PreviewModel* model) {
        std::vector<std::string> out;
        for (const auto& r : model->rows()) out.push_back(r.path);
        return out;
    }
    void preview(const std::string& main_path, const std::string& playlist_path) {
        main_entry()->setText(QString::fromStdString(main_path));
        subset_entry()->setText(QString::fromStdString(playlist_path));
        click(button("preview"));
    }

    // A new window, as after a restart of the program.
    void restart() {
        app.reset();
        app = std::make_unique<App>(std::make_unique<RecordingDialogs>(&shown, &files, &questions));
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        settle();  // the remembered playlist file is scanned
    }
    // Previews the examples, saves and swaps the fixed file in; the collection changes from here.
    void swap_examples() {
        preview(main, playlist);
        click(button("remove_and_save"));
        main_unchanged.reset();
        questions.answers = {0};
        click(button("swap_in"));
        ASSERT_TRUE(button("undo_swap")->isEnabled());
    }

    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    std::string playlist = dir.file("stems to remove.nml");
    void TearDown() override {
        main_unchanged.reset();
        qputenv(testing::kHomeVariable, home_before);
    }

    std::vector<Shown> shown;
    FileDialogs files;
    Questions questions;
    QByteArray home_before;
    std::unique_ptr<App> app;
    std::unique_ptr<testing::Unchanged> main_unchanged;
};

// The title bar and frame of a desktop's window manager, which the offscreen platform leaves out.
constexpr int kTitleBar = 38;

// What the logo takes from the tables where no image library scales it (the Windows build and
// the sanitized one, for now): it is shown at its own height instead of 46 pixels.
int unscaled_logo_height(const App& app) {
    const QWidget* logo = app.findChild<QWidget*>("logo");
    return logo != nullptr && !ui::image_library_available() ? std::max(0, logo->height() - 46) : 0;
}

TEST_F(Window, StartsEmptyWithTheReadyLine) {
    EXPECT_EQ(app->windowTitle(), "quarnelle (v1.0)");
    // The ready line alone, no box, nothing read or written: no settings file yet, no playlist
    // offered, no preview, nothing saved that could be swapped in or undone.
    EXPECT_EQ(log_text(), "ready • choose files, preview, then remove & save");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(AppSeams::dialog_open(*app));
    EXPECT_EQ(testing::names_in(dir.file("home")), std::vector<std::string>{});
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_EQ(model("tree_left")->rowCount(), 0);
    EXPECT_EQ(model("tree_right")->rowCount(), 0);
    EXPECT_TRUE(AppSeams::preview_state(*app).targets_set.empty());
    EXPECT_TRUE(AppSeams::preview_state(*app).needfix_list.empty());
    EXPECT_FALSE(button("swap_in")->isEnabled());
    EXPECT_FALSE(button("undo_swap")->isEnabled());
    // Typing goes into the collection field at once.
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    EXPECT_EQ(QApplication::focusWidget(), main_entry());
}

TEST_F(Window, PreviewFillsBothTablesWithStripedRows) {
    preview("  " + main + " ", playlist + "\t");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(model("tree_left")->rowCount(), 4);
    EXPECT_EQ(model("tree_right")->rowCount(), 3);
    EXPECT_EQ(model("tree_left")->data(model("tree_left")->index(0, 1), Qt::DisplayRole).toString(), "Harbour Lights");
    EXPECT_EQ(model("tree_left")->data(model("tree_left")->index(0, 0), Qt::BackgroundRole).value<QColor>(),
              palette::kYellow);
    EXPECT_EQ(model("tree_left")->data(model("tree_left")->index(1, 0), Qt::BackgroundRole).value<QColor>(),
              palette::kYellowAlt);
    EXPECT_EQ(PreviewModel::row_tag(0), "even");
    EXPECT_EQ(PreviewModel::row_tag(1), "odd");
    // A heading too wide for its column shows its first words; the tooltip has it whole.
    EXPECT_EQ(model("tree_left")->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), "title (main if found)");
    EXPECT_TRUE(QString("title (main if found)")
                    .startsWith(model("tree_left")->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString()));
    EXPECT_EQ(model("tree_right")->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "clean");
    EXPECT_EQ(model("tree_right")->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "title");
    EXPECT_EQ(log_text(),
              "ready • choose files, preview, then remove & save\npreview ✓  in playlist: 4 • need removal: 3");
    EXPECT_EQ(AppSeams::preview_state(*app).targets_list.size(), 4u);
    EXPECT_EQ(AppSeams::preview_state(*app).needfix_list.size(), 3u);
    // Entries keep what was typed.
    EXPECT_EQ(main_entry()->text().toStdString(), "  " + main + " ");
}

TEST_F(Window, MissingInputsWarnAndChangeNothing) {
    struct Case {
        std::string main, playlist;
        QString text;
        std::string file_line;
    };
    const std::string folder = dir.path().string();
    const Case cases[] = {
        {"", "", "Please select a valid MAIN collection.nml", "none (the field is empty)"},
        {"   ", playlist, "Please select a valid MAIN collection.nml", "none (the field is empty)"},
        {folder, playlist, "Please select a valid MAIN collection.nml", folder + " (is a folder)"},
        {dir.file("gone.nml"), playlist, "Please select a valid MAIN collection.nml",
         dir.file("gone.nml") + " (does not exist)"},
        // No playlist file named: the box points to the collection's own playlists.
        {main, " ", "Please select a valid PLAYLIST NML",
         "none (the field is empty)\n\nNo playlist file is named: press "
         "\"its playlists\" to choose one of the collection's own playlists (no export needed), or \"select…\" for a "
         "playlist export."},
        {main, folder, "Please select a valid PLAYLIST NML", folder + " (is a folder)"},
    };
    for (const Case& c : cases) {
        shown.clear();
        status()->clear();
        preview(c.main, c.playlist);
        const Shown expected = box(Dialogs::Kind::warning, "Missing file", c.text, c.file_line);
        EXPECT_EQ(shown, std::vector<Shown>{expected}) << c.main;
        // The box's text is in the log too, on one line.
        EXPECT_EQ(log_text(), "Missing file: " + expected.text.simplified());
    }
    EXPECT_TRUE(AppSeams::preview_state(*app).targets_set.empty());
}

TEST_F(Window, FailedPreviewBuildKeepsEarlierTablesBesideNewTargets) {
    preview(main, playlist);
    testing::write_file(dir.file("broken.nml"), "<NML>\n<COLLECTION>\n</NML>");
    testing::write_file(dir.file("other.nml"),
                        "<NML><PLAYLISTS><PLAYLIST NAME=\"x\"><PRIMARYKEY TYPE=\"TRACK\" KEY=\"a/:b.mp3\"/>"
                        "</PLAYLIST></PLAYLISTS></NML>");
    shown.clear();
    preview(dir.file("broken.nml"), dir.file("other.nml"));
    EXPECT_EQ(shown, std::vector<Shown>{box(Dialogs::Kind::error, "Error",
                                            "Failed to build preview:\nmismatched tag: line 3, column 2",
                                            dir.file("broken.nml"))});
    EXPECT_EQ(AppSeams::preview_state(*app).targets_list, std::vector<std::string>{"/a/b.mp3"});
    EXPECT_EQ(AppSeams::preview_state(*app).needfix_list.size(), 3u);
    EXPECT_EQ(model("tree_left")->rowCount(), 4);

    // A playlist file that cannot be read changes nothing at all.
    shown.clear();
    preview(main, dir.file("broken.nml"));
    EXPECT_EQ(shown, std::vector<Shown>{box(Dialogs::Kind::error, "Error",
                                            "Failed to collect targets from subset:\nmismatched tag: line 3, column 2",
                                            dir.file("broken.nml"))});
    EXPECT_EQ(AppSeams::preview_state(*app).targets_list, std::vector<std::string>{"/a/b.mp3"});

    // Remove & save then works from the earlier need rows, counting the new targets, once asked
    // whether the tracks of the earlier preview are meant.
    shown.clear();
    questions.answers = {1};
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Done");
    EXPECT_TRUE(shown[0].text.contains("in playlist: 1\nneed removal: 3\n"));
}

TEST_F(Window, RemoveAndSaveWritesTheFixedFileTwice) {
    std::string original = testing::read_file(main);
    preview(main, playlist);
    const QString summary =
        QString::fromStdString("saved ✓  " + dir.file("collection.fixed.nml") +
                               "\nin playlist: 4\nneed removal: 3\ntotal entries scanned: 6\nmodified entries: 3\n"
                               "STEMS nodes removed: 1\nflags cleared: 1\nratings cleared: 1\n"
                               "verified ✓  6 collection entries read back from the saved file");
    const QString how_to =
        "to use it: quit Traktor first, keep collection.nml as a backup (copy it elsewhere),\n"
        "then rename collection.fixed.nml to collection.nml and start Traktor again";
    const QString swap_hint =
        "or press \"swap in…\": it checks that Traktor is closed, backs the collection up "
        "and puts the fixed file in its place";
    // The note on stem files comes once.
    const QString stem_note = QString::fromStdString(messages::kStemFilesNote.english());
    EXPECT_FALSE(button("swap_in")->isEnabled());
    for (int run = 0; run < 2; ++run) {
        shown.clear();
        click(button("remove_and_save"));
        EXPECT_EQ(shown, (std::vector<Shown>{{Dialogs::Kind::information, "Done", summary}}));
        EXPECT_TRUE(log_text().endsWith("\n" + summary + "\n" + how_to + "\n" + swap_hint +
                                        (run == 0 ? "\n" + stem_note : QString())));
        EXPECT_TRUE(button("swap_in")->isEnabled());
        EXPECT_FALSE(button("undo_swap")->isEnabled());
    }
    EXPECT_EQ(testing::read_file(main), original);
    EXPECT_TRUE(std::filesystem::exists(dir.file("collection.fixed.nml")));
    EXPECT_EQ(AppSeams::preview_state(*app).needfix_list.size(), 3u);
}

// Each way a save is refused: its box, its log lines, and no file written.
TEST_F(Window, RemoveAndSaveChecks) {
    testing::write_file(
        dir.file("clean.nml"),
        "<NML><PLAYLISTS><PLAYLIST NAME=\"x\"><PRIMARYKEY TYPE=\"TRACK\" "
        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Nadia Kern/:Blue Hour.wav\"/></PLAYLIST></PLAYLISTS></NML>");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Shown box;
        QString log_end;
    };
    const Case cases[] = {
        {"no preview yet",
         [&] { main_entry()->setText(QString::fromStdString(main)); },
         {Dialogs::Kind::information, "No targets", "Click Preview first to load the playlist and detect targets."},
         "\nno targets — click Preview first\nNo targets: Click Preview first to load the playlist and detect "
         "targets."},
        {"targets, none with stems",
         [&] { preview(main, dir.file("clean.nml")); },
         {Dialogs::Kind::information, "Nothing to do", "No entries require changes based on the current playlist."},
         "\nnothing to remove (need-removal list is empty)\n"
         "Nothing to do: No entries require changes based on the current playlist."},
        {"every track with stems unticked",
         [&] {
             preview(main, playlist);
             for (int r = 0; r < model("tree_right")->rowCount(); ++r) {
                 model("tree_right")->setData(model("tree_right")->index(r, 0), Qt::Unchecked, Qt::CheckStateRole);
             }
         },
         {Dialogs::Kind::information, "Nothing to do", QString::fromStdString(messages::kAllKept.english())},
         "\nnothing to remove: every track with stem markers is unticked (kept)\nNothing to do: " +
             QString::fromStdString(messages::kAllKept.english())},
        // The main path is looked at first.
        {"no collection named", [&] { main_entry()->setText(" "); },
         box(Dialogs::Kind::warning, "Missing file", "Please select a valid MAIN collection.nml",
             "none (the field is empty)"),
         "Please select a valid MAIN collection.nml file: none (the field is empty)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        shown.clear();
        click(button("remove_and_save"));
        EXPECT_EQ(shown, std::vector<Shown>{c.box});
        EXPECT_TRUE(log_text().endsWith(c.log_end)) << log_text().toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));
    }
}

TEST_F(Window, BrowseRemembersTheFolderAndScansThePlaylistFile) {
    const std::string home = dir.file("home");
    // Without settings and Traktor folders the dialog starts at home; a cancel changes nothing.
    click(button("select_main"));
    EXPECT_EQ(files.start_dirs, std::vector<QString>{QString::fromStdString(home)});
    EXPECT_EQ(files.titles.back(), "Select collection.nml");
    EXPECT_EQ(files.filters.back(), "NML files (*.nml);;All files (*.*)");
    EXPECT_TRUE(main_entry()->text().isEmpty());
    EXPECT_FALSE(AppSeams::dialog_open(*app));
    EXPECT_FALSE(std::filesystem::exists(config_file()));

    // The newest Traktor folder is the default start.
    std::filesystem::create_directories(home + "/Documents/Native Instruments/Traktor 3.10");
    std::filesystem::create_directories(home + "/Documents/Native Instruments/traktor backup");
    testing::write_file(home + "/Documents/Native Instruments/Traktor.txt", "");
    click(button("select_main"));
#ifndef _WIN32  // Windows' Documents folder is a known folder of the system, not one in the home
    EXPECT_EQ(files.start_dirs.back().toStdString(), home + "/Documents/Native Instruments/Traktor 3.10");
#endif

    // A chosen playlist file sets the entry, saves its folder and fills the playlist choice.
    files.answers = {QString::fromStdString(playlist)};
    click(button("select_subset"));
    EXPECT_EQ(files.titles.back(), "Select playlist NML");
    EXPECT_EQ(subset_entry()->text().toStdString(), playlist);
    std::string folder_in_json;  // a backslash of a Windows path is escaped in JSON
    for (char c : dir.path().string()) folder_in_json += c == '\\' ? std::string("\\\\") : std::string(1, c);
    EXPECT_EQ(testing::read_file(config_file()), "{\"last_folder\": \"" + folder_in_json + "\"}");
    EXPECT_EQ(combo()->count(), 2);  // the playlist, and every playlist
    EXPECT_EQ(combo()->currentText(), "stems to remove  (4 tracks)");
    EXPECT_EQ(chosen(), "stems to remove");
    EXPECT_TRUE(log_text().endsWith("\nplaylists found: stems to remove"));

    // The next dialog, of either kind, starts in that folder.
    click(button("select_main"));
    EXPECT_EQ(files.start_dirs.back().toStdString(), dir.path().string());
}

TEST_F(Window, SecondBrowseWhileADialogIsOpenDoesNothing) {
    int opened = 0;
    files.while_open = [&] {
        ++opened;
        app->browse_subset();
        app->browse_main();
    };
    click(button("select_main"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(AppSeams::dialog_open(*app));
}

TEST_F(Window, FocusRestorationLeavesAnOrdinaryWindowInFront) {
    // While the dialog is open the window is not yet raised; when it closes the window stays on
    // top for a moment, then becomes an ordinary window again, still shown.
    bool on_top_while_open = true;
    files.while_open = [&] { on_top_while_open = app->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    app->browse_main();
    EXPECT_FALSE(on_top_while_open);
    EXPECT_TRUE(app->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(app->isVisible());
    EXPECT_SOON(!app->windowFlags().testFlag(Qt::WindowStaysOnTopHint), 5000);
    EXPECT_TRUE(app->isVisible());
    // After a cancelled dialog of the other kind too.
    files.while_open = {};
    click(button("select_subset"));
    EXPECT_SOON(!app->windowFlags().testFlag(Qt::WindowStaysOnTopHint), 5000);
    EXPECT_TRUE(app->isVisible());
    EXPECT_FALSE(AppSeams::dialog_open(*app));
}

TEST_F(Window, ScanningAgainSelectsTheFirstNameAgain) {
    testing::write_file(dir.file("two.nml"),
                        "<NML><PLAYLISTS><NODE TYPE=\"PLAYLIST\" NAME=\"stems\"><PLAYLIST/></NODE>"
                        "<NODE TYPE=\"PLAYLIST\" NAME=\"to remove\"><PLAYLIST/></NODE></PLAYLISTS></NML>");
    subset_entry()->setText(QString::fromStdString(dir.file("two.nml")));
    click(button("scan_playlists"));
    EXPECT_TRUE(log_text().endsWith("\nplaylists found: stems, to remove"));
    combo()->setCurrentIndex(1);
    EXPECT_EQ(chosen(), "to remove");
    click(button("scan_playlists"));
    EXPECT_EQ(chosen(), "stems");

    // A real Traktor folder export offers its playlists by the names of their nodes.
    const std::string real = testing::real_nml_dir();
    if (real.empty()) return;
    subset_entry()->setText(
        QString::fromStdString(real + "/mac-traktor3-folder-export-two-playlists-reformatted-22.nml"));
    click(button("scan_playlists"));
    ASSERT_EQ(combo()->count(), 3);
    EXPECT_EQ(combo()->itemText(1), "- 0 ▸ 0 - Rezidence 19 ▸ 2022 Rezidence 19.2  (22 tracks)");
    const PlaylistOption& option = AppSeams::workflow(*app).playlist_options()[1];
    EXPECT_EQ(option.label.english(), "- 0 ▸ 0 - Rezidence 19 ▸ 2022 Rezidence 19.2  (22 tracks)");
    EXPECT_EQ(option.name, "2022 Rezidence 19.2");
    EXPECT_EQ(option.folders, (std::vector<std::string>{"- 0", "0 - Rezidence 19"}));
    EXPECT_EQ(chosen(), "2022 Rezidence 19");
}

TEST_F(Window, ScanReportsMissingAndBrokenFiles) {
    subset_entry()->setText(QString::fromStdString(dir.path().string()));
    click(button("scan_playlists"));
    EXPECT_EQ(shown, std::vector<Shown>{box(Dialogs::Kind::warning, "Missing file",
                                            "Please choose a valid playlist NML first.",
                                            dir.path().string() + " (is a folder)")});
    subset_entry()->setText(QString::fromStdString(playlist));
    click(button("scan_playlists"));
    testing::write_file(dir.file("broken.nml"), "<NML>\n<PLAYLISTS>\n</NML>");
    shown.clear();
    files.answers = {QString::fromStdString(dir.file("broken.nml"))};
    click(button("select_subset"));
    EXPECT_EQ(shown, std::vector<Shown>{box(Dialogs::Kind::error, "Parse error",
                                            "Failed to read playlist file:\nmismatched tag: line 3, column 2",
                                            dir.file("broken.nml"))});
    EXPECT_EQ(chosen(), "stems to remove");
    testing::write_file(dir.file("unnamed.nml"), "<NML><PLAYLISTS><PLAYLIST/></PLAYLISTS></NML>");
    subset_entry()->setText(QString::fromStdString(dir.file("unnamed.nml")));
    click(button("scan_playlists"));
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_TRUE(log_text().endsWith("\nno <PLAYLIST> names found; using all tracks in subset"));
}

TEST_F(Window, CollectionChangedAfterThePreviewWritesNothing) {
    std::string earlier = dir.file("collection.fixed.nml");
    struct Case {
        const char* what;
        std::function<void()> change;
        Shown expected;
    };
    const Case cases[] = {
        {"deleted", [&] { std::filesystem::remove(main); },
         box(Dialogs::Kind::warning, "Missing file", "Please select a valid MAIN collection.nml",
             main + " (does not exist)")},
        {"replaced by a folder",
         [&] {
             std::filesystem::remove(main);
             std::filesystem::create_directory(main);
         },
         box(Dialogs::Kind::warning, "Missing file", "Please select a valid MAIN collection.nml",
             main + " (is a folder)")},
        // What the reader's errors mean, its own words kept as the detail.
        {"emptied", [&] { testing::write_file(main, ""); },
         box(Dialogs::Kind::error, "Error", "Failed to process MAIN NML:\nthe file is empty", main)},
        {"truncated", [&] { testing::write_file(main, testing::read_file(main).substr(0, 100)); },
         box(Dialogs::Kind::error, "Error",
             "Failed to process MAIN NML:\nit ends early at line 2: it may be incomplete (copied or saved only in "
             "part) "
             "(unclosed token: line 2, column 18)",
             main)},
        {"not XML", [&] { testing::write_file(main, "ID3\x03 an mp3 named collection.nml"); },
         box(Dialogs::Kind::error, "Error",
             "Failed to process MAIN NML:\nit is not an XML file, so not a Traktor file: is it the right file? "
             "(not well-formed (invalid token): line 1, column 3)",
             main)},
    };
    std::string original = testing::read_file(main);
    main_unchanged.reset();  // this test changes the collection on purpose
    for (const Case& c : cases) {
        std::error_code ec;
        std::filesystem::remove_all(main, ec);
        testing::write_file(main, original);
        testing::write_file(earlier, "earlier");
        preview(main, playlist);
        c.change();
        shown.clear();
        click(button("remove_and_save"));
        EXPECT_EQ(shown, std::vector<Shown>{c.expected})
            << c.what << ": " << (shown.empty() ? "" : shown[0].text.toStdString());
        EXPECT_EQ(testing::read_file(earlier), "earlier") << c.what;
    }
}

TEST_F(Window, DialogsOpenWhateverTheSettingsFileHolds) {
    const std::string config_dir = quarnelle::config_dir();  // ~/.config/quarnelle, on Windows in AppData
    std::filesystem::create_directories(config_dir);
    const std::string config = config_dir + "/config.json";
    std::mt19937 rng(3);
    std::string binary(4096, '\0');
    for (char& c : binary) c = static_cast<char>(rng());
    const std::function<void()> setups[] = {
        [&] { std::filesystem::create_directory(config); },
        [&] { testing::write_file(config, binary); },
        [&] { testing::write_file(config, "{\"last_folder\": \"" + std::string(3 << 20, 'x') + "\"}"); },
        [&] {
            std::filesystem::remove_all(config_dir);
            testing::write_file(config_dir, "a file, not a folder");
        },
    };
    for (const auto& setup : setups) {
        std::error_code ec;
        std::filesystem::remove_all(config, ec);
        std::filesystem::remove_all(config_dir, ec);
        std::filesystem::create_directories(config_dir);
        setup();
        size_t before = files.titles.size();
        files.answers = {QString::fromStdString(main)};
        click(button("select_main"));
        EXPECT_EQ(files.titles.size(), before + 1);
        EXPECT_EQ(files.start_dirs.back().toStdString(), dir.file("home"));
        EXPECT_EQ(main_entry()->text().toStdString(), main);
        EXPECT_FALSE(AppSeams::dialog_open(*app));
    }
}

TEST_F(Window, TracksNotInTheCollectionAreMarkedAndCounted) {
    // Two tracks the collection lacks, the first with its own entry in the export.
    testing::write_file(
        dir.file("mixed.nml"),
        "<NML><COLLECTION><ENTRY TITLE=\"Gone Song\" ARTIST=\"Gone Artist\"><LOCATION "
        "DIR=\"/:Users/:dj/:Music/:Gone/:\" FILE=\"a.mp3\" VOLUME=\"Macintosh HD\"/></ENTRY></COLLECTION>"
        "<PLAYLISTS><NODE TYPE=\"PLAYLIST\" NAME=\"mixed\"><PLAYLIST>"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:Users/:dj/:Music/:Gone/:a.mp3\"/></ENTRY>"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Harbour Lights/:Night Ferry.stem.mp4\"/></ENTRY>"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:Users/:dj/:Music/:Gone/:b.mp3\"/></ENTRY>"
        "</PLAYLIST></NODE></PLAYLISTS></NML>");
    preview(main, dir.file("mixed.nml"));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(
        log_text().endsWith("\npreview ✓  in playlist: 3 • need removal: 1\n"
                            "not in collection: 2 of 3 (check that the playlist was exported from this "
                            "collection)"));
    PreviewModel* left = model("tree_left");
    ASSERT_EQ(left->column(2), PreviewModel::Column::found);
    EXPECT_FALSE(table("tree_left")->isColumnHidden(2));
    struct Row {
        QString title;
        QString artist;
        QString mark;
        QColor mark_colour;
        bool mark_tooltip;
        bool operator==(const Row&) const = default;
    };
    auto row = [&](int r) {
        QModelIndex mark = left->index(r, 2);
        return Row{left->data(left->index(r, 0), Qt::DisplayRole).toString(),
                   left->data(left->index(r, 1), Qt::DisplayRole).toString(),
                   left->data(mark, Qt::DisplayRole).toString(), left->data(mark, Qt::ForegroundRole).value<QColor>(),
                   !left->data(mark, Qt::ToolTipRole).toString().isEmpty()};
    };
    // Title and artist of a missing track come from the export's own entry; the mark has a column.
    EXPECT_EQ(row(0), (Row{"Gone Song", "Gone Artist", "not in collection", palette::kTxtOnYellow, true}));
    EXPECT_EQ(row(1), (Row{"Night Ferry", "Harbour Lights", "", palette::kTxtOnYellow, false}));
    EXPECT_EQ(row(2), (Row{"", "", "not in collection", palette::kTxtOnYellow, true}));
    // Paths as the Mac writes them: the startup volume is "/".
    EXPECT_EQ(left->data(left->index(0, 4), Qt::DisplayRole).toString(), "/Users/dj/Music/Gone/a.mp3");

    // The examples: every track found, the mark's column hidden; the right table names the markers.
    preview(main, playlist);
    EXPECT_TRUE(log_text().endsWith("\npreview ✓  in playlist: 4 • need removal: 3"));
    EXPECT_TRUE(table("tree_left")->isColumnHidden(2));
    PreviewModel* right = model("tree_right");
    // The markers stand before the path, short; their tooltip has the full words. The left table
    // shows them too.
    ASSERT_EQ(right->columnCount(), 5);
    EXPECT_EQ(right->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "markers");
    EXPECT_EQ(right->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "path");
    QStringList markers;
    for (int r = 0; r < right->rowCount(); ++r) markers << right->data(right->index(r, 3), Qt::DisplayRole).toString();
    EXPECT_EQ(markers, (QStringList{"STEMS", "FLAGS", "RATING"}));
    EXPECT_EQ(left->data(left->index(0, 3), Qt::DisplayRole).toString(), "STEMS");
    EXPECT_EQ(right->data(right->index(1, 3), Qt::ToolTipRole).toString(), "the stem flag in INFO's FLAGS");
    EXPECT_EQ(PreviewModel::markers_text({true, true, true}), "STEMS · FLAGS · RATING");
    EXPECT_EQ(right->data(right->index(0, 4), Qt::ToolTipRole).toString(),
              right->data(right->index(0, 4), Qt::DisplayRole).toString());
    EXPECT_EQ(left->columnCount(), 5);
}

// The tables as a DJ works with them: sorted by a heading, searched, copied out, and a track
// kept by unticking it.
TEST_F(Window, SortSearchCopyAndKeepATrack) {
    preview(main, playlist);
    PreviewTable* left = qobject_cast<PreviewTable*>(table("tree_left"));
    PreviewTable* right = qobject_cast<PreviewTable*>(table("tree_right"));
    ASSERT_TRUE(left && right);
    auto titles = [](QTreeView* view) {
        QStringList in_view;
        const int title = view->objectName() == "tree_right" ? 1 : 0;
        for (int r = 0; r < view->model()->rowCount(); ++r) in_view << view->model()->index(r, title).data().toString();
        return in_view;
    };
    EXPECT_EQ(titles(left), (QStringList{"Night Ferry", "Copper Sky", "Tidal (Extended Mix)", "Paper Lanterns"}));
    // A click on the title heading sorts, a second click turns the order round.
    QHeaderView* heading = left->header();
    const QPoint on_title(heading->sectionViewportPosition(0) + 20, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, on_title);
    EXPECT_EQ(titles(left), (QStringList{"Copper Sky", "Night Ferry", "Paper Lanterns", "Tidal (Extended Mix)"}));
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, on_title);
    EXPECT_EQ(titles(left), (QStringList{"Tidal (Extended Mix)", "Paper Lanterns", "Night Ferry", "Copper Sky"}));
    // The stripes follow the rows as shown.
    EXPECT_EQ(left->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), palette::kYellow);
    EXPECT_EQ(left->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), palette::kYellowAlt);

    // The search filters both tables by title, artist or path, as one types.
    auto* search = find<QLineEdit>("search");
    QTest::keyClicks(search, "lena");
    EXPECT_EQ(titles(left), QStringList{"Copper Sky"});
    EXPECT_EQ(titles(right), QStringList{"Copper Sky"});
    EXPECT_EQ(find<QLabel>("shown_count")->text(), "showing 1 of 4 • 1 of 3");
    search->clear();
    QTest::keyClicks(search, "m4a");
    EXPECT_EQ(titles(right), QStringList{"Tidal (Extended Mix)"});
    search->clear();
    EXPECT_EQ(titles(right).size(), 3);

    // Ctrl+C copies the chosen rows as tab-separated text, headings first.
    right->setFocus();
    right->selectAll();
    QTest::keySequence(right, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "title\tartist\tmarkers\tpath\n"
              "Night Ferry\tHarbour Lights\tSTEMS\t/Users/dj/Music/Harbour Lights/Night Ferry.stem.mp4\n"
              "Copper Sky\tLena Voss\tFLAGS\t/Users/dj/Music/Lena Voss/Copper Sky.mp3\n"
              "Tidal (Extended Mix)\tOru & Sable\tRATING\t/Users/dj/Music/Oru & Sable/Tidal (Extended Mix).m4a\n");

    // Unticking Copper Sky keeps its stem flag; the save and its box count it.
    const QModelIndex check = right->model()->index(1, 0);
    ASSERT_EQ(check.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QStyleOptionViewItem option;
    option.initFrom(right);
    option.rect = right->visualRect(check);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = right->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, right);
    QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(check.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_EQ(AppSeams::workflow(*app).kept_count(), 1u);
    EXPECT_EQ(find<QLabel>("shown_count")->text(), "kept by choice: 1");
    shown.clear();
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.endsWith("\nkept by choice: 1")) << shown[0].text.toStdString();
    const std::string out = testing::read_file(dir.file("collection.fixed.nml"));
    EXPECT_NE(out.find("FLAGS=\"76\""), std::string::npos);
    EXPECT_EQ(out.find("RATING=\"STEM\""), std::string::npos);
}

TEST_F(Window, ASaveThatWouldChangeNothingWritesNothing) {
    preview(main, playlist);
    click(button("remove_and_save"));
    // The main field now names the cleaned copy: nothing the preview named carries markers there.
    const std::string cleaned = dir.file("collection.fixed.nml");
    main_entry()->setText(QString::fromStdString(cleaned));
    shown.clear();
    questions.answers = {1};  // save the previewed tracks
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Dialogs::Kind::warning);
    EXPECT_EQ(shown[0].title, "Nothing removed");
    EXPECT_TRUE(shown[0].text.startsWith("No entry that the last preview named still carries stem markers in\n" +
                                         QString::fromStdString(cleaned)));
    EXPECT_TRUE(log_text().contains(
        QString::fromStdString("\nnote: the last preview was made for " + main + " with " + playlist +
                               "\nnothing written: no entry named by the last preview carries stem markers in " +
                               cleaned + " — preview again\nNothing removed: No entry that")));
    // The question named what the preview was made of and what the fields say now.
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains("collection: " + QString::fromStdString(cleaned)));
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.fixed.nml")));
}

TEST_F(Window, KeepFormatIsRememberedAndShapesTheSave) {
    auto* keep = find<QCheckBox>("keep_format");
    EXPECT_FALSE(keep->isChecked());
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    ASSERT_TRUE(keep->isChecked());
    EXPECT_EQ(load_config().flag("keep_format"), true);
    // Choosing a file keeps the option beside the remembered folder.
    files.answers = {QString::fromStdString(main)};
    app->browse_main();
    EXPECT_EQ(load_config().flag("keep_format"), true);
    EXPECT_EQ(load_config().text("last_folder"), dir.path().string());

    preview(main, playlist);
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Done");
    // The collection's own bytes, but the markers: every line of the output is one of the original's.
    const std::string original = testing::read_file(main);
    const std::string fixed = testing::read_file(fixed_output_path(main));
    EXPECT_TRUE(fixed.starts_with(original.substr(0, original.find('\n'))));
    EXPECT_LT(fixed.size(), original.size());

    // A new window shows the option as it was left.
    App again(std::make_unique<RecordingDialogs>(&shown, &files));
    EXPECT_TRUE(again.findChild<QCheckBox*>("keep_format")->isChecked());
}

TEST_F(Window, KeyboardReachesEveryCommand) {
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    main_entry()->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"main_entry", "collection_playlists", "select_main", "subset_entry", "select_subset",
                                  "playlist_combo", "scan_playlists", "preview", "keep_format", "remove_and_save",
                                  "backups", "search", "tree_left", "tree_right", "status"}));
    // Tab leaves the log pane without typing into it; nothing types into it.
    EXPECT_TRUE(status()->isReadOnly());
    const QString log_before = log_text();
    QTest::keyClick(status(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), status());
    EXPECT_EQ(log_text(), log_before);

    // A focused button shows a ring, and Space or Return presses it.
    ui::PillButton* preview_button = button("preview");
    const QImage unfocused = preview_button->grab().toImage();
    preview_button->setFocus();
    EXPECT_NE(preview_button->grab().toImage(), unfocused);
    main_entry()->setText(QString::fromStdString(main));
    subset_entry()->setText(QString::fromStdString(playlist));
    QTest::keyClick(preview_button, Qt::Key_Space);
    ASSERT_SOON(ui::pending_commands(*preview_button) == 0, 5000);
    settle();
    EXPECT_EQ(model("tree_left")->rowCount(), 4);
    // The button was disabled while the preview ran; the focus comes back to it.
    EXPECT_EQ(QApplication::focusWidget(), preview_button);
    ui::PillButton* fix_button = button("remove_and_save");
    fix_button->setFocus();
    QTest::keyClick(fix_button, Qt::Key_Return);
    ASSERT_SOON(ui::pending_commands(*fix_button) == 0, 5000);
    settle();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Done");

    // Return in the playlist field scans it.
    QTest::keyClick(subset_entry(), Qt::Key_Return);
    ASSERT_SOON(combo()->count() == 2, 5000);
    EXPECT_EQ(chosen(), "stems to remove");
}

TEST_F(Window, ShortcutsRunTheCommands) {
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    // Each shortcut in turn, the fields set up first where the command needs them, and what it did.
    struct Step {
        QKeySequence keys;
        const char* button;  // the button whose command runs
        std::function<void()> arrange;
        std::function<void()> check;
    };
    const Step steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), "select_main", nullptr,
         [&] { EXPECT_EQ(files.titles, std::vector<QString>{"Select collection.nml"}); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), "select_subset", nullptr,
         [&] { EXPECT_EQ(files.titles.back(), "Select playlist NML"); }},
        {QKeySequence(Qt::CTRL | Qt::Key_R), "scan_playlists",
         [&] { subset_entry()->setText(QString::fromStdString(playlist)); },
         [&] { EXPECT_TRUE(log_text().endsWith("\nplaylists found: stems to remove")); }},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "preview", [&] { main_entry()->setText(QString::fromStdString(main)); },
         [&] { EXPECT_TRUE(log_text().endsWith("\npreview ✓  in playlist: 4 • need removal: 3")); }},
        {QKeySequence(Qt::Key_F5), "preview", [&] { status()->clear(); },
         [&] { EXPECT_EQ(log_text(), "preview ✓  in playlist: 4 • need removal: 3"); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "remove_and_save", nullptr,
         [&] {
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0].title, "Done");
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_L), "collection_playlists", [&] { subset_entry()->clear(); },
         [&] { EXPECT_EQ(subset_entry()->text().toStdString(), main); }},
        {QKeySequence(Qt::CTRL | Qt::Key_B), "backups", nullptr,
         [&] { EXPECT_NE(app->findChild<BackupsWindow*>(), nullptr); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys.toString().toStdString());
        if (step.arrange) step.arrange();
        QTest::keySequence(app.get(), step.keys);
        ASSERT_SOON(ui::pending_commands(*button(step.button)) == 0, 5000);
        settle();
        step.check();
        app->activateWindow();
    }
    // (Ctrl+F to the search: the keyboard flow on Xvfb.)
    // The tooltips name them.
    EXPECT_TRUE(button("preview")->toolTip().endsWith("(Ctrl+P, F5)")) << button("preview")->toolTip().toStdString();
    EXPECT_TRUE(button("select_subset")->toolTip().endsWith("(Ctrl+Shift+O)"));
    EXPECT_TRUE(button("remove_and_save")->toolTip().endsWith("(Ctrl+S)"));
    EXPECT_TRUE(button("backups")->toolTip().endsWith("(Ctrl+B)"));
}

// Drops `urls` on `target` as a file manager would.
void drop_on(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QUrl file_url(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

TEST_F(Window, DroppedFilesGoWhereTheyBelong) {
    drop_on(main_entry(), {file_url(main)});
    settle();
    EXPECT_EQ(main_entry()->text().toStdString(), main);
    // A playlist file dropped on its field is scanned.
    drop_on(subset_entry(), {file_url(playlist)});
    settle();
    EXPECT_EQ(subset_entry()->text().toStdString(), playlist);
    EXPECT_EQ(chosen(), "stems to remove");
    EXPECT_TRUE(shown.empty());

    // Dropped elsewhere, a file goes where its content belongs, whatever its name.
    main_entry()->clear();
    subset_entry()->clear();
    std::filesystem::copy_file(main, dir.file("my library.nml"));
    std::filesystem::copy_file(playlist, dir.file("export.nml"));
    drop_on(app.get(), {file_url(dir.file("export.nml"))});
    settle();
    EXPECT_EQ(subset_entry()->text().toStdString(), dir.file("export.nml"));
    EXPECT_TRUE(main_entry()->text().isEmpty());
    drop_on(app.get(), {file_url(dir.file("my library.nml"))});
    settle();
    EXPECT_EQ(main_entry()->text().toStdString(), dir.file("my library.nml"));
    EXPECT_TRUE(shown.empty());

    // An export dropped on the collection field goes to the playlist field, and the log says so.
    subset_entry()->clear();
    drop_on(main_entry(), {file_url(dir.file("export.nml"))});
    settle();
    EXPECT_EQ(main_entry()->text().toStdString(), dir.file("my library.nml"));
    EXPECT_EQ(subset_entry()->text().toStdString(), dir.file("export.nml"));
    EXPECT_TRUE(log_text().contains(QString::fromStdString("\n" + dir.file("export.nml") +
                                                           " is a playlist export: it went into the playlist field")));

    // The collection and the export dropped together: each into its field.
    main_entry()->clear();
    subset_entry()->clear();
    drop_on(app.get(), {file_url(playlist), file_url(main)});
    settle();
    EXPECT_EQ(main_entry()->text().toStdString(), main);
    EXPECT_EQ(subset_entry()->text().toStdString(), playlist);
    EXPECT_TRUE(shown.empty());

    // A folder, several files on a field, two exports at once are refused with a message, and
    // nothing changes.
    drop_on(app.get(), {file_url(dir.path().string())});
    drop_on(main_entry(), {file_url(main), file_url(playlist)});
    drop_on(app.get(), {file_url(playlist), file_url(dir.file("export.nml"))});
    settle();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (Shown{Dialogs::Kind::warning, "Drop one file",
                               "Drop an NML file, not a folder: " + QString::fromStdString(dir.path().string())}));
    EXPECT_EQ(shown[1],
              (Shown{Dialogs::Kind::warning, "Drop one file",
                     "Drop one NML file, or the collection and a playlist export together: 2 were dropped."}));
    EXPECT_EQ(shown[2], (Shown{Dialogs::Kind::warning, "Drop one file",
                               "Both dropped files are playlist exports: drop the collection and one export."}));
    EXPECT_EQ(main_entry()->text().toStdString(), main);
}

TEST_F(Window, PlaylistListShowsFoldersSharedNamesAndEveryPlaylist) {
    testing::write_file(
        dir.file("folders.nml"),
        "<NML><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES>"
        "<NODE TYPE=\"FOLDER\" NAME=\"Events\"><SUBNODES><NODE TYPE=\"FOLDER\" NAME=\"2024\"><SUBNODES>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"Special\"><PLAYLIST><ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"m/:1.mp3\"/>"
        "</ENTRY></PLAYLIST></NODE></SUBNODES></NODE></SUBNODES></NODE>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"Special\"><PLAYLIST><ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"m/:2.mp3\"/>"
        "</ENTRY></PLAYLIST></NODE>"
        "<NODE TYPE=\"FOLDER\" NAME=\"Gigs\"><SUBNODES><NODE TYPE=\"PLAYLIST\" NAME=\"Warm up\"><PLAYLIST><ENTRY>"
        "<PRIMARYKEY TYPE=\"TRACK\" KEY=\"m/:3.mp3\"/></ENTRY></PLAYLIST></NODE></SUBNODES></NODE>"
        "</SUBNODES></NODE></PLAYLISTS></NML>");
    subset_entry()->setText(QString::fromStdString(dir.file("folders.nml")));
    click(button("scan_playlists"));
    QStringList texts;
    for (int i = 0; i < combo()->count(); ++i) texts << combo()->itemText(i);
    // Each playlist by its folders; a shared name also takes all of its playlists at once.
    EXPECT_EQ(texts, (QStringList{"Special — 2 playlists, both are used", "Events ▸ 2024 ▸ Special  (1 track)",
                                  "Special  (1 track)", "Gigs ▸ Warm up  (1 track)", "all playlists of the file"}));
    EXPECT_EQ(chosen(), "Special");
    EXPECT_TRUE(log_text().endsWith("\nplaylists found: Special, Warm up"));

    // The shared name takes both, each entry of its own one, the last entry every playlist.
    main_entry()->setText(QString::fromStdString(main));
    const std::vector<std::vector<std::string>> expected = {
        {"/m/1.mp3", "/m/2.mp3"}, {"/m/1.mp3"}, {"/m/2.mp3"}, {"/m/3.mp3"}, {"/m/1.mp3", "/m/2.mp3", "/m/3.mp3"}};
    for (int i = 0; i < combo()->count(); ++i) {
        combo()->setCurrentIndex(i);
        click(button("preview"));
        EXPECT_EQ(AppSeams::preview_state(*app).targets_list, expected[static_cast<size_t>(i)]) << i;
    }
    // Scanning again selects the first name again.
    click(button("scan_playlists"));
    EXPECT_EQ(combo()->currentIndex(), 0);
}

TEST_F(Window, TheOpenListHighlightsItsRowAndFocusShows) {
    subset_entry()->setText(QString::fromStdString(playlist));
    click(button("scan_playlists"));
    combo()->showPopup();
    QAbstractItemView* list = combo()->view();
    ASSERT_SOON(list->isVisible(), 5000);
    const QRect row = list->visualRect(list->model()->index(0, 0));
    const QImage open = list->viewport()->grab().toImage();
    EXPECT_EQ(open.pixelColor(row.left() + 2, row.center().y()), palette::kOrange);
    combo()->hidePopup();

    // The list and the log show a mark while they hold the focus, as the fields do.
    for (QWidget* w : std::initializer_list<QWidget*>{combo(), status()}) {
        main_entry()->setFocus();
        ASSERT_SOON(main_entry()->hasFocus(), 5000);
        const QColor unfocused = w->grab().toImage().pixelColor(0, w->height() / 2);
        w->setFocus();
        ASSERT_SOON(w->hasFocus(), 5000);
        EXPECT_NE(unfocused, palette::kOrange) << w->objectName().toStdString();
        EXPECT_EQ(w->grab().toImage().pixelColor(0, w->height() / 2), palette::kOrange)
            << w->objectName().toStdString();
    }
}

TEST_F(Window, AStaleSaveAsksAndEachAnswerDoesWhatItSays) {
    testing::write_file(
        dir.file("other.nml"),
        "<NML><PLAYLISTS><PLAYLIST NAME=\"other\"><PRIMARYKEY TYPE=\"TRACK\" "
        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Lena Voss/:Copper Sky.mp3\"/></PLAYLIST></PLAYLISTS></NML>");
    preview(main, playlist);
    EXPECT_FALSE(find<QLabel>("stale")->isVisible());
    subset_entry()->setText(QString::fromStdString(dir.file("other.nml")));
    // The tables say that they belong to an earlier choice.
    QLabel* stale = find<QLabel>("stale");
    EXPECT_TRUE(stale->isVisible());
    EXPECT_TRUE(stale->text().startsWith("preview ✓  in playlist: 4 • need removal: 3")) << stale->text().toStdString();
    EXPECT_TRUE(stale->text().endsWith("changed since: playlist file")) << stale->text().toStdString();
    const std::string fixed = dir.file("collection.fixed.nml");

    // Cancel: nothing happens.
    questions.answers = {2};
    click(button("remove_and_save"));
    EXPECT_FALSE(std::filesystem::exists(fixed));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.offered[0], (QStringList{"Preview again", "Save the previewed tracks", "Cancel"}));
    EXPECT_TRUE(questions.asked[0].text.contains("playlist file: " + QString::fromStdString(playlist)));
    EXPECT_TRUE(questions.asked[0].text.contains("playlist file: " + QString::fromStdString(dir.file("other.nml"))));
    // Closed without an answer: nothing either.
    click(button("remove_and_save"));
    EXPECT_FALSE(std::filesystem::exists(fixed));

    // Save the previewed tracks: the earlier preview's three.
    questions.answers = {1};
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("need removal: 3\n"));
    EXPECT_TRUE(std::filesystem::exists(fixed));
    std::filesystem::remove(fixed);

    // Preview again: the preview runs for what the fields say, and nothing is saved.
    questions.answers = {0};
    click(button("remove_and_save"));
    settle();
    EXPECT_FALSE(std::filesystem::exists(fixed));
    EXPECT_EQ(AppSeams::preview_state(*app).inputs.playlist_path, dir.file("other.nml"));
    EXPECT_EQ(model("tree_left")->rowCount(), 1);
    EXPECT_FALSE(stale->isVisible());
}

// Only the choice in the list changed, the files the same: the save asks all the same.
TEST_F(Window, AStaleSaveAsksWhenOnlyThePlaylistChoiceChanged) {
    testing::write_file(dir.file("two.nml"),
                        "<NML><PLAYLISTS><PLAYLIST NAME=\"a\"><PRIMARYKEY TYPE=\"TRACK\" "
                        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Lena Voss/:Copper Sky.mp3\"/></PLAYLIST>"
                        "<PLAYLIST NAME=\"b\"><PRIMARYKEY TYPE=\"TRACK\" "
                        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Harbour Lights/:Night Ferry.stem.mp4\"/></PLAYLIST>"
                        "</PLAYLISTS></NML>");
    main_entry()->setText(QString::fromStdString(main));
    subset_entry()->setText(QString::fromStdString(dir.file("two.nml")));
    click(button("scan_playlists"));
    ASSERT_EQ(chosen(), "a");
    click(button("preview"));
    EXPECT_FALSE(find<QLabel>("stale")->isVisible());
    combo()->setCurrentIndex(1);  // "b"
    EXPECT_TRUE(find<QLabel>("stale")->isVisible());
    EXPECT_TRUE(find<QLabel>("stale")->text().endsWith("changed since: playlist"))
        << find<QLabel>("stale")->text().toStdString();
    questions.answers = {2};
    click(button("remove_and_save"));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "The fields changed since the preview");
    EXPECT_TRUE(questions.asked[0].text.contains("playlist: a\n")) << questions.asked[0].text.toStdString();
    EXPECT_TRUE(questions.asked[0].text.contains("playlist: b\n")) << questions.asked[0].text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));
}

TEST_F(Window, WorkRunsBesideAWindowThatStaysAliveAndCancelLeavesNothing) {
    preview(main, playlist);
    // The reading waits at each step it reports until it is cancelled.
    std::atomic<int> steps{0};
    AppSeams::set_work_hook(*app, [&](const std::atomic<bool>& cancel) {
        ++steps;
        while (!cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    const QImage idle = find<QWidget>("actions")->grab().toImage();
    click_only(button("remove_and_save"));
    ASSERT_SOON(steps > 0, 5000);
    // The window repaints and shows the work in place of the logo; what would start other work is
    // disabled.
    EXPECT_TRUE(app->busy());
    EXPECT_TRUE(find<QProgressBar>("progress")->isVisible());
    EXPECT_TRUE(find<QProgressBar>("progress")->format().startsWith("writing"))
        << find<QProgressBar>("progress")->format().toStdString();
    EXPECT_NE(find<QWidget>("actions")->grab().toImage(), idle);
    for (const char* name : {"preview", "remove_and_save", "scan_playlists", "select_main", "select_subset"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(find<QCheckBox>("keep_format")->isEnabled());
    EXPECT_FALSE(app->acceptDrops());
    // A second command does nothing while the first runs: no second preview starts.
    const Inputs previewed = AppSeams::preview_state(*app).inputs;
    const QString log_before = log_text();
    app->on_preview();
    EXPECT_EQ(log_text(), log_before);
    // Escape cancels before anything replaces a file.
    app->activateWindow();
    QTest::keyClick(app.get(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(log_text().endsWith("\nsave cancelled: nothing was written"));
    EXPECT_EQ(log_text().count("preview ✓"), log_before.count("preview ✓"));
    EXPECT_EQ(AppSeams::preview_state(*app).inputs, previewed);
    EXPECT_TRUE(shown.empty());
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"collection.nml", "home", "stems to remove.nml"}));
    for (const char* name : {"preview", "remove_and_save"}) EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QProgressBar>("progress")->isVisible());

    // Closing the window during a save cancels it cleanly too: the held work lets go once it sees
    // the cancel that the close sets.
    steps = 0;
    click_only(button("remove_and_save"));
    ASSERT_SOON(steps > 0, 5000);
    app->close();
    EXPECT_FALSE(app->busy());
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));
    AppSeams::set_work_hook(*app, {});
}

TEST_F(Window, WarningsForWhatLooksWrong) {
    // A playlist whose tracks are all missing: an export of another collection.
    testing::write_file(dir.file("elsewhere.nml"),
                        "<NML><PLAYLISTS><NODE TYPE=\"PLAYLIST\" NAME=\"x\"><PLAYLIST>"
                        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"C:/:Music/:a.mp3\"/></ENTRY>"
                        "</PLAYLIST></NODE></PLAYLISTS></NML>");
    preview(main, dir.file("elsewhere.nml"));
    EXPECT_TRUE(
        log_text().endsWith("warning: none of the 1 tracks of the playlist is in the collection: probably the "
                            "playlist was exported from another collection, or the collection's folder paths "
                            "differ (a macOS export against a Windows collection)"));
    // Written in the log's warning colour.
    QTextBlock last = status()->document()->lastBlock();
    EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), palette::kWarningOnYellow);

    // A file that is no Traktor file, and a playlist the file does not have.
    testing::write_file(dir.file("other.xml"), "<library><COLLECTION/></library>");
    preview(dir.file("other.xml"), playlist);
    EXPECT_TRUE(log_text().contains("warning: the collection " + QString::fromStdString(dir.file("other.xml")) +
                                    " does not look like a Traktor file: its root element is <library>, not <NML>"));
    main_entry()->setText(QString::fromStdString(main));
    subset_entry()->setText(QString::fromStdString(playlist));
    click(button("scan_playlists"));
    app->on_preview();
    settle();
    EXPECT_FALSE(log_text().contains("no playlist"));
}

TEST_F(Window, MarkersAreInViewAtTheDefaultSize) {
    ASSERT_EQ(app->size(), QSize(1500, 1000));
    preview(main, playlist);
    QTreeView* right = table("tree_right");
    const int markers_end = right->header()->sectionViewportPosition(3) + right->columnWidth(3);
    EXPECT_LE(markers_end, right->viewport()->width());
    EXPECT_FALSE(right->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(table("tree_left")->horizontalScrollBar()->isVisible());
    // The splitter between the tables and the log shows its handle.
    EXPECT_GE(find<QSplitter>("log_split")->handleWidth(), 8);
    // Twenty rows in each table (the window keeps its 1000 pixels under a desktop's title bar).
    for (const char* name : {"tree_left", "tree_right"}) {
        EXPECT_GE(table(name)->viewport()->height() + unscaled_logo_height(*app), 20 * ui::kTableRowHeight) << name;
    }
}

TEST_F(Window, HeadingsInNarrowColumnsAreCutWithAnEllipsisNeverClipped) {
    app->resize(760, 560);
    preview(main, playlist);
    for (const char* name : {"tree_left", "tree_right"}) {
        QTreeView* tree = table(name);
        QFont bold = tree->header()->font();
        bold.setBold(true);
        const QFontMetrics heading(bold);
        bool cut = false;
        for (int c = 0; c < tree->model()->columnCount(); ++c) {
            if (tree->isColumnHidden(c)) continue;
            const QString heading_text = tree->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const QString whole = tree->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
            // The section's padding, 4 px a side, is no room for letters.
            EXPECT_LE(heading.horizontalAdvance(heading_text) + 8, tree->header()->sectionSize(c))
                << name << " " << c << " " << heading_text.toStdString();
            cut = cut || heading_text.endsWith("…");
            EXPECT_FALSE(whole.isEmpty());
        }
        if (std::string(name) == "tree_left") {
            EXPECT_TRUE(cut) << "the left table is wide enough: the test shows nothing";
        }
    }
}

TEST_F(Window, TheWindowFitsSmallScreensAndRemembersItsPlace) {
    if (!on_laptop_screen("Window.TheWindowFitsSmallScreensAndRemembersItsPlace")) return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    EXPECT_TRUE(screen.contains(app->geometry())) << app->geometry().x() << "," << app->geometry().width();
    // The whole screen: on a laptop the tables need every row of it, ten in each, with room left
    // for the title bar a desktop adds.
    EXPECT_EQ(app->size(), QSize(1366, 768));
    preview(main, playlist);
    for (const char* name : {"tree_left", "tree_right"}) {
        EXPECT_GE(table(name)->viewport()->height() + unscaled_logo_height(*app) - kTitleBar, 10 * ui::kTableRowHeight)
            << name;
    }
    // Every command is on the screen.
    for (const char* name :
         {"select_main", "select_subset", "scan_playlists", "preview", "remove_and_save", "swap_in", "undo_swap"}) {
        const QRect where(button(name)->mapTo(app.get(), QPoint(0, 0)), button(name)->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), app->size()).contains(where)) << name;
    }
    // Size, place and panes come back as they were left.
    app->setGeometry(50, 40, 1200, 700);
    QTest::qWait(50);
    auto* log_split = find<QSplitter>("log_split");
    auto* table_split = find<QSplitter>("table_split");
    log_split->setSizes({log_split->sizes()[0] - 60, log_split->sizes()[1] + 60});
    table_split->setSizes({table_split->sizes()[0] + 100, table_split->sizes()[1] - 100});
    const QList<int> log_sizes = log_split->sizes();
    const QList<int> table_sizes = table_split->sizes();
    app->close();
    App again(std::make_unique<RecordingDialogs>(&shown, &files));
    EXPECT_EQ(again.geometry(), QRect(50, 40, 1200, 700));
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    // The log keeps its height; the tables take what the window gives them.
    EXPECT_EQ(again.findChild<QSplitter*>("log_split")->sizes()[1], log_sizes[1]);
    EXPECT_EQ(again.findChild<QSplitter*>("table_split")->sizes(), table_sizes);
    again.close();
    // In the toolkit's own form; a form it cannot read is a window opened as at first.
    const std::string saved = load_config().get(setting::kWindowGeometry).value_or("");
    EXPECT_FALSE(saved.empty());
    Settings unreadable = load_config();
    unreadable.set(setting::kWindowGeometry, std::string("50,40,1200,700"));
    save_config(unreadable);
    App first_again(std::make_unique<RecordingDialogs>(&shown, &files));
    EXPECT_EQ(first_again.size(), QSize(1366, 768));
}

TEST_F(Window, SwapInAsksBacksUpAndUndoPutsBack) {
    const std::string original = testing::read_file(main);
    preview(main, playlist);
    click(button("remove_and_save"));
    const std::string fixed = testing::read_file(dir.file("collection.fixed.nml"));
    main_unchanged.reset();  // from here on the collection is meant to change

    // Traktor runs: the box says why, with the collection on its last line, before the swap's
    // question, and offers to try again; "Cancel" changes nothing and leaves the cause in view.
    AppSeams::set_running_programs(*app, [] { return std::vector<std::string>{"Traktor Pro 4"}; });
    shown.clear();
    questions.answers = {1};
    click(button("swap_in"));
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "Traktor is running");
    EXPECT_EQ(questions.offered[0], (QStringList{"Try again", "Cancel"}));
    EXPECT_EQ(questions.defaults[0], 0);
    EXPECT_TRUE(questions.asked[0].text.endsWith("would undo the swap.\nfile: " + QString::fromStdString(main)));
    // One line in the log: the box's text, which names Traktor itself, not the title once more.
    EXPECT_TRUE(log_text().endsWith("\n" + questions.asked[0].text.simplified())) << log_text().toStdString();
    EXPECT_TRUE(find<QLabel>("notice")->isVisible());
    EXPECT_TRUE(
        find<QLabel>("notice")->toolTip().startsWith("Traktor is running (Traktor Pro 4): quit Traktor first."));
    EXPECT_EQ(testing::read_file(main), original);
    EXPECT_TRUE(button("swap_in")->isEnabled());
    // "Try again" while it still runs asks again; once it is closed, the swap's question follows.
    int looks = 0;
    AppSeams::set_running_programs(*app, [&looks] {
        return ++looks <= 2 ? std::vector<std::string>{"Traktor Pro 4"} : std::vector<std::string>{};
    });
    questions = {};
    questions.answers = {0, 0};
    click(button("swap_in"));
    ASSERT_EQ(questions.asked.size(), 3u);
    EXPECT_EQ(questions.asked[1].title, "Traktor is running");
    EXPECT_EQ(questions.asked[2].title, "Swap in");
    EXPECT_FALSE(find<QLabel>("notice")->isVisible());  // the DJ acted
    EXPECT_EQ(testing::read_file(main), original);

    // Tab reaches the two new commands after "remove & save".
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    button("remove_and_save")->setFocus();
    QTest::keyClick(button("remove_and_save"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button("swap_in"));

    // A collection changed since the save is refused before the question, not after it.
    AppSeams::set_running_programs(*app, [] { return std::vector<std::string>{}; });
    testing::write_file(main, original + " ");
    questions = {};
    shown.clear();
    questions.answers = {0};
    click(button("swap_in"));
    EXPECT_TRUE(questions.asked.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Collection changed");
    testing::write_file(main, original);
    click(button("remove_and_save"));

    // "Cancel" changes nothing either.
    questions = {};
    questions.answers = {1};
    click(button("swap_in"));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "Swap in");
    for (const std::string& named : {main, dir.file("collection.fixed.nml"), backup_folder_of(main)}) {
        EXPECT_TRUE(questions.asked[0].text.contains(QString::fromStdString(named))) << named;
    }
    EXPECT_EQ(questions.offered[0], (QStringList{"Swap in", "Cancel"}));
    EXPECT_EQ(testing::read_file(main), original);

    // "Swap in": the backup, the fixed collection in place, the log says how to undo, and a box
    // says what happened, offering to show the backup.
    shown.clear();
    questions = {};
    questions.answers = {0, 0};
    click(button("swap_in"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(testing::read_file(main), fixed);
    const std::vector<std::string> backups = [&] {
        std::vector<std::string> found;
        for (const BackupFile& b : list_backups(main)) found.push_back(b.path);  // as the program names them
        return found;
    }();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(testing::read_file(backups[0]), original);
    EXPECT_TRUE(log_text().contains(
        QString::fromStdString("\nswapped in: " + main + " now holds the fixed collection (3 tracks cleaned)\n")));
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[1].title, "Swapped in");
    EXPECT_TRUE(questions.asked[1].text.contains(QString::fromStdString("\n  " + backups[0] + "\n")));
    EXPECT_EQ(questions.offered[1], (QStringList{"Show the backup folder", "OK"}));
    EXPECT_EQ(questions.defaults[1], 1);
    EXPECT_EQ(files.shown_folders,
              (std::vector<QString>{QFileInfo(QString::fromStdString(backups[0])).absolutePath()}));
    EXPECT_TRUE(log_text().contains("\nto undo: press \"undo swap\""));
    EXPECT_FALSE(button("swap_in")->isEnabled());
    EXPECT_TRUE(button("undo_swap")->isEnabled());

    // "undo swap": the collection as it was, the fixed one kept as a backup too.
    questions = {};
    questions.answers = {0};
    click(button("undo_swap"));
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0].title, "Undo swap");
    EXPECT_EQ(questions.asked[1].title, "Swap undone");
    EXPECT_EQ(testing::read_file(main), original);
    EXPECT_TRUE(log_text().contains(QString::fromStdString("\nput back: " + main + " holds the backup " + backups[0])));
    EXPECT_FALSE(button("undo_swap")->isEnabled());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("Backup/Collection")),
                            std::filesystem::directory_iterator()),
              2);
}

// At start the fields hold the files of the last preview, scanned; with nothing remembered, the
// newest Traktor's collection.
TEST_F(Window, TheFieldsStartWithTheLastFilesOrTheNewestTraktorsCollection) {
#ifndef _WIN32  // Windows' Documents folder is a known folder of the system, not one in HOME
    const std::string base = dir.file("home/Documents/Native Instruments");
    for (const char* version : {"Traktor 3.6.2", "Traktor 4.1.0"}) {
        std::filesystem::create_directories(base + "/" + version);
        std::filesystem::copy_file(main, base + "/" + version + "/collection.nml");
    }
    restart();
    EXPECT_EQ(main_entry()->text().toStdString(), base + "/Traktor 4.1.0/collection.nml");
    EXPECT_EQ(subset_entry()->text(), "");
    EXPECT_TRUE(log_text().endsWith(QString::fromStdString("\nfound the newest Traktor's collection: " + base +
                                                           "/Traktor 4.1.0/collection.nml (choose another with "
                                                           "\"select…\")")));
#endif
    preview(main, playlist);
    restart();
    EXPECT_EQ(main_entry()->text(), QDir::toNativeSeparators(QString::fromStdString(main)));
    EXPECT_EQ(subset_entry()->text(), QDir::toNativeSeparators(QString::fromStdString(playlist)));
    settle();
    EXPECT_EQ(chosen(), "stems to remove");
    EXPECT_TRUE(
        log_text().contains(QString::fromStdString("\nthe files of the last preview: " + main + " with " + playlist)));
}

// The positions in the log of the first and the last character its pane shows.
std::pair<int, int> shown_span(QPlainTextEdit* log) {
    const QRect area = log->viewport()->rect();
    return {log->cursorForPosition(area.topLeft() + QPoint(1, 1)).position(),
            log->cursorForPosition(area.bottomRight() - QPoint(1, 1)).position()};
}

// The log shows its last message whole where it fits, and from its first line where it does not:
// never a long path's tail alone.
TEST_F(Window, TheLogShowsItsLastMessageFromItsStart) {
    const QString long_path =
        "/Users/dj/Music/" + QString("Native Instruments/Traktor 3.11.1/").repeated(12) + "collection.nml";
    struct Case {
        const char* what;
        QString message;
        bool taller;  // than the pane
    };
    const Case cases[] = {
        {"a line that fits", "swapped in: a short one", false},
        {"a path taller than the pane", "backup of the collection as it was: " + long_path, true},
        {"a path that wraps once", "found the newest Traktor's collection: " + long_path.right(110), false},
    };
    QPlainTextEdit* log = status();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) app->log("an earlier line");
        const int start = log->document()->characterCount();  // after the line break
        app->log(c.message);
        const auto [first, last] = shown_span(log);
        const bool whole = last == log->document()->characterCount() - 1;
        EXPECT_LE(first, start);
        EXPECT_NE(whole, c.taller);
        if (!whole) {
            EXPECT_EQ(first, start);
        }
    }
}

// A refusal's cause and a preview's warning stay in view above the log until the DJ acts again;
// another program's library is named for what it is.
TEST_F(Window, TheCauseStaysInViewUntilTheNextCommand) {
    const std::string original = testing::read_file(main);
    main_unchanged.reset();
    struct Case {
        const char* what;
        std::string collection;
        QString notice_begins;  // "" for none
    };
    const Case cases[] = {
        {"a broken collection", original.substr(0, 400) + "<<" + original.substr(400),
         "Error: Failed to build preview: not well-formed (invalid token): line "},
        {"a rekordbox library",
         "<?xml version=\"1.0\"?><DJ_PLAYLISTS Version=\"1.0.0\"><COLLECTION Entries=\"0\"/></DJ_PLAYLISTS>",
         QString::fromStdString("warning: the collection " + main +
                                " is a rekordbox library (its root element is "
                                "<DJ_PLAYLISTS>)")},
        {"the collection", original, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::write_file(main, c.collection);
        preview(main, playlist);
        for (int i = 0; i < 8; ++i) app->log("a later line");  // the log scrolls on
        auto* notice = find<QLabel>("notice");
        EXPECT_EQ(notice->isVisible(), !c.notice_begins.isEmpty());
        EXPECT_TRUE(c.notice_begins.isEmpty() || notice->toolTip().startsWith(c.notice_begins))
            << notice->toolTip().toStdString();
        // Whole while it shows: the pane makes room for its lines.
        EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
    }
}

QAction* menu_entry(App& app, const char* menu, const QString& text) {
    auto* found = app.findChild<QMenu*>(menu);
    if (found == nullptr) return nullptr;
    emit found->aboutToShow();
    for (QAction* action : found->actions()) {
        if (action->text().section('\t', 0, 0) == text) return action;
        if (QMenu* sub = action->menu()) {
            emit sub->aboutToShow();
            for (QAction* inner : sub->actions()) {
                if (inner->text() == text) return inner;
            }
        }
    }
    return nullptr;
}

// The menu bar holds the window's commands with their keys, the recent collections, the file
// manager and the log; Help lists the keys and tells the version and every library's licence.
TEST_F(Window, TheMenuBarHoldsTheCommandsWithTheirKeys) {
    struct Entry {
        const char* menu;
        QString text;
        QKeySequence key;
    };
    const Entry entries[] = {
        {"menu_file", "Open collection…", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"menu_file", "Open playlist file…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {"menu_file", "Quit", QKeySequence(QKeySequence::Quit)},
        {"menu_edit", "Find", QKeySequence(QKeySequence::Find)},
        {"menu_actions", "preview", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"menu_actions", "remove & save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"menu_actions", "swap in…", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"menu_actions", "undo swap", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)},
        {"menu_actions", "backups…", QKeySequence(Qt::CTRL | Qt::Key_B)},
    };
    for (const Entry& e : entries) {
        QAction* action = menu_entry(*app, e.menu, e.text);
        ASSERT_NE(action, nullptr) << e.text.toStdString();
        EXPECT_EQ(action->shortcut(), e.key) << e.text.toStdString();
    }
    EXPECT_TRUE(menu_entry(*app, "menu_edit", "Copy")
                    ->text()
                    .endsWith("\t" + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));

    // Recent collections: the previewed one, which goes back into the field.
    EXPECT_FALSE(menu_entry(*app, "menu_file", "Show the fixed file in the file manager")->isEnabled());
    preview(main, playlist);
    click(button("remove_and_save"));
    main_entry()->clear();
    QAction* recent = menu_entry(*app, "menu_file", QString::fromStdString(main));
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    EXPECT_EQ(main_entry()->text(), QDir::toNativeSeparators(QString::fromStdString(main)));
    QAction* show_fixed = menu_entry(*app, "menu_file", "Show the fixed file in the file manager");
    ASSERT_TRUE(show_fixed->isEnabled());
    show_fixed->trigger();
    EXPECT_EQ(files.shown_folders,
              std::vector<QString>{QFileInfo(QString::fromStdString(dir.file("collection.fixed.nml"))).absolutePath()});

    // The log, saved where the DJ says.
    files.answers = {QString::fromStdString(dir.file("log.txt"))};
    menu_entry(*app, "menu_edit", "Save the log…")->trigger();
    EXPECT_EQ(testing::read_file(dir.file("log.txt")), log_text().section("\nlog saved: ", 0, 0).toStdString() + "\n");

    shown.clear();
    menu_entry(*app, "menu_help", "About quarnelle")->trigger();
    menu_entry(*app, "menu_help", "Keyboard shortcuts")->trigger();
    ASSERT_EQ(shown.size(), 2u);
    for (const char* named : {"quarnelle 1.0", "Qt ", "LGPL", "expat", "ICU", "zimg", "xxHash", "CLI11",
                              "nlohmann/json", "Didact Gothic", "Open Font License"}) {
        EXPECT_TRUE(shown[0].text.contains(named)) << named;
    }
    for (const QString& line : {QString("\nCtrl+P, F5 — preview\n"), QString("\nCtrl+Shift+I — undo swap\n"),
                                QString("\nEsc — cancel\n"), QString("Ctrl+O — Open collection…\n")}) {
        EXPECT_TRUE(shown[1].text.contains(line)) << line.toStdString() << "\n" << shown[1].text.toStdString();
    }
}

// No export needed: the collection's own playlists are offered, and the collection serves as the
// playlist file.
TEST_F(Window, TheCollectionsOwnPlaylistsNeedNoExport) {
    for (const char* way : {"collection_playlists", "scan_playlists"}) {
        SCOPED_TRACE(way);
        main_entry()->setText(QString::fromStdString(main));
        subset_entry()->clear();
        click(button(way));
        EXPECT_EQ(subset_entry()->text().toStdString(), main);
        ASSERT_GE(combo()->count(), 2);
        EXPECT_EQ(combo()->itemText(0), "warm up  (2 tracks)");
        EXPECT_TRUE(log_text().contains("\nthe collection's own playlists: choose one;"));
    }
    click(button("preview"));
    EXPECT_EQ(AppSeams::preview_state(*app).targets_list.size(), 2u);
    EXPECT_EQ(model("tree_left")->rows()[0].title, "Paper Lanterns");
}

#ifndef _WIN32
// A collection in a folder that cannot be written: the save offers another place, and no swap is
// offered then (nothing can take the collection's place there).
TEST_F(Window, AFolderThatCannotBeWrittenOffersAnotherPlace) {
    preview(main, playlist);
    std::filesystem::create_directories(dir.file("elsewhere"));
    testing::ReadOnlyFolder read_only(dir.path().string());
    if (!read_only.made) GTEST_SKIP() << "no read-only folder can be made here";
    questions.answers = {0};
    files.answers = {QString::fromStdString(dir.file("elsewhere/collection.fixed.nml"))};
    shown.clear();
    click(button("remove_and_save"));
    settle();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "Write error");
    EXPECT_TRUE(questions.asked[0].text.startsWith("Failed to write output:\nits folder cannot be written ("));
    EXPECT_TRUE(questions.asked[0].text.endsWith("\n\nSave the fixed collection in another place?"));
    EXPECT_EQ(questions.offered[0], (QStringList{"Save as…", "Cancel"}));
    ASSERT_EQ(files.titles.size(), 1u);
    EXPECT_EQ(files.titles[0], "Save the fixed collection as");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Done");
    EXPECT_TRUE(std::filesystem::exists(dir.file("elsewhere/collection.fixed.nml")));
    EXPECT_FALSE(button("swap_in")->isEnabled());
    EXPECT_TRUE(log_text().contains(QString::fromStdString(messages::kNoSwapHere.english())));
}
#endif

TEST_F(Window, UndoOutlivesTheWindowWhileTheCollectionIsWhatTheSwapPutThere) {
    const std::string original = testing::read_file(main);
    swap_examples();
    const std::string fixed = testing::read_file(main);
    restart();
    EXPECT_TRUE(button("undo_swap")->isEnabled());
    EXPECT_FALSE(button("swap_in")->isEnabled());
    EXPECT_TRUE(log_text().contains("\nthe last swap, into " + QString::fromStdString(main) + ", can still be undone"));
    questions = {};
    questions.answers = {0};
    click(button("undo_swap"));
    EXPECT_EQ(questions.asked.size(), 2u);  // the question and the box of what was put back
    EXPECT_EQ(testing::read_file(main), original);
    EXPECT_FALSE(button("undo_swap")->isEnabled());
    restart();
    EXPECT_FALSE(button("undo_swap")->isEnabled());

    // Swapped again, then Traktor saved the collection: the undo explains, changes nothing and
    // is gone; the backups still are there.
    swap_examples();
    restart();
    testing::write_file(main, fixed + "<!-- Traktor saved -->");
    shown.clear();
    questions.answers = {0};
    click(button("undo_swap"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Collection changed");
    EXPECT_TRUE(shown[0].text.startsWith(QString::fromStdString(messages::kChangedSinceSwap.english())));
    EXPECT_EQ(testing::read_file(main), fixed + "<!-- Traktor saved -->");
    EXPECT_FALSE(button("undo_swap")->isEnabled());
    restart();
    EXPECT_FALSE(button("undo_swap")->isEnabled());
}

// Space ticks or unticks the current row of the right table however it became current: clicked
// on any cell, moved to with the arrow keys, reached again after Tab went elsewhere, or after a
// new preview.
TEST_F(Window, SpaceTogglesTheCurrentRowHoweverItBecameCurrent) {
    preview(main, playlist);
    QTreeView* right = table("tree_right");
    auto cell = [&](int row, int column) { return right->visualRect(right->model()->index(row, column)).center(); };
    struct Step {
        const char* what;
        std::function<void()> reach;
        size_t kept_after;
    };
    const Step steps[] = {
        {"a click on the title", [&] { QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, cell(0, 1)); }, 1},
        {"the arrow key down", [&] { QTest::keyClick(right, Qt::Key_Down); }, 2},
        {"Tab away and back",
         [&] {
             right->clearFocus();
             app->findChild<QLineEdit*>("search")->setFocus();
             right->setFocus(Qt::TabFocusReason);
         },
         1},
        {"a new preview",
         [&] {
             preview(main, playlist);
             right->setFocus();
             QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, cell(2, 3));
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.reach();
        QTest::keyClick(right, Qt::Key_Space);
        EXPECT_EQ(AppSeams::workflow(*app).kept_count(), step.kept_after);
    }
}

// Each message says the real state and one next step.
TEST_F(Window, MessagesSayTheRealStateAndTheNextStep) {
    // A playlist renamed in Traktor since the scan: a box names it and says to list them again.
    main_entry()->setText(QString::fromStdString(main));
    subset_entry()->setText(QString::fromStdString(playlist));
    click(button("scan_playlists"));
    std::string renamed = testing::read_file(playlist);
    renamed.replace(renamed.find("NAME=\"stems to remove\""), 22, "NAME=\"stems to clean\"");
    testing::write_file(playlist, renamed);
    shown.clear();
    click(button("preview"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Playlist not found");
    EXPECT_TRUE(shown[0].text.contains("\"stems to remove\" is not in")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains("Press \"scan playlists\"")) << shown[0].text.toStdString();

    // The collection's own playlists: "all playlists of the file" is asked about first.
    click(button("collection_playlists"));
    combo()->setCurrentIndex(combo()->count() - 1);
    questions = {};
    questions.answers = {1};
    shown.clear();
    click(button("preview"));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "Every playlist of the collection");
    EXPECT_TRUE(questions.asked[0].text.contains("(2 tracks in its playlists)"))
        << questions.asked[0].text.toStdString();
    EXPECT_EQ(model("tree_left")->rowCount(), 0);  // not previewed

    // A previewed playlist without stem tracks, then another chosen: the box names the previewed one.
    combo()->setCurrentIndex(0);  // "warm up"
    click(button("preview"));
    combo()->setCurrentIndex(combo()->count() - 1);
    shown.clear();
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("the previewed playlist, \"warm up\"")) << shown[0].text.toStdString();

    // The Done box counts the tracks a save skips as not in the collection.
    std::string with_missing = testing::read_file(dir.file("stems to remove.nml"));
    with_missing.replace(
        with_missing.find("<ENTRY><PRIMARYKEY"), 0,
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:Users/:dj/:gone.mp3\"></PRIMARYKEY></ENTRY>");
    testing::write_file(dir.file("missing.nml"), with_missing);
    questions = {};
    combo()->clear();
    preview(main, dir.file("missing.nml"));
    shown.clear();
    click(button("remove_and_save"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Done");
    EXPECT_TRUE(shown[0].text.contains("not in collection: 1 of 5")) << shown[0].text.toStdString();
}

// The backups window answers the keys of a file list, and says so when no file manager shows the
// folder.
TEST_F(Window, TheBackupsWindowTakesDeleteAndSaysWhenNoFileManagerAnswers) {
    swap_examples();
    click(button("backups"));
    auto* window = app->findChild<BackupsWindow*>();
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QTreeWidget*>("backup_list");
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(window->findChild<QPushButton*>("delete_backup")
                    ->toolTip()
                    .endsWith("(" + QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText) + ")"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    list->setFocus();
    questions = {};
    questions.answers = {1};  // "Cancel"
    QTest::keySequence(list, QKeySequence::Delete);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "Delete backups");

    files.folder_shown = false;
    shown.clear();
    window->findChild<QPushButton*>("show_backup")->click();
    ASSERT_EQ(files.shown_folders.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Cannot show the folder");
    EXPECT_TRUE(shown[0].text.contains(QDir::toNativeSeparators(QString::fromStdString(backup_folder_of(main)))));
}

// Wherever the focus is, a command's shortcut reaches it: a DJ in the log pressing Ctrl+I gets the
// swap.
TEST_F(Window, EveryShortcutWorksWhereverTheFocusIs) {
    preview(main, playlist);
    click(button("remove_and_save"));
    for (const char* name :
         {"main_entry", "subset_entry", "playlist_combo", "search", "tree_left", "tree_right", "status"}) {
        SCOPED_TRACE(name);
        auto* widget = app->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr);
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        widget->setFocus();
        questions = {};
        QTest::keySequence(widget, QKeySequence(Qt::CTRL | Qt::Key_I));
        settle();  // the swap's checks come before its question
        EXPECT_EQ(questions.asked.size(), 1u);
    }
}

// Putting the swap's backup back after Traktor saved a new track asks first: the track would be
// in no collection afterwards.
TEST_F(Window, ARestoreThatRollsBackTraktorsWorkAsksFirst) {
    const std::string original = testing::read_file(main);
    swap_examples();
    std::string saved_by_traktor = testing::read_file(main);
    saved_by_traktor.insert(saved_by_traktor.find("</COLLECTION>"),
                            "<ENTRY TITLE=\"New\"><LOCATION DIR=\"/:\" FILE=\"new.mp3\" VOLUME=\"C:\"/></ENTRY>");
    testing::write_file(main, saved_by_traktor);

    click(button("backups"));
    auto* window = app->findChild<BackupsWindow*>();
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QTreeWidget*>("backup_list");
    list->setCurrentItem(list->topLevelItem(0));
    auto* restore = window->findChild<QPushButton*>("restore_backup");
    for (int answer : {1, 0}) {
        questions = {};
        questions.answers = {0, answer};
        restore->click();
        settle();
        ASSERT_EQ(questions.asked.size(), answer == 0 ? 3u : 2u);  // and the box of what was put back
        EXPECT_EQ(questions.asked[1].title, "Changed since");
        if (answer == 0) {
            EXPECT_EQ(questions.asked[2].title, "Backup put back");
        }
        EXPECT_TRUE(questions.asked[1].text.contains("1 track added")) << questions.asked[1].text.toStdString();
        EXPECT_EQ(testing::read_file(main), answer == 0 ? original : saved_by_traktor);
    }
}

TEST_F(Window, TheBackupsWindowListsRestoresAndDeletesQuarnellesOwn) {
    const std::string original = testing::read_file(main);
    swap_examples();
    const std::string fixed = testing::read_file(main);
    // One of Traktor's own, with a single track.
    const std::string traktors =
        backup_folder_of(main) + platform::separator_of(main) + "collection_2025y01m01d_10h00m00s.nml";
    testing::write_file(traktors, "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/></ENTRY></COLLECTION></NML>");

    click(button("backups"));
    auto* window = app->findChild<BackupsWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(AppSeams::backups(*window).size(), 2u);
    EXPECT_EQ(AppSeams::backups(*window)[0].made_before, BackupReason::swap);
    EXPECT_EQ(AppSeams::backups(*window)[1].path, traktors);
    // Each count is shown once the event loop gets to it, after the counting itself ended.
    EXPECT_SOON(AppSeams::tracks(*window) == (std::vector<std::optional<size_t>>{6, 1}), 20000);
    ASSERT_SOON(!AppSeams::counting(*window), 20000);
    auto* list = window->findChild<QTreeWidget*>("backup_list");
    EXPECT_SOON(list->topLevelItem(0)->text(2) == "6", 5000);
    EXPECT_EQ(list->topLevelItem(0)->text(3), "quarnelle, before swap");
    EXPECT_EQ(list->topLevelItem(1)->text(3), "Traktor");
    auto* restore = window->findChild<QPushButton*>("restore_backup");
    auto* remove = window->findChild<QPushButton*>("delete_backup");

    // Traktor's own cannot be deleted; put back, it asks again for its single track, and "Cancel"
    // leaves everything as it was.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_FALSE(remove->isEnabled());
    questions = {};
    questions.answers = {0, 1};
    restore->click();
    settle();
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0].title, "Restore a backup");
    EXPECT_EQ(questions.asked[1].title, "Far fewer tracks");
    EXPECT_EQ(testing::read_file(main), fixed);
    EXPECT_EQ(AppSeams::backups(*window).size(), 2u);

    // The swap's backup goes back; the collection it replaces gets a backup of its own.
    list->setCurrentItem(list->topLevelItem(0));
    questions.answers = {0};
    restore->click();
    settle();
    EXPECT_EQ(testing::read_file(main), original);
    EXPECT_FALSE(button("undo_swap")->isEnabled());
    ASSERT_EQ(AppSeams::backups(*window).size(), 3u);
    EXPECT_EQ(AppSeams::backups(*window)[0].made_before, BackupReason::restore);
    EXPECT_TRUE(log_text().contains(QString::fromStdString("\nput back: " + main + " holds the backup ")));

    // Deleting quarnelle's after a question: "Cancel" keeps it, "Delete" removes it.
    list->setCurrentItem(list->topLevelItem(0));
    ASSERT_TRUE(remove->isEnabled());
    questions.answers = {1};
    remove->click();
    EXPECT_EQ(AppSeams::backups(*window).size(), 3u);
    EXPECT_EQ(questions.defaults.back(), 1);  // Return keeps them
    questions.answers = {0};
    remove->click();
    EXPECT_EQ(AppSeams::backups(*window).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(traktors));
    window->close();
}

// The whole flow from the keyboard with the real boxes, each answered with Return (its default
// button); the collection's digest is checked after every step. CI also runs it on a real X
// server (Xvfb).
TEST(KeyboardFlow, PreviewSaveSwapInAndUndo) {
    testing::TempDir dir;
    const QByteArray home_before = qgetenv(testing::kHomeVariable);
    std::filesystem::create_directories(dir.file("home"));
    qputenv(testing::kHomeVariable, QByteArray::fromStdString(dir.file("home")));
    const std::string main = dir.file("Traktor/collection.nml");
    std::filesystem::create_directories(dir.file("Traktor"));
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), main);
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    auto digest = [&] { return stamp_file(main).digest; };
    const std::string original = digest();

    auto app = std::make_unique<App>();
    app->show();
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    app->findChild<QLineEdit*>("main_entry")->setText(QString::fromStdString(main));
    app->findChild<QLineEdit*>("subset_entry")->setText(QString::fromStdString(dir.file("p.nml")));
    int boxes = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    answer.start(100);
    // A command from the keyboard, done once its boxes so far (`boxes_after`) are answered.
    auto press = [&](const QKeySequence& keys, int boxes_after) {
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        QTest::keySequence(app.get(), keys);
        ASSERT_SOON(boxes == boxes_after && !app->busy() && QApplication::activeModalWidget() == nullptr, 20000);
    };
    press(QKeySequence(Qt::CTRL | Qt::Key_P), 0);
    EXPECT_EQ(AppSeams::preview_state(*app).needfix_list.size(), 3u);
    EXPECT_EQ(digest(), original);
    // A click on the right table's title heading sorts it.
    auto* right = app->findChild<QTreeView*>("tree_right");
    const QPoint on_title(right->header()->sectionViewportPosition(1) + 20, right->header()->height() / 2);
    QTest::mouseClick(right->header()->viewport(), Qt::LeftButton, {}, on_title);
    EXPECT_EQ(right->model()->index(0, 1).data().toString(), "Copper Sky");
    // Ctrl+F, a search as one types, and the search cleared again.
    press(QKeySequence::Find, 0);
    QTest::keyClicks(QApplication::focusWidget(), "harbour");
    EXPECT_EQ(right->model()->rowCount(), 1);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(right->model()->rowCount(), 3);
    // Tab to the right table; Space on the first row (Copper Sky, sorted) unticks it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), right);
    right->setCurrentIndex(right->model()->index(0, 0));
    QTest::keyClick(right, Qt::Key_Space);
    EXPECT_EQ(AppSeams::workflow(*app).kept_count(), 1u);
    press(QKeySequence(Qt::CTRL | Qt::Key_S), 1);  // the "Done" box
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(app->findChild<QPlainTextEdit*>("status")->toPlainText().contains("\nkept by choice: 1"));
    EXPECT_NE(testing::read_file(dir.file("Traktor/collection.fixed.nml")).find("FLAGS=\"76\""), std::string::npos);
    const std::string fixed = stamp_file(dir.file("Traktor/collection.fixed.nml")).digest;
    EXPECT_EQ(digest(), original);
    press(QKeySequence(Qt::CTRL | Qt::Key_I), 3);  // the question, "Swap in", and what it did
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(digest(), fixed);
    // The program ends and starts again: the undo is still there (once the remembered playlist
    // file is scanned).
    app = std::make_unique<App>();
    app->show();
    ASSERT_SOON(!app->busy(), 20000);
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), 5);  // the question, "Undo swap", and what it did
    EXPECT_EQ(boxes, 5);
    EXPECT_EQ(digest(), original);
    answer.stop();
    qputenv(testing::kHomeVariable, home_before);
}

// The real file dialog keeps its own history in a scratch folder, never beside the settings.
TEST(RealDialogs, LeaveNoFileBehind) {
    testing::TempDir home;
    const QByteArray home_before = qgetenv(testing::kHomeVariable);
    qputenv(testing::kHomeVariable, QByteArray::fromStdString(home.path().string()));
    App app;
    app.show();
    // Closed as soon as it is open.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(10);
    QString history;
    {
        QtDialogs dialogs;
        QString chosen = dialogs.open_file(&app, "Select collection.nml", QString::fromStdString(home.path().string()),
                                           "NML files (*.nml);;All files (*.*)");
        EXPECT_TRUE(chosen.isEmpty());
        history = QSettings(QSettings::UserScope, "QtProject").fileName();
#ifndef _WIN32  // Windows keeps Qt's history in the registry, which cannot be moved
        // Qt's history went to a scratch folder of the dialogs' own in the temporary folder.
        EXPECT_TRUE(history.startsWith(QDir::tempPath())) << history.toStdString();
        EXPECT_FALSE(history.startsWith(scratch_folder())) << history.toStdString();
        EXPECT_TRUE(QFileInfo::exists(history)) << history.toStdString();
#endif
    }
    qputenv(testing::kHomeVariable, home_before);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
#ifndef _WIN32
    // The scratch folder went with the dialogs.
    EXPECT_FALSE(QFileInfo::exists(history));
#endif
    quarnelle::keep_dialog_history_in(scratch_folder());
}

// Every question and message box of the window shows each of its buttons whole: a DJ chooses what
// gets written by those words. On this screen and on a laptop's, where a box has the least room.
TEST(RealDialogs, EveryBoxShowsItsButtonsWhole) {
    on_laptop_screen("RealDialogs.EveryBoxShowsItsButtonsWhole");
    App app;
    app.show();
    const QString long_text =
        "The tables show the preview of\n  collection: D:\\Traktor_Library\\collection.nml\n  playlist file: "
        "D:\\Traktor_Library\\stems to remove.nml\n  playlist: Final\n\nPreview again to see what the fields name, "
        "or save the tracks of the earlier preview.";
    const QStringList answer_sets[] = {
        {"Preview again", "Save the previewed tracks", "Cancel"},  // the fields changed since the preview
        {"Save as…", "Cancel"},                                    // the folder cannot be written
        {"Swap in", "Cancel"},
        {"Undo swap", "Cancel"},
        {"Restore", "Cancel"},
        {"Put it back", "Cancel"},  // far fewer tracks, changed since
        {"Delete", "Cancel"},       // the backups window
    };
    std::vector<QString> cut;
    int boxes = 0;
    auto check_and_close = [&] {
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            ++boxes;
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                // The text, and the style's 18-pixel padding on each side.
                const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * 18;
                if (button->width() < needed) cut.push_back(button->text());
            }
            modal->close();
        });
    };
    QtDialogs dialogs;
    for (const QStringList& answers : answer_sets) {
        check_and_close();
        dialogs.question(&app, "The fields changed since the preview", long_text, answers, 0);
    }
    check_and_close();
    dialogs.message(&app, Dialogs::Kind::information, "Done", long_text);
    EXPECT_EQ(boxes, 8);
    EXPECT_TRUE(cut.empty()) << cut.front().toStdString();
}

TEST_F(Window, LogStartsAfreshWhenCleared) {
    status()->clear();
    app->log("one");
    app->log("two\nthree");
    EXPECT_EQ(log_text(), "one\ntwo\nthree");
}

}  // namespace
}  // namespace quarnelle

namespace quarnelle {
// A cell cut short tells its whole text in its tooltip; the details line tells all of the current
// row; the DJ hides a column in the header's menu and finds it hidden after a restart.
TEST_F(Window, CutCellsTheDetailsLineAndTheChosenColumns) {
    preview(main, playlist);
    auto* right = qobject_cast<PreviewTable*>(table("tree_right"));
    ASSERT_NE(right, nullptr);
    struct Case {
        int column;
        int width;  // 0: as the table gave it
        QString tooltip;
    };
    const QString path = "/Users/dj/Music/Harbour Lights/Night Ferry.stem.mp4";
    const Case cases[] = {
        {1, 0, ""},                 // a title drawn whole needs none
        {1, 40, "Night Ferry"},     // cut short: the whole title
        {2, 40, "Harbour Lights"},  // the artist too
        {3, 0, "a STEMS element"},  // the markers' letters in words
        {4, 80, path},              // a path, whole
    };
    for (const Case& c : cases) {
        right->fit_columns();
        if (c.width > 0) right->setColumnWidth(c.column, c.width);
        EXPECT_EQ(right->tooltip_of(right->model()->index(0, c.column)), c.tooltip) << c.column << " " << c.width;
    }
    EXPECT_EQ(right->shown_text(right->model()->index(0, 3)), "S");
    // The letters' legend in the heading's tooltip.
    EXPECT_EQ(right->model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "markers: the stem markers of the track's entry: S a STEMS element, F the stem flag in "
              "INFO's FLAGS, R a STEM rating");

    right->setCurrentIndex(right->model()->index(0, 1));
    EXPECT_EQ(find<DetailsLine>("details")->toolTip(), path + "   •   stem markers: a STEMS element");

    std::unique_ptr<QMenu> menu(right->column_menu(nullptr));
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries << action->text();
        if (action->text() == "markers") action->trigger();
    }
    EXPECT_EQ(entries, (QStringList{"clean", "title", "artist", "markers", "path"}));
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(right->isColumnHidden(3));
    restart();
    EXPECT_TRUE(table("tree_right")->isColumnHidden(3));
    EXPECT_FALSE(table("tree_left")->isColumnHidden(3));
}

// On a laptop's 1366 × 768 the headings of both tables and the search field's hint show whole
// while the search and a kept track are counted beside the log's caption.
TEST_F(Window, HeadingsAndTheStatusDoNotFight) {
    app->resize(1366, 728);
    preview(main, playlist);
    auto* right = table("tree_right");
    right->model()->setData(right->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    auto* search = find<QLineEdit>("search");
    QTest::keyClicks(search, "o");
    QTest::qWait(20);
    auto* count = find<QLabel>("shown_count");
    EXPECT_EQ(count->text(), "showing 3 of 4 • 3 of 3   kept by choice: 1");
    const QList<ElidedLabel*> captions = app->findChildren<ElidedLabel*>("caption");
    ASSERT_EQ(captions.size(), 2);
    for (ElidedLabel* caption : captions) {
        EXPECT_FALSE(is_cut(*caption)) << caption->text().toStdString();
        const QRect heading(caption->mapTo(app.get(), QPoint(0, 0)), caption->size());
        const QRect status(count->mapTo(app.get(), QPoint(0, 0)), count->size());
        EXPECT_FALSE(heading.intersects(status));
    }
    const int hint_room = search->width() - 2 * search->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 12;
    EXPECT_LE(search->fontMetrics().horizontalAdvance(search->placeholderText()), hint_room);
    // Too narrow for its whole text, a heading shows its beginning and has the whole as tooltip.
    ElidedLabel narrow("tracks that will be modified (need-removal only)");
    narrow.resize(120, 30);
    narrow.show();
    EXPECT_TRUE(is_cut(narrow));
    EXPECT_TRUE(narrow.text().endsWith("…"));
    EXPECT_EQ(narrow.toolTip(), "tracks that will be modified (need-removal only)");
}

// The playlist of a collection's last preview, folders and all, is chosen again after a restart;
// after Ctrl+L the keys go to the list, which shows as many playlists as the screen holds.
TEST_F(Window, TheChosenPlaylistIsRememberedAndTheListTakesTheKeys) {
    std::string playlists;
    for (int i = 0; i < 40; ++i) {
        playlists += "<NODE TYPE=\"PLAYLIST\" NAME=\"set " + std::to_string(i) +
                     "\"><PLAYLIST><ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
                     "KEY=\"m/:1.mp3\"/></ENTRY></PLAYLIST></NODE>";
    }
    testing::write_file(dir.file("folders.nml"),
                        "<NML><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES>"
                        "<NODE TYPE=\"FOLDER\" NAME=\"Events\"><SUBNODES><NODE TYPE=\"PLAYLIST\" "
                        "NAME=\"Special\"><PLAYLIST>"
                        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
                        "KEY=\"m/:1.mp3\"/></ENTRY></PLAYLIST></NODE></SUBNODES></NODE>"
                        "<NODE TYPE=\"PLAYLIST\" NAME=\"Special\"><PLAYLIST><ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
                        "KEY=\"m/:2.mp3\"/></ENTRY></PLAYLIST></NODE>" +
                            playlists + "</SUBNODES></NODE></PLAYLISTS></NML>");
    main_entry()->setText(QString::fromStdString(main));
    subset_entry()->setText(QString::fromStdString(dir.file("folders.nml")));
    click(button("scan_playlists"));
    EXPECT_GE(combo()->maxVisibleItems(), 25);  // 1080 pixels high
    ASSERT_EQ(combo()->itemText(1), "Events ▸ Special  (1 track)");
    struct Case {
        int chosen;
        int after_restart;
    };
    // Each playlist by its folders; the shared name; every playlist leaves no choice behind.
    const int every = combo()->count() - 1;
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{5, 5}, Case{every, 0}}) {
        combo()->setCurrentIndex(c.chosen);
        click(button("preview"));
        restart();
        EXPECT_EQ(combo()->currentIndex(), c.after_restart) << c.chosen;
    }
    // Another collection has a choice of its own.
    combo()->setCurrentIndex(3);
    click(button("preview"));
    testing::write_file(dir.file("other.nml"), testing::read_file(main));
    main_entry()->setText(QString::fromStdString(dir.file("other.nml")));
    click(button("scan_playlists"));
    EXPECT_EQ(combo()->currentIndex(), 0);

    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    main_entry()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_entry()->hasFocus(); }));
    QTest::keyClick(main_entry(), Qt::Key_L, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo()->hasFocus(); }));
}

// The controls of a window's accessibility tree, as a screen reader walks it, that lack a name
// or a description: "role objectName" each. The rows of the tables and the parts of scroll bars
// and splitters (named by the toolkit from what they show) are not walked into.
QStringList unnamed_controls(QWidget* window) {
    QStringList unnamed;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node == nullptr) return;
        const QAccessible::Role role = node->role();
        static const std::set<QAccessible::Role> controls = {
            QAccessible::PushButton,   QAccessible::CheckBox,    QAccessible::ComboBox,
            QAccessible::EditableText, QAccessible::Tree,        QAccessible::Table,
            QAccessible::List,         QAccessible::ProgressBar, QAccessible::StaticText};
        QObject* object = node->object();
        const QString name = object != nullptr ? object->objectName() : QString();
        if (controls.count(role) > 0 && object != nullptr && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isVisibleTo(window)) {
            // A label names itself by its text; every other control needs both.
            const bool described = role == QAccessible::StaticText || !node->text(QAccessible::Description).isEmpty();
            if (node->text(QAccessible::Name).trimmed().isEmpty() || !described) {
                unnamed << QString("%1 %2").arg(static_cast<int>(role)).arg(name);
            }
        }
        if (role == QAccessible::Tree || role == QAccessible::Table || role == QAccessible::List ||
            role == QAccessible::ScrollBar || role == QAccessible::Splitter || role == QAccessible::ComboBox) {
            return;
        }
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return unnamed;
}

// A screen reader finds a name and a description for every control of the window and of the
// backups window.
TEST_F(Window, EveryControlHasANameAndADescription) {
    preview(main, playlist);
    EXPECT_EQ(unnamed_controls(app.get()), QStringList{});
    RecordingDialogs dialogs(&shown, &files);
    BackupsWindow backups(main, dialogs, [](const std::string&) {});
    backups.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backups));
    EXPECT_EQ(unnamed_controls(&backups), QStringList{});
}

// The first `count` stem files of a collection whose title, artist and file name are at most
// `title`, `artist` and `file` characters long, as a playlist file of Traktor's export form.
std::string stem_playlist_of(const std::string& collection, size_t count, int title, int artist, int file) {
    const std::string text = testing::read_file(collection);
    auto attribute = [](std::string_view tag, std::string_view name) {
        const size_t at = tag.find(" " + std::string(name) + "=\"");
        if (at == std::string_view::npos) return std::string();
        const size_t start = at + name.size() + 3;
        return std::string(tag.substr(start, tag.find('"', start) - start));
    };
    auto length = [](const std::string& s) { return QString::fromStdString(s).size(); };
    std::string entries;
    size_t found = 0;
    for (size_t at = text.find("<ENTRY "); at != std::string::npos && found < count;
         at = text.find("<ENTRY ", at + 1)) {
        const std::string_view entry = std::string_view(text).substr(at, text.find("</ENTRY>", at) - at);
        const size_t location = entry.find("<LOCATION ");
        if (location == std::string_view::npos) continue;
        const std::string_view where = entry.substr(location, entry.find('>', location) - location);
        const std::string name = attribute(where, "FILE");
        const std::string head(entry.substr(0, entry.find('>')));
        if (name.find(".stem.") == std::string::npos || head.find('&') != std::string::npos) continue;
        if (length(attribute(head, "TITLE")) > title || length(attribute(head, "ARTIST")) > artist ||
            length(name) > file) {
            continue;
        }
        entries += "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"" + attribute(where, "VOLUME") + attribute(where, "DIR") +
                   name + "\"></PRIMARYKEY></ENTRY>";
        ++found;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><NML "
           "VERSION=\"19\"><PLAYLISTS><NODE "
           "TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES><NODE TYPE=\"PLAYLIST\" "
           "NAME=\"stems\"><PLAYLIST>" +
           entries + "</PLAYLIST></NODE></SUBNODES></NODE></PLAYLISTS></NML>";
}

// On the screens of a DJ's laptop and desk, a 15-inch laptop at 150 % among them, the need-removal
// table draws the title, the artist and the file name of every row it shows whole.
TEST(WholeNames, TheNeedRemovalTableDrawsEveryNameWhole) {
    const std::string real = testing::real_nml_dir();
    if (real.empty()) GTEST_SKIP() << "no real Traktor files here";
    const std::string collection = real + "/win-traktor2.11-collection-d-drive-71-stem-files-1978.nml";
    testing::TempDir dir;
    testing::write_file(dir.file("stems.nml"), stem_playlist_of(collection, 30, 24, 20, 36));
    // The windows as they open on those screens' free areas: 1366 × 768 and 1920 × 1080 at 150 %
    // (1280 × 720) fill the screen above the task bar; on 1920 × 1080 the window is 1500 wide.
    // Made a little narrower (1220), the window still has room for the names whole once the
    // input's table gives up some of its 30 %.
    const QSize sizes[] = {{1366, 728}, {1280, 680}, {1500, 1000}, {1220, 680}};
    for (const QSize& size : sizes) {
        std::vector<Shown> shown;
        FileDialogs files;
        App window(std::make_unique<RecordingDialogs>(&shown, &files), nullptr, std::make_unique<SettingsInMemory>());
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.findChild<QLineEdit*>("main_entry")->setText(QString::fromStdString(collection));
        window.findChild<QLineEdit*>("subset_entry")->setText(QString::fromStdString(dir.file("stems.nml")));
        window.on_preview();
        ASSERT_SOON(!window.busy(), 20000);
        auto* table = window.findChild<PreviewTable*>("tree_right");
        const PreviewModel* model = qobject_cast<PreviewFilter*>(table->model())->preview_model();
        ASSERT_EQ(model->rowCount(), 30);
        const QFontMetrics metrics(table->font());
        const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex first = table->model()->index(row, 0);
            if (!table->viewport()->rect().intersects(table->visualRect(first))) continue;
            for (int c = 0; c < model->columnCount(); ++c) {
                const PreviewModel::Column column = model->column(c);
                if (column != PreviewModel::Column::title && column != PreviewModel::Column::artist &&
                    column != PreviewModel::Column::path) {
                    continue;
                }
                const QModelIndex cell = table->model()->index(row, c);
                const QString whole = cell.data().toString();
                // Of a path, what must stay whole is its file name and the mark of the folders cut
                // before it.
                const QString needed = column == PreviewModel::Column::path
                                           ? "…\\" + QFileInfo(QString(whole).replace('\\', '/')).fileName()
                                           : whole;
                const int room = table->columnWidth(c) - margins;
                EXPECT_LE(metrics.horizontalAdvance(needed), room)
                    << size.width() << "x" << size.height() << " row " << row << ": " << whole.toStdString();
                EXPECT_TRUE(table->shown_text(cell).endsWith(needed.mid(column == PreviewModel::Column::path ? 2 : 0)))
                    << table->shown_text(cell).toStdString();
            }
        }
    }
}

// The program, for tests that run it again with another screen.
std::string& test_program() {
    static std::string program;
    return program;
}
}  // namespace quarnelle

int main(int argc, char** argv) {
    quarnelle::test_program() = argv[0];
    // CTest sets the platform for the runs; test discovery runs the binary without it. Offscreen,
    // the screen is 1920 × 1080 unless a test asks for another (QUARNELLE_TEST_SCREEN, "1366x768").
    // In the working folder, named relative to it: Qt's platform arguments are separated by ":",
    // which a Windows path holds after its drive letter.
    QTemporaryDir screens(QDir::current().filePath("screens-XXXXXX"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith("offscreen")) {
        QList<QByteArray> size = qgetenv("QUARNELLE_TEST_SCREEN").split('x');
        if (size.size() != 2) size = {"1920", "1080"};
        const QString config = QDir::current().relativeFilePath(screens.path() + "/screens.json");
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        file.write(
            "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, \"screens\": [{\"name\": "
            "\"screen\", \"x\": 0, \"y\": 0, \"width\": " +
            size[0] + ", \"height\": " + size[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    }
    QApplication application(argc, argv);
    QTemporaryDir scratch;
    quarnelle::scratch_folder() = scratch.path();
    quarnelle::keep_dialog_history_in(scratch.path());
    // No window of the tests reads or writes the user's own settings: the home is a scratch one.
    std::filesystem::create_directories(scratch.path().toStdString() + "/home");
    quarnelle::testing::set_env(quarnelle::testing::kHomeVariable, scratch.path().toStdString() + "/home");
    quarnelle::ui::init_image_library();
    // The window finds its data files where the program keeps them.
    quarnelle::ui::set_resource_folder(QUARNELLE_SOURCE_DIR "/resources");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
