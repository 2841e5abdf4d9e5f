// Makes the pictures of the README and of the laptop checks: the real window and its real boxes,
// driven as a DJ would, saved as PNG files. A tool, not a test: it checks nothing.
//
//   quarnelle-screenshots window OUT.png [--screen] [COLLECTION [PLAYLIST-NAME]]
//       the window at its first start after a preview: of the examples' playlist with two more
//       tracks that the collection lacks, or of the named collection's own playlist; --screen
//       saves the whole screen, to see how the window sits on it
//   quarnelle-screenshots swap OUT.png
//       the window after a preview, a save and a swap of the examples
//   quarnelle-screenshots dialogs FOLDER
//       the real file dialog, a message box, the stale-save question, a save at work, the Done
//       box and the question before a swap
//   quarnelle-screenshots demo FOLDER [TRACKS]
//       writes a made-up Traktor collection of a DJ's Windows laptop (D:\Traktor_Library\…) with
//       a playlist "stems" of 30 stem tracks, for the pictures above
//
// --language CODE (before the mode) takes the window's language ("de", "ja"; English without it),
// --longer its texts made 40 % longer, to see a layout before the translations are in.
//
// Nothing is remembered: the window keeps its settings in memory; the files it works on are
// copies in a scratch folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/app_testing.h"
#include "app/dialogs.h"
#include "app/language.h"
#include "settings/settings_testing.h"
#include "ui/fonts.h"
#include "ui/logo.h"
#include "ui/ui_testing.h"

namespace quarnelle {
namespace {

// The real boxes, with every question answered with its first answer at once.
class AnsweringDialogs : public QtDialogs {
public:
    int question(QWidget*, const QString&, const QString&, const QStringList&, int) override { return 0; }
    void message(QWidget*, Kind, const QString&, const QString&) override {}
};

// Lets the window finish what it is doing: its work, its layout, its painting.
void settle(const App& app) {
    for (int i = 0; i < 400 && app.busy(); ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int i = 0; i < 40; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool copy(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

QString examples(const char* name) { return QStringLiteral(QUARNELLE_SOURCE_DIR "/examples/") + name; }

template <typename T>
T* find(const App& app, const char* name) {
    return app.findChild<T*>(name);
}

// Fills the fields and previews, as the keyboard would.
void preview(App& app, const QString& collection, const QString& playlist, const QString& playlist_name) {
    find<QLineEdit>(app, "main_entry")->setText(QDir::toNativeSeparators(collection));
    find<QLineEdit>(app, "subset_entry")->setText(QDir::toNativeSeparators(playlist));
    app.scan_playlists();
    settle(app);
    if (!playlist_name.isEmpty()) {
        auto* combo = find<QComboBox>(app, "playlist_combo");
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(playlist_name + "  (")) combo->setCurrentIndex(i);
        }
    }
    app.on_preview();
    settle(app);
}

bool save(const QPixmap& picture, const QString& out) {
    if (picture.save(out)) return true;
    std::fprintf(stderr, "cannot save %s\n", qPrintable(out));
    return false;
}

int window_picture(const QString& out, bool whole_screen, const QString& collection, const QString& playlist_name) {
    QTemporaryDir work;
    App app(std::make_unique<AnsweringDialogs>(), nullptr, std::make_unique<SettingsInMemory>());
    app.show();
    app.activateWindow();
    settle(app);
    if (collection.isEmpty()) {
        // The examples' playlist, with two tracks first that the collection lacks.
        const QString main = work.filePath("collection.nml");
        const QString list = work.filePath("stems to remove.nml");
        copy(examples("collection.nml"), main);
        QFile in(examples("stems to remove.nml"));
        in.open(QIODevice::ReadOnly);
        QByteArray bytes = in.readAll();
        bytes.insert(
            bytes.indexOf("<ENTRY>"),
            "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:Users/:dj/:Music/:Lena Voss/:Nightshift.mp3\">"
            "</PRIMARYKEY>\n</ENTRY>\n<ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
            "KEY=\"Macintosh HD/:Users/:dj/:Music/:Oru &amp; Sable/:Low Tide.m4a\"></PRIMARYKEY>\n</ENTRY>\n");
        QFile listed(list);
        listed.open(QIODevice::WriteOnly);
        listed.write(bytes);
        listed.close();
        preview(app, main, list, {});
    } else {
        // The collection's own playlist: no export.
        preview(app, collection, collection, playlist_name);
    }
    return save(whole_screen ? app.screen()->grabWindow(0) : app.grab(), out) ? 0 : 1;
}

int swap_picture(const QString& out) {
    QTemporaryDir work;
    const QString main = work.filePath("collection.nml");
    const QString list = work.filePath("stems to remove.nml");
    copy(examples("collection.nml"), main);
    copy(examples("stems to remove.nml"), list);
    App app(std::make_unique<AnsweringDialogs>(), nullptr, std::make_unique<SettingsInMemory>());
    AppSeams::set_running_programs(app, [] { return std::vector<std::string>{}; });
    app.show();
    settle(app);
    preview(app, main, list, {});
    app.on_fix();
    settle(app);
    app.findChild<QWidget*>("status")->setProperty("plainText", QString());  // the log shows what the swap says
    app.swap_in();
    settle(app);
    return save(app.grab(), out) ? 0 : 1;
}

// Saves the box that opens next, after `wait` ms, and closes it.
void grab_next_box(const QString& file, bool whole_screen = false, int wait = 600) {
    QTimer::singleShot(wait, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        save(whole_screen ? QGuiApplication::primaryScreen()->grabWindow(0) : modal->grab(), file);
        modal->close();
    });
}

int dialogs_pictures(const QString& folder) {
    QDir().mkpath(folder);
    QTemporaryDir work;
    const QString main = work.filePath("collection.nml");
    const QString list = work.filePath("stems to remove.nml");
    copy(examples("collection.nml"), main);
    copy(examples("stems to remove.nml"), list);
    copy(list, work.filePath("warmup.nml"));
    App app(nullptr, nullptr, std::make_unique<SettingsInMemory>());
    AppSeams::set_running_programs(app, [] { return std::vector<std::string>{}; });
    app.show();
    settle(app);
    grab_next_box(folder + "/file-dialog.png");
    app.browse_main();
    grab_next_box(folder + "/message-box.png");
    app.scan_playlists();  // no playlist file: the "Missing file" warning
    preview(app, main, list, {});
    save(app.grab(), folder + "/preview.png");
    // The question of a save after the playlist file changed: a window of its own.
    find<QLineEdit>(app, "subset_entry")->setText(QDir::toNativeSeparators(work.filePath("warmup.nml")));
    grab_next_box(folder + "/stale-question.png", true);
    app.on_fix();
    find<QLineEdit>(app, "subset_entry")->setText(QDir::toNativeSeparators(list));
    // A save held at work for a moment, then its Done box.
    std::atomic<int> steps{0};
    std::atomic<bool> hold{true};
    AppSeams::set_work_hook(app, [&](const std::atomic<bool>& cancel) {
        if (++steps < 2) return;
        while (hold && !cancel) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    app.on_fix();
    for (int i = 0; i < 400 && steps < 2; ++i) QApplication::processEvents();
    QTimer::singleShot(300, [&] {
        save(app.grab(), folder + "/save-in-progress.png");
        hold = false;
    });
    grab_next_box(folder + "/done-box.png", false, 900);
    settle(app);
    AppSeams::set_work_hook(app, {});
    grab_next_box(folder + "/swap-question.png", true);
    app.swap_in();
    return 0;
}

// A made-up collection of a DJ's Windows laptop: `tracks` tracks on D:, every fourth a stem file,
// and a playlist "stems" of the first 30 stem tracks.
int demo_collection(const QString& folder, int tracks) {
    const char* artists[] = {"Marla Quinn",  "Oskar Veldt",  "Juno Arkady",  "The Tidewater Set", "Ines Moray",
                             "Pale Orchard", "Kito & Brann", "Saffron Hale", "Low Meridian",      "Ezra Cole"};
    const char* words[] = {"Night",   "Signal", "Copper", "Drift",   "Harbour", "Echo",  "Glass",
                           "Ember",   "Static", "Velvet", "North",   "Runner",  "Prism", "Tide",
                           "Lantern", "Orbit",  "Haze",   "Circuit", "Amber",   "Silk"};
    QDir().mkpath(folder);
    QString entries;
    QString playlist;
    int stems = 0;
    for (int i = 0; i < tracks; ++i) {
        const QString artist = artists[i % 10];
        // Two words of twenty: four hundred titles before one comes again.
        const QString title =
            QString("%1 %2%3").arg(words[i % 20], words[(i / 20 + 7) % 20], i % 3 == 0 ? " (Extended Mix)" : "");
        const bool stem = i % 4 == 0;
        const QString file = QString("%1 - %2%3").arg(artist, title, stem ? ".stem.mp4" : ".mp3");
        const QString dir = "/:Traktor_Library/:" + artist + "/:";
        auto escaped = [](QString s) { return s.replace("&", "&amp;"); };
        entries += QString(
                       "<ENTRY MODIFIED_DATE=\"2026/11/2\" MODIFIED_TIME=\"%1\" TITLE=\"%2\" ARTIST=\"%3\">"
                       "<LOCATION DIR=\"%4\" FILE=\"%5\" VOLUME=\"D:\" VOLUMEID=\"d\"></LOCATION>"
                       "<ALBUM TITLE=\"Demo\"></ALBUM><INFO BITRATE=\"320000\" GENRE=\"House\" PLAYTIME=\"%6\" "
                       "FLAGS=\"%7\"></INFO>%8</ENTRY>\n")
                       .arg(30000 + i)
                       .arg(escaped(title), escaped(artist), escaped(dir), escaped(file))
                       .arg(300 + i % 120)
                       .arg(stem ? 76 : 12)
                       .arg(stem ? "<STEMS STEMS=\"{&quot;stems&quot;:[]}\"></STEMS>" : "");
        if (stem && stems < 30) {
            ++stems;
            playlist += "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"D:" + escaped(dir) + escaped(file) +
                        "\"></PRIMARYKEY></ENTRY>\n";
        }
    }
    QFile out(folder + "/collection.nml");
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                      "<NML VERSION=\"19\"><HEAD COMPANY=\"www.native-instruments.com\" PROGRAM=\"Traktor\"></HEAD>\n"
                      "<MUSICFOLDERS></MUSICFOLDERS>\n<COLLECTION ENTRIES=\"%1\">%2</COLLECTION>\n"
                      "<PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES COUNT=\"1\">"
                      "<NODE TYPE=\"PLAYLIST\" NAME=\"stems\"><PLAYLIST ENTRIES=\"%3\" TYPE=\"LIST\" UUID=\"demo\">%4"
                      "</PLAYLIST></NODE></SUBNODES></NODE></PLAYLISTS>\n</NML>\n")
                  .arg(tracks)
                  .arg(entries)
                  .arg(stems)
                  .arg(playlist)
                  .toUtf8());
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: quarnelle-screenshots [--language CODE [--longer]] window OUT.png [--screen] [COLLECTION "
                 "[PLAYLIST-NAME]]\n"
                 "       quarnelle-screenshots swap OUT.png\n"
                 "       quarnelle-screenshots dialogs FOLDER\n"
                 "       quarnelle-screenshots demo FOLDER [TRACKS]\n");
    return 2;
}

}  // namespace
}  // namespace quarnelle

int main(int argc, char** argv) {
    using namespace quarnelle;
    // The collection needs no window, nor a screen to show one on.
    if (argc >= 3 && std::string(argv[1]) == "demo") {
        return demo_collection(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::atoi(argv[3]) : 120);
    }
    QApplication application(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    const qsizetype language = args.indexOf("--language");
    const QString code = language >= 0 ? args.value(language + 1) : QString("en");
    if (language >= 0) args.remove(language, std::min<qsizetype>(2, args.size() - language));
    if (args.removeAll("--longer") > 0) {
        use_language(code, longer_catalogue(code));
    } else {
        use_language(code);
    }
    if (args.size() < 2) return usage();
    const QString& mode = args[0];
    ui::init_image_library();
    ui::set_resource_folder(QUARNELLE_SOURCE_DIR "/resources");
    if (mode == "window") {
        QStringList rest = args.mid(2);
        const bool screen = rest.removeAll("--screen") > 0;
        return window_picture(args[1], screen, rest.value(0), rest.value(1));
    }
    if (mode == "swap") return swap_picture(args[1]);
    if (mode == "dialogs") return dialogs_pictures(args[1]);
    return usage();
}
