// ORPA: the program's entry. Start-up, splash and exit live in the shell; the main window
// comes from the main-window library.
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>

#include "shell/app_state.h"
#include "shell/startup.h"
#include "shell/ui_util.h"

#if __has_include("mainwindow/main_window.h")
#include "mainwindow/main_window.h"
#define ORPA_HAS_MAIN_WINDOW 1
#endif

namespace {

#ifndef ORPA_HAS_MAIN_WINDOW
// Stands in for the main window while the main-window library has none: shows the program's
// title on the screen's work area and exits as the main window does.
class StandInWindow : public QMainWindow {
public:
    StandInWindow() {
        setWindowTitle(orpa::Tr(1));
        setCentralWidget(new QLabel(orpa::Tr(144), this));
        const orpa::WorkArea a = orpa::GetWorkArea(this);
        setGeometry(a.lLeft / orpa::kTwipsPerPixel, a.lTop / orpa::kTwipsPerPixel,
                    a.lWidth / orpa::kTwipsPerPixel / 2, a.lHeight / orpa::kTwipsPerPixel / 2);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        orpa::ExitProgram(orpa::App(), orpa::App().settings.iShowDelay, this);
        event->accept();
    }
};
#endif

QWidget* CreateMain() {
#ifdef ORPA_HAS_MAIN_WINDOW
    return orpa::CreateMainWindow();
#else
    return new StandInWindow;
#endif
}

}  // namespace

int main(int argc, char** argv) { return orpa::RunProgram(argc, argv, CreateMain); }
