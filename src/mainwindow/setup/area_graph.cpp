// The area graph of the Setup page: its controls, their place beside the array view, the
// curve of the selected area and the fit line drawn over it.

#include "mainwindow/setup/area_graph.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "drawing/spl_graph.h"
#include "mainwindow/controls.h"
#include "model/numeric.h"
#include "shell/base/app_state.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

// The controls are made on the page, while this object only steers them and has the page as its
// QObject parent. Mouse events lose their keyboard modifiers here, and a click on the button is
// passed on as optimizeClicked.
AreaGraph::AreaGraph(QWidget* page) : QObject(page) {
    AreaSpl_pbx = MakePicture(page, QStringLiteral("AreaSpl_pbx"));
    Optimize_cmd = MakeButton(page, QStringLiteral("Optimize_cmd"));
    chkDrawLine = MakeCheck(page, QStringLiteral("chkDrawLine"));
    connect(chkDrawLine, &QCheckBox::toggled, this, [this] { chkDrawLine_Click(); });
    connect(AreaSpl_pbx, &PictureBox::mousePressed, this,
            [this](int b, Qt::KeyboardModifiers, double x, double y) {
                AreaSpl_pbx_MouseDown(b, x, y);
            });
    connect(AreaSpl_pbx, &PictureBox::mouseMoved, this,
            [this](int b, Qt::KeyboardModifiers, double x, double y) {
                AreaSpl_pbx_MouseMove(b, x, y);
            });
    connect(
        AreaSpl_pbx, &PictureBox::mouseReleased, this,
        [this](int b, Qt::KeyboardModifiers, double x, double y) { AreaSpl_pbx_MouseUp(b, x, y); });
    connect(Optimize_cmd, &QPushButton::clicked, this, &AreaGraph::optimizeClicked);
}

void AreaGraph::Retranslate() {
    AreaSpl_pbx->setToolTip(Tr(kStrFitLineHint));
    chkDrawLine->setText(Tr(kStrDrawFitLine));
    Optimize_cmd->setText(Tr(kStrOptimize));
}

// Button and tick box share the wider of their two hints: hints of 80 and 110 make both 110 wide.
// The hints depend on the captions, so texts come before this call, and Place, which reads these
// sizes, after it.
void AreaGraph::Design(int graphHeight) {
    AreaSpl_pbx->resize(AreaSpl_pbx->width(), graphHeight);
    const int optimizeWidth =
        std::max(Optimize_cmd->sizeHint().width(), chkDrawLine->sizeHint().width());
    Optimize_cmd->resize(optimizeWidth, Optimize_cmd->sizeHint().height());
    chkDrawLine->resize(optimizeWidth, chkDrawLine->sizeHint().height());
}

// With width 600, M 4 and a button 100 wide, the picture gets 600 - 12 - 100 = 488; the button
// starts 8 further right and ends at 596, one M before the edge.
void AreaGraph::Place(int left, int top, int width, int M) {
    AreaSpl_pbx->setGeometry(left, top, width - 3 * M - Optimize_cmd->width(),
                             AreaSpl_pbx->height());
    // Puts the gap between the two controls just above the picture's middle: for a height of 200,
    // a button 24 high and M 4, the button starts at 68 and the tick box at 100.
    const int optTop = top + ToInt32(static_cast<double>(AreaSpl_pbx->height())) / 2 -
                       Optimize_cmd->height() - 2 * M;
    Optimize_cmd->move(AreaSpl_pbx->x() + AreaSpl_pbx->width() + 2 * M, optTop);
    chkDrawLine->move(Optimize_cmd->x(), optTop + Optimize_cmd->height() + 2 * M);
}

int AreaGraph::Height() const {
    return AreaSpl_pbx->height();
}

void AreaGraph::SetShown(bool shown) {
    AreaSpl_pbx->setVisible(shown);
}

// Keeps the levels as the curve last drawn. The fit line is an overlay of the picture box and not
// part of this drawing, so the caller applies the holds afterwards.
void AreaGraph::DrawCurve(std::vector<float> levels, float length, int16_t area,
                          const DrawEnv& env) {
    gfaAreaSPL_ = std::move(levels);
    DrawSPLGraph(AreaSpl_pbx->canvas(), gfaAreaSPL_, length, area, 2.0f, kBlack, env);
    AreaSpl_pbx->update();
}

// While a line is shown, the picture's overlay is the one that counts. Otherwise the remembered
// ends come back marked hidden, even if areaLine_ still says visible, as it does after
// HideFitLine.
FitLine AreaGraph::AreaLine() const {
    if (const std::optional<OverlayLine>& shown = AreaSpl_pbx->fitLine()) {
        return {true, shown->x1, shown->y1, shown->x2, shown->y2};
    }
    FitLine hidden = areaLine_;
    hidden.visible = false;
    return hidden;
}

// The line is remembered even when hidden, so its ends are still there when it is next asked for.
void AreaGraph::SetAreaLine(const FitLine& line) {
    areaLine_ = line;
    PictureBox* pbx = AreaSpl_pbx;
    if (line.visible) {
        pbx->setFitLine(OverlayLine{line.x1, line.y1, line.x2, line.y2});
    } else {
        pbx->setFitLine(std::nullopt);
    }
}

void AreaGraph::HideFitLine() {
    AreaSpl_pbx->setFitLine(std::nullopt);
}

// Like the handlers below, this works on a copy of line and holds; nothing changes on screen until
// the line is written back through SetAreaLine.
void AreaGraph::ApplyFitLineHolds() {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLineApplyHolds(st);
    SetAreaLine(st.line);
}

double AreaGraph::AreaGraphPlotWidth() const {
    return GraphPlotWidth(AreaSpl_pbx->canvas().ScaleWidth());
}

// The button itself stores the availability, which OptimizeAvailable reads back; the reason
// appears as its tooltip.
void AreaGraph::SetOptimizeAvailable(bool available, const QString& reason) {
    Optimize_cmd->setEnabled(available);
    Optimize_cmd->setToolTip(reason);
}

bool AreaGraph::OptimizeAvailable() const {
    return Optimize_cmd->isEnabled();
}

void AreaGraph::chkDrawLine_Click() {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLineTick(st, chkDrawLine->isChecked(), AreaGraphPlotWidth());
    SetAreaLine(st.line);
}

// A press can change the holds as well as the line, so both are written back for the moves and the
// release that follow.
void AreaGraph::AreaSpl_pbx_MouseDown(int button, double x, double y) {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLinePress(st, button, chkDrawLine->isChecked(), x, y);
    SetFitLineHolds(st.hold1, st.hold2);
    SetAreaLine(st.line);
}

// Emits hovered on every move, with or without a fit line. The line is written back only when
// FitLineMove returns true, and the holds stay as the press left them.
void AreaGraph::AreaSpl_pbx_MouseMove(int buttons, double x, double y) {
    emit hovered();
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    if (FitLineMove(st, buttons, chkDrawLine->isChecked(), x, y)) SetAreaLine(st.line);
}

void AreaGraph::AreaSpl_pbx_MouseUp(int button, double x, double y) {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLineRelease(st, button, chkDrawLine->isChecked(), x, y, AreaGraphPlotWidth());
    SetFitLineHolds(st.hold1, st.hold2);
    SetAreaLine(st.line);
}

}  // namespace orpa
