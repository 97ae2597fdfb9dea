// ORPA: start-up of the program.
#include <QApplication>
#include <QMainWindow>

#include "orpa_version.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ORPA_TITLE);
    QApplication::setApplicationVersion(ORPA_VERSION);
    QMainWindow window;
    window.setWindowTitle(ORPA_TITLE);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
