#include "mainwindow/setup_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/controls.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"

namespace orpa {

SetupPage::SetupPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraBackgr(1)"));
    fraSpk = new SpeakerPanel(this);
    BassBox_fra = new BassBoxPanel(this);
    fraSPLControls = new SplControlsPanel(this);

    Warning_fra = MakeFrame(this, QStringLiteral("Warning_fra"));
    Warning_lbl = MakeLabel(Warning_fra, QStringLiteral("Warning_lbl"));
    Warning_lbl->setWordWrap(true);
    QPalette pal = Warning_lbl->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    Warning_lbl->setPalette(pal);
    auto* wl = new QHBoxLayout(Warning_fra);
    wl->setContentsMargins(4, 2, 4, 2);
    wl->addWidget(Warning_lbl);
    Warning_fra->hide();

    Main_pbx = MakePicture(this, QStringLiteral("Main_pbx"));
    AreaSpl_pbx = MakePicture(this, QStringLiteral("AreaSpl_pbx"));
    Optimize_cmd = MakeButton(this, QStringLiteral("Optimize_cmd"));
    chkDrawLine = MakeCheck(this, QStringLiteral("chkDrawLine"));
}

}  // namespace orpa
