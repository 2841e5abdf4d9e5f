#include <QApplication>

#include "app/app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnelle::App window;
    window.show();
    return application.exec();
}
