#include <QApplication>

#include "app/app.h"
#include "ui/logo.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnelle::ui::init_image_library();
    quarnelle::App window;
    window.show();
    return application.exec();
}
