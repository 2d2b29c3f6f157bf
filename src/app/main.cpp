#include "app/VelmarkApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    CVelmarkApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
