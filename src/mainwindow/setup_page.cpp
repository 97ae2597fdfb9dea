#include "mainwindow/setup_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "mainwindow/controls.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "model/numeric.h"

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

void SetupPage::Design(const PageGrid& grid, int areaGraphHeight) {
    const int M = grid.margin;
    fraSpk->setGeometry(grid.left, grid.below, grid.columnWidth, fraSpk->height());
    BassBox_fra->setGeometry(grid.right, grid.top, BassBox_fra->sizeHint().width(),
                             grid.stripHeight);
    fraSPLControls->setGeometry(BassBox_fra->geometry().right() + 1 + M, grid.top,
                                fraSPLControls->sizeHint().width(), grid.stripHeight);
    const int warningHeight = 2 * Warning_lbl->fontMetrics().lineSpacing() + 6;
    Warning_fra->setGeometry(grid.right, grid.below, Warning_fra->width(), warningHeight);
    AreaSpl_pbx->resize(AreaSpl_pbx->width(), areaGraphHeight);
    const int optimizeWidth =
        std::max(Optimize_cmd->sizeHint().width(), chkDrawLine->sizeHint().width());
    Optimize_cmd->resize(optimizeWidth, Optimize_cmd->sizeHint().height());
    chkDrawLine->resize(optimizeWidth, chkDrawLine->sizeHint().height());
}

int SetupPage::Arrange(int tabW, int tabH, int margin, int projectBottom) {
    const int M = margin;
    int top;
    if (Warning_fra->isVisibleTo(this)) {
        top = Warning_fra->y() + Warning_fra->height() + M;
    } else {
        top = projectBottom + M;
    }
    const int left = fraSpk->x() + fraSpk->width() + M;
    const int width = tabW - left - 2 * M;
    const int height = tabH - top - AreaSpl_pbx->height() - 3 * M;
    Main_pbx->setGeometry(left, top, width, height);
    Warning_fra->resize(std::max(0, tabW - Warning_fra->x() - 2 * M), Warning_fra->height());
    const int areaTop = top + height + M;
    AreaSpl_pbx->setGeometry(left, areaTop, width - 3 * M - Optimize_cmd->width(),
                             AreaSpl_pbx->height());
    const int optTop = areaTop + ToInt32(static_cast<double>(AreaSpl_pbx->height())) / 2 -
                       Optimize_cmd->height() - 2 * M;
    Optimize_cmd->move(AreaSpl_pbx->x() + AreaSpl_pbx->width() + 2 * M, optTop);
    chkDrawLine->move(Optimize_cmd->x(), optTop + Optimize_cmd->height() + 2 * M);
    Main_pbx->show();
    AreaSpl_pbx->show();
    return top;
}

std::vector<QLabel*> SetupPage::UnitLabels() const {
    return {fraSpk->lblUnitsCradle[0], fraSpk->lblUnitsCradle[1], BassBox_fra->lblUnitsBass[0],
            BassBox_fra->lblUnitsBass[1]};
}

std::vector<QLabel*> SetupPage::AngleLabels() const {
    return {fraSpk->lblAngleMeas3, fraSpk->lblAngleMeas4, fraSpk->lblAngleMeas5};
}

std::vector<QFrame*> SetupPage::Dividers() const {
    return {fraSpk->LineDivider[0], fraSpk->LineDivider[1], fraSPLControls->LineDivider[0],
            fraSPLControls->LineDivider[1], BassBox_fra->LineDivider9};
}

}  // namespace orpa
