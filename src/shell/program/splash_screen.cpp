/*
 * Shows artwork and title in a fixed 480 x 300 window while a timer steps through loading and
 * closing. The constructor starts the timer, but ticks arrive only once an event loop runs, such
 * as that of exec(). The count in iSplashTick decides both what SplashTimer_Timer does and whether
 * closeEvent lets the window go.
 */
#include "shell/program/splash_screen.h"

#include <QCloseEvent>
#include <QLabel>

#include "orpa_version.h"
#include "shell/base/ui_util.h"
#include "shell/program/artwork.h"
#include "text/string_ids.h"

namespace orpa {

frmSplashScreen::frmSplashScreen(std::function<bool()> load, int intervalMs, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), load_(std::move(load)) {
    setObjectName("frmSplashScreen");
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x68));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(480, 300);

    imgSplash = new QLabel(this);
    imgSplash->setGeometry(0, 0, 480, 220);
    imgSplash->setPixmap(SplashArt(imgSplash->size()));
    // Made after imgSplash so that it is stacked above it.
    Image1 = new QLabel(this);
    Image1->setGeometry(400, 14, 66, 61);
    Image1->setPixmap(MakerLogo(Image1->size()));
    lblTitle = new QLabel(this);
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    lblTitle->setFont(f);

    // Load: captions, then the title from the program's own name and version.
    SetCaptions();
    // Set after SetCaptions, which writes to the same label. adjustSize must then run before the
    // move, which centres by the label's width: 200 wide gives x = 140.
    lblTitle->setText(QStringLiteral(ORPA_TITLE) + Tr(kStrVersionSpaced) + ORPA_VERSION);
    lblTitle->adjustSize();
    lblTitle->move((width() - lblTitle->width()) / 2, 238);
    SetTopMost(this, true);
    iSplashTick = 0;

    SplashTimer.setInterval(intervalMs);
    connect(&SplashTimer, &QTimer::timeout, this, [this] { SplashTimer_Timer(); });
    SplashTimer.start();
}

void frmSplashScreen::closeEvent(QCloseEvent* event) {
    if (iSplashTick < 4) event->ignore();
}

void frmSplashScreen::SetCaptions() {
    lblTitle->setText(Tr(kStrMenuAboutSorvane));
}

void frmSplashScreen::SplashTimer_Timer() {
    ++iSplashTick;
    if (iSplashTick == 1) {
        // No tick may overtake the load (a message box shown by it runs the event loop).
        SplashTimer.stop();
        // An empty load_ counts as success. On failure done() is used, because reject() does
        // nothing here.
        if (load_ && !load_()) {
            done(QDialog::Rejected);
            return;
        }
        SplashTimer.start();
    } else if (iSplashTick == 4) {
        SplashTimer.stop();
        accept();
    }
}

}  // namespace orpa
