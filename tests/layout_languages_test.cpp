// The window in each of its languages on a laptop's 1366 × 768: every button, heading, caption and
// box shows its whole text, and the Language menu changes the window's texts at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/app.h"
#include "app/app_testing.h"
#include "app/elided_label.h"
#include "app/language.h"
#include "settings/settings.h"
#include "settings/settings_testing.h"
#include "ui/pill_button.h"

namespace quarnelle {

bool on_laptop_screen(const std::string& test);

namespace {

// The language of a run of the window: a code of the Language menu, or its texts made longer.
struct Spoken {
    QString code;
    bool longer = false;
    std::string name() const { return (code + (longer ? " (longer)" : "")).toStdString(); }
};

std::vector<Spoken> every_language() {
    std::vector<Spoken> all;
    for (const Language& language : languages()) all.push_back({language.code});
    // Until the translations come, texts a good deal longer than English show where a layout breaks.
    all.push_back({"de", true});
    all.push_back({"ja", true});
    return all;
}

void speak(const Spoken& spoken) {
    if (spoken.longer) {
        use_language(spoken.code, longer_catalogue(spoken.code));
    } else {
        use_language(spoken.code);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// What of `window` shows less than its whole text: a button narrower than its text needs, a
// caption or a check box narrower than its hint, a heading cut short.
QStringList cut_texts(QWidget* window) {
    QStringList cut;
    for (ui::PillButton* button : window->findChildren<ui::PillButton*>()) {
        if (button->isVisibleTo(window) && button->width() < button->sizeHint().width()) cut << button->text();
    }
    for (QLabel* label : window->findChildren<QLabel*>("caption")) {
        if (auto* heading = qobject_cast<ElidedLabel*>(label)) {
            if (is_cut(*heading)) cut << heading->toolTip();
        } else if (label->width() < label->sizeHint().width()) {
            cut << label->text();
        }
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        if (box->width() < box->sizeHint().width()) cut << box->text();
    }
    return cut;
}

// The buttons of each question the window asks, shown by the real boxes, whole.
QStringList cut_box_buttons(App& app) {
    const QStringList answer_sets[] = {
        {App::tr("Preview again"), App::tr("Save the previewed tracks"), App::tr("Cancel")},
        {App::tr("Save as…"), App::tr("Cancel")},
        {App::tr("Swap in"), App::tr("Cancel")},
        {App::tr("Undo swap"), App::tr("Cancel")},
        {App::tr("Restore"), App::tr("Cancel")},
        {App::tr("Put it back"), App::tr("Cancel")},
        {App::tr("Preview every playlist"), App::tr("Cancel")},
    };
    QStringList cut;
    QtDialogs dialogs;
    for (const QStringList& answers : answer_sets) {
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                // The text, and the style's 18-pixel padding on each side.
                const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * 18;
                if (button->width() < needed) cut << button->text();
            }
            modal->close();
        });
        dialogs.question(&app, App::tr("Swap in"), App::tr("Save the fixed collection as"), answers, 0);
    }
    return cut;
}

struct Languages : ::testing::Test {
    void TearDown() override { use_language("en"); }
};

TEST_F(Languages, EveryTextOfTheWindowAndItsBoxesShowsWholeOnALaptopInEachLanguage) {
    if (!on_laptop_screen("Languages.EveryTextOfTheWindowAndItsBoxesShowsWholeOnALaptopInEachLanguage")) return;
    for (const Spoken& spoken : every_language()) {
        SCOPED_TRACE(spoken.name());
        speak(spoken);
        App app(nullptr, nullptr, std::make_unique<SettingsInMemory>());
        app.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
        QTest::qWait(20);
        EXPECT_EQ(cut_texts(&app), QStringList());
        EXPECT_EQ(cut_box_buttons(app), QStringList());
    }
}

// A language chosen in the menu changes the window's buttons, captions, headings and menus at
// once, is remembered, and English comes back as it was, word for word.
TEST_F(Languages, TheLanguageMenuChangesTheWindowAtOnceAndIsRemembered) {
    auto* settings = new SettingsInMemory;
    App app(nullptr, nullptr, std::unique_ptr<SettingsStore>(settings));
    const auto texts = [&app] {
        QStringList all;
        for (ui::PillButton* button : app.findChildren<ui::PillButton*>()) all << button->text();
        for (QLabel* label : app.findChildren<QLabel*>("caption")) {
            auto* heading = qobject_cast<ElidedLabel*>(label);
            all << (heading != nullptr ? heading->toolTip() : label->text());
        }
        for (QMenu* menu : app.findChildren<QMenuBar*>("menu_bar").front()->findChildren<QMenu*>()) {
            if (!menu->objectName().isEmpty()) all << menu->title();
        }
        all << app.windowTitle();
        return all;
    };
    const QStringList english = texts();
    ASSERT_TRUE(english.contains("preview"));
    ASSERT_TRUE(english.contains("&Language"));

    // The menu's entry for German, with a catalogue of texts made longer in its place.
    QAction* german = app.findChild<QAction*>("language_de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->text(), "Deutsch");
    german->trigger();
    EXPECT_EQ(current_language(), "de");
    EXPECT_EQ(settings->load().get(setting::kLanguage), "de");
    use_language("de", longer_catalogue());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    const QStringList longer = texts();
    ASSERT_EQ(longer.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i)
        EXPECT_TRUE(longer[i].startsWith(english[i] + " ä")) << longer[i].toStdString();

    QAction* back = app.findChild<QAction*>("language_en");
    ASSERT_NE(back, nullptr);
    back->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), english);
    EXPECT_EQ(settings->load().get(setting::kLanguage), "en");
    EXPECT_EQ(start_language(settings->load()), "en");
}

}  // namespace
}  // namespace quarnelle
