#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "test_util.h"
#include "ui/fonts.h"
#include "ui/header.h"
#include "ui/logo.h"
#include "ui/palette.h"
#include "ui/pill_button.h"
#include "ui/styles.h"
#include "ui/ui_testing.h"
#include "waits.h"

namespace quarnelle::ui {
namespace {

// Records the titles of the boxes and dialogs the window would show; none is expected here.
class RecordingDialogs : public Dialogs {
public:
    explicit RecordingDialogs(QStringList* shown) : shown_(shown) {}
    void message(QWidget*, Kind, const QString& title, const QString&) override { shown_->append(title); }
    QString open_file(QWidget*, const QString& title, const QString&, const QString&) override {
        shown_->append(title);
        return {};
    }
    QString save_file(QWidget*, const QString& title, const QString&, const QString&) override {
        shown_->append(title);
        return {};
    }
    int question(QWidget*, const QString& title, const QString&, const QStringList&, int) override {
        shown_->append(title);
        return -1;
    }
    bool show_folder(const QString& folder) override {
        shown_->append(folder);
        return true;
    }

private:
    QStringList* shown_;
};

// The window's widgets and the program's own boxes show "Didact Gothic"; the application's font,
// which the file dialogs and every other window take, stays the platform's.
TEST(Fonts, EveryRoleIsDidactGothicInTheWindowAndItsBoxesOnly) {
    const QString platform_family = QApplication::font().family();
    ASSERT_NE(platform_family, kFamily);
    QStringList shown;
    App app(std::make_unique<RecordingDialogs>(&shown));
    for (FontRole role : {FontRole::general, FontRole::menu, FontRole::text, FontRole::fixed, FontRole::icon}) {
        EXPECT_EQ(standard_font(role).family(), "Didact Gothic");
        EXPECT_EQ(standard_font(role).pointSize(), 16);
    }
    EXPECT_EQ(standard_font(FontRole::heading).family(), "Didact Gothic");
    EXPECT_EQ(standard_font(FontRole::heading).pointSize(), 18);
    EXPECT_EQ(QApplication::font().family(), platform_family);
    EXPECT_TRUE(load_bundled_font());
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    auto* entry = app.findChild<QLineEdit*>("main_entry");
    EXPECT_EQ(QFontInfo(entry->font()).family(), "Didact Gothic");
    EXPECT_EQ(entry->font().pointSize(), 16);
    auto* table = app.findChild<QTreeView*>("tree_left");
    EXPECT_EQ(QFontInfo(table->font()).family(), "Didact Gothic");
    EXPECT_EQ(QFontInfo(table->header()->font()).family(), "Didact Gothic");
    EXPECT_TRUE(shown.isEmpty());

    // A box of the window's shows in the window's font and palette.
    QMessageBox box(QMessageBox::Warning, "Missing file", "Please select a valid MAIN collection.nml", QMessageBox::Ok,
                    &app);
    style_box(&box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // the icon
        EXPECT_EQ(QFontInfo(label->font()).family(), "Didact Gothic") << label->text().toStdString();
    }
    EXPECT_EQ(box.grab().toImage().pixelColor(2, 2), palette::kAppBg);
}

// The pill and the banner: the rectangle filled but its corners, each corner an arc from r/2
// before it to r/2 after it, the same at every size and corner parameter.
TEST(RoundRect, TwelvePointsAndCorners) {
    const struct { double x1, y1, x2, y2, r; } cases[] = {{1, 1, 99, 41, 16}, {2, 2, 498, 46, 12}, {0, 0, 20, 20, 10}};
    for (const auto& c : cases) {
        const QRectF rect(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2));
        const auto points = round_rect_points(c.x1, c.y1, c.x2, c.y2, c.r);
        for (const QPointF& p : points) {
            EXPECT_TRUE(p.x() == c.x1 || p.x() == c.x2 || p.y() == c.y1 || p.y() == c.y2) << p.x() << "," << p.y();
        }
        for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}) {
            EXPECT_NE(std::find(points.begin(), points.end(), corner), points.end()) << corner.x() << "," << corner.y();
        }
        const QPainterPath path = round_rect(c.x1, c.y1, c.x2, c.y2, c.r);
        EXPECT_EQ(path.boundingRect(), rect) << c.r;
        EXPECT_TRUE(path.contains(rect.center()));
        // Each corner's arc passes r/8 from the corner on both axes: a quarter of each end, r/2
        // from the corner, and half the corner.
        const double a = c.r / 8;
        const double d = 0.2;
        const struct {
            QPointF corner;
            QPointF inward;
        } corners[] = {{rect.topLeft(), {1, 1}},
                       {rect.topRight(), {-1, 1}},
                       {rect.bottomRight(), {-1, -1}},
                       {rect.bottomLeft(), {1, -1}}};
        for (const auto& k : corners) {
            EXPECT_TRUE(path.contains(k.corner + k.inward * (a + d))) << k.corner.x() << "," << k.corner.y();
            EXPECT_FALSE(path.contains(k.corner + k.inward * (a - d))) << k.corner.x() << "," << k.corner.y();
        }
    }
}

// A longer caption widens the button by just its own width; the height is the font's, whatever
// the caption; a new caption resizes the button as if it had been made with it.
TEST(PillButton, SizeFollowsTheCaption) {
    QWidget parent;
    const QFontMetrics metrics(default_button_font());
    const PillButton reference(&parent, "preview");
    const int padding = reference.sizeHint().width() - metrics.horizontalAdvance("preview");
    EXPECT_GT(padding, 0);
    EXPECT_GT(reference.sizeHint().height(), metrics.height());
    for (const QString caption : {"", "i", "remove & save", "swap in…", "undo swap — WWWWWWWWWWWWWWWW"}) {
        PillButton button(&parent, caption);
        EXPECT_EQ(button.sizeHint(), QSize(metrics.horizontalAdvance(caption) + padding, reference.sizeHint().height()))
            << caption.toStdString();
        PillButton renamed(&parent, "preview");
        renamed.setText(caption);
        EXPECT_EQ(renamed.sizeHint(), button.sizeHint()) << caption.toStdString();
    }
}

TEST(PillButton, HoverColoursAndPresses) {
    QWidget parent;
    parent.resize(300, 100);
    int runs = 0;
    PillButton button(
        &parent, "preview", [&] { ++runs; }, palette::kYellow);
    EXPECT_EQ(button.fill(), palette::kYellow);  // the constructor's fill until the pointer enters
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.fill(), palette::kRed);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.fill(), palette::kOrange);

    // A press runs the command once, after the press has been handled; the release does nothing.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(1, 1));  // a corner outside the shape
    EXPECT_EQ(runs, 0);
    ASSERT_SOON(runs == 1, 5000);
    // What schedules nothing leaves nothing pending: no waiting needed to see that nothing runs.
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(ui::pending_commands(button), 0);
    EXPECT_EQ(runs, 1);
    QTest::mouseDClick(&button, Qt::LeftButton);
    ASSERT_SOON(runs == 2, 5000);
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_EQ(ui::pending_commands(button), 0);
    EXPECT_EQ(runs, 2);

    // Without a command a press clicks and nothing runs; a disabled button does not click.
    PillButton idle(&parent, "idle");
    int clicks = 0;
    QObject::connect(&idle, &QAbstractButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&idle, Qt::LeftButton);
    ASSERT_SOON(ui::pending_commands(idle) == 0, 5000);
    EXPECT_EQ(clicks, 1);
    idle.setEnabled(false);
    QTest::mouseClick(&idle, Qt::LeftButton);
    EXPECT_EQ(ui::pending_commands(idle), 0);
    EXPECT_EQ(clicks, 1);
    idle.setEnabled(true);
    QApplication::sendEvent(&idle, &enter);
    EXPECT_EQ(idle.fill(), palette::kRed);
    // It says what it is to screen readers: a button, with its text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "preview");
}

TEST(Header, LayoutAndPaintingAtAnySize) {
    HeaderLayout l = header_layout(QSize(1476, 48));
    EXPECT_EQ(l.banner, QRectF(QPointF(2, 2), QPointF(1474, 46)));
    EXPECT_DOUBLE_EQ(l.title.left(), 20);
    EXPECT_DOUBLE_EQ(l.title.center().y(), 24);
    EXPECT_DOUBLE_EQ(l.subtitle.right(), 1476 - 16);
    EXPECT_DOUBLE_EQ(l.subtitle.center().y(), 24);
    // Any size paints, tiny ones included, and covers the whole canvas; where there is room for
    // the rim, the corner is the background and the banner's middle is yellow.
    for (QSize size :
         {QSize(0, 0), QSize(1, 1), QSize(3, 3), QSize(4, 48), QSize(200, 48), QSize(3000, 48), QSize(1500, 49)}) {
        QImage image(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            paint_header(painter, size);
        }
        if (size.isEmpty()) continue;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                ASSERT_NE(QColor(image.pixel(x, y)), QColor(Qt::magenta)) << x << "," << y;
            }
        }
        if (size.width() >= 200) {
            EXPECT_EQ(QColor(image.pixel(0, 0)), palette::kAppBg) << size.width();
            EXPECT_EQ(QColor(image.pixel(size.width() / 2, 4)), palette::kYellow) << size.width();
        }
    }
    QImage image(600, 48, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        paint_header(painter, image.size());
    }
    EXPECT_EQ(QColor(image.pixel(1, 24)), palette::kAppBg);  // the rim
    EXPECT_EQ(QColor(image.pixel(300, 4)), palette::kYellow);
}

TEST(Logo, SizeRule) {
    struct Case {
        int bar;
        QSize base, shown;
    };
    const Case cases[] = {
        {800, {800, 200}, {184, 46}}, {800, {2000, 100}, {420, 21}}, {800, {23, 23}, {46, 46}},
        {800, {10000, 1}, {420, 1}},  {800, {100, 43}, {106, 45}},   {800, {47, 1}, {419, 8}},
        {1, {800, 200}, {160, 40}},   {1, {1000, 1000}, {46, 46}},   {600, {800, 200}, {184, 46}},
        {0, {800, 200}, {160, 40}},   {600, {2000, 100}, {240, 12}},
    };
    for (const Case& c : cases) EXPECT_EQ(logo_size(c.bar, c.base), c.shown) << c.bar << " " << c.base.width();
}

// The scaled logo keeps its colours where they are flat, and a half-transparent colour stays that
// colour (not darkened towards the transparent black around it) at that transparency.
TEST(Logo, ScaledWithItsColoursAndTransparency) {
    if (!image_library_available()) GTEST_SKIP() << "built without an image library";
    testing::TempDir dir;
    QImage picture(400, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) picture.setPixelColor(x, y, QColor(211, 84, 0, 255));     // ORANGE
        for (int x = 200; x < 300; ++x) picture.setPixelColor(x, y, QColor(253, 196, 0, 128));  // YELLOW, half
    }
    const QString file = QString::fromStdString(dir.file("logo.png"));
    ASSERT_TRUE(picture.save(file, "PNG"));
    std::unique_ptr<BaseLogo> base = BaseLogo::open(file);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->size(), QSize(400, 100));
    const QImage scaled = base->resized({184, 46});
    ASSERT_EQ(scaled.size(), QSize(184, 46));
    auto close_to = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2 && std::abs(a.alpha() - b.alpha()) <= 2;
    };
    EXPECT_PRED2(close_to, scaled.pixelColor(40, 23), QColor(211, 84, 0, 255));
    EXPECT_PRED2(close_to, scaled.pixelColor(115, 23), QColor(253, 196, 0, 128));
    EXPECT_EQ(scaled.pixelColor(170, 23).alpha(), 0);
    // At the edge of the half-transparent part the colour is kept and only the alpha falls.
    const QColor edge = scaled.pixelColor(137, 23);
    EXPECT_PRED2(close_to, QColor(edge.red(), edge.green(), edge.blue(), 128), QColor(253, 196, 0, 128));
    EXPECT_LT(edge.alpha(), 128);
    EXPECT_EQ(base->resized({}).isNull(), true);
}

// Gives a test a resource folder of its own. Images are written first, then window() points the
// resource folder at them and opens the App.
class LogoFolder : public ::testing::Test {
protected:
    // The resource folder is set outside the fixture and outlives it; without this, later tests
    // would go on looking in this test's folder.
    void TearDown() override { set_resource_folder(QUARNELLE_SOURCE_DIR "/resources"); }
    void image(const std::string& name, QSize size) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(palette::kOrange);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(img.save(QString::fromStdString(dir.file(name)), "PNG"));
    }
    std::unique_ptr<App> window() {
        set_resource_folder(QString::fromStdString(dir.path().string()));
        auto app = std::make_unique<App>(std::make_unique<RecordingDialogs>(&shown));
        app->show();
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        QTest::qWait(100);  // the first placement comes 50 ms after start
        return app;
    }
    // Null when the window has no such label, which is how the tests recognise a missing logo.
    static QLabel* logo(const App& app) { return app.findChild<QLabel*>("logo"); }
    static int bar_width(const App& app) { return app.findChild<QWidget*>("actions")->width(); }
    testing::TempDir dir;
    QStringList shown;
};

TEST_F(LogoFolder, CandidatesInOrder) {
    set_resource_folder(QString::fromStdString(dir.path().string()));
    EXPECT_FALSE(find_logo_path());
    image("mossglint.png", {10, 10});
    // Paths as Qt writes them, with "/"; the file they name (Windows does not tell "mossGlint.png"
    // from "mossglint.png").
    auto file = [&](const char* name) { return QDir::fromNativeSeparators(QString::fromStdString(dir.file(name))); };
    // Searches afresh on every call, so files added in between count. No path at all becomes "",
    // which matches none of the expected files.
    auto found = [&] { return QFileInfo(find_logo_path().value_or("")); };
    EXPECT_EQ(found(), QFileInfo(file("mossglint.png")));
    // QVR.png is the first candidate, so this folder would win if existence alone decided.
    std::filesystem::create_directory(dir.file("QVR.png"));  // a folder is passed over
    EXPECT_EQ(found(), QFileInfo(file("mossglint.png")));
    // Comes before "mossglint.png" in the order. Where file names ignore case, this overwrites
    // that file instead of adding a second one.
    image("mossGlint.png", {10, 10});
    EXPECT_EQ(found(), QFileInfo(file("mossGlint.png")));
    EXPECT_EQ(resource_path("x.png"), file("x.png"));
}

TEST_F(LogoFolder, PlacedForTheBarOrAtItsOwnSize) {
    image("QVR.png", {800, 200});
    auto app = window();
    ASSERT_NE(logo(*app), nullptr);
    QSize size = logo(*app)->pixmap().size();
    if (image_library_available()) {
        EXPECT_EQ(size, logo_size(bar_width(*app), {800, 200}));
        app->resize(980, 640);
        EXPECT_SOON(logo(*app)->pixmap().size() == logo_size(bar_width(*app), {800, 200}), 5000);
    } else {
        EXPECT_EQ(size, QSize(800, 200));
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(LogoFolder, UndecodableFirstCandidateMeansNoLogo) {
    testing::write_file(dir.file("QVR.png"), "not a picture");
    image("mossGlint.png", {100, 43});  // never tried: the first candidate exists
    auto app = window();
    EXPECT_EQ(logo(*app), nullptr);
    // Nothing is reported: no box, no log line.
    EXPECT_TRUE(shown.isEmpty());
    // The status still holds just its opening line, so the failed decoding left no trace there.
    EXPECT_EQ(app->findChild<QPlainTextEdit*>("status")->toPlainText(),
              "ready • choose files, preview, then remove & save");
}

TEST_F(LogoFolder, NoLogoAtAll) {
    auto app = window();
    EXPECT_EQ(logo(*app), nullptr);
    EXPECT_TRUE(app->isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
}  // namespace quarnelle::ui
