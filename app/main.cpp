#include <QApplication>

#include "app/app.h"
#include "app/language.h"
#include "settings/settings.h"
#include "ui/logo.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnelle::ui::init_image_library();
    // The language the DJ chose, else the system's: before the window, which is made in it.
    quarnelle::use_language(quarnelle::start_language(quarnelle::SettingsFile().load()));
    quarnelle::App window;
    window.show();
    return application.exec();
}
