// The two pictures of the Setup page under the mouse: the fit line drawn over the area
// graph, and picking an audience area on the array view with the highlight of the area
// under the mouse.

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>

#include "mainwindow/core/area_pick.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/speaker_panel.h"
#include "shell/base/app_state.h"

namespace orpa {
namespace {

// Mouse leaving the array view: the highlight goes.
class LeaveWatcher : public QObject {
  public:
    // The parent given to QObject owns the watcher and deletes it with itself, so the bare new in
    // ConnectInteraction needs no matching delete.
    LeaveWatcher(QObject* parent, std::function<void()> onLeave)
        : QObject(parent), onLeave_(std::move(onLeave)) {}
    // Only listens: the base class returns false, so the picture box still receives its own Leave
    // event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave) onLeave_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onLeave_;
};

}  // namespace

// Meant to run once a page: a second call would connect every signal again, so each click would
// run its handler twice, and would add another watcher.
void SetupPage::ConnectInteraction() {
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
    connect(
        Main_pbx, &PictureBox::mousePressed, this,
        [this](int b, Qt::KeyboardModifiers, double x, double y) { Main_pbx_MouseDown(b, x, y); });
    connect(Main_pbx, &PictureBox::mouseMoved, this,
            [this](int, Qt::KeyboardModifiers, double x, double y) { Main_pbx_MouseMove(x, y); });
    // Once the mouse is outside, no hover move reaches the view, so Main_pbx_MouseMove alone would
    // leave the last highlight standing.
    Main_pbx->installEventFilter(new LeaveWatcher(this, [this] { HideSelectionBox(); }));
    connect(fraSpk->cmdAuto, &QPushButton::clicked, this, [this] { cmdAuto_Click(); });
    connect(Optimize_cmd, &QPushButton::clicked, this, [this] { Optimize_cmd_Click(); });
}

// The overlay on the picture decides whether the line is visible; without one the ends last given
// to SetAreaLine come back, marked hidden.
FitLine SetupPage::AreaLine() const {
    if (const std::optional<OverlayLine>& shown = AreaSpl_pbx->fitLine()) {
        return {true, shown->x1, shown->y1, shown->x2, shown->y2};
    }
    // The stored copy can still say visible, because HideFitLine clears the picture only; hence
    // the flag is forced to false.
    FitLine hidden = areaLine_;
    hidden.visible = false;
    return hidden;
}

// Stores the line even when it is hidden, so that AreaLine can return its ends later.
void SetupPage::SetAreaLine(const FitLine& line) {
    areaLine_ = line;
    PictureBox* pbx = AreaSpl_pbx;
    if (line.visible) {
        pbx->setFitLine(OverlayLine{line.x1, line.y1, line.x2, line.y2});
    } else {
        pbx->setFitLine(std::nullopt);
    }
}

// Leaves areaLine_, the holds and the check box as they are.
void SetupPage::HideFitLine() {
    AreaSpl_pbx->setFitLine(std::nullopt);
}

void SetupPage::ApplyFitLineHolds() {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLineApplyHolds(st);
    SetAreaLine(st.line);
}

double SetupPage::AreaGraphPlotWidth() const {
    return GraphPlotWidth(AreaSpl_pbx->canvas().ScaleWidth());
}

// Connected to toggled, so a change of the check box made by code gets here as well as a user's
// click.
void SetupPage::chkDrawLine_Click() {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLineTick(st, chkDrawLine->isChecked(), AreaGraphPlotWidth());
    SetAreaLine(st.line);
}

// Like the other fit-line handlers, copies line and holds into a FitLineState, lets the rule
// change the copy, then writes it back; without the write-back the press would have no effect.
void SetupPage::AreaSpl_pbx_MouseDown(int button, double x, double y) {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLinePress(st, button, chkDrawLine->isChecked(), x, y);
    SetFitLineHolds(st.hold1, st.hold2);
    SetAreaLine(st.line);
}

// The holds are not written back here: those set by the press stay in force until the release. The
// line is set only when FitLineMove returns true.
void SetupPage::AreaSpl_pbx_MouseMove(int buttons, double x, double y) {
    HideSelectionBox();
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    if (FitLineMove(st, buttons, chkDrawLine->isChecked(), x, y)) SetAreaLine(st.line);
}

void SetupPage::AreaSpl_pbx_MouseUp(int button, double x, double y) {
    FitLineState st{AreaLine(), FitLineHold1_, FitLineHold2_};
    FitLineRelease(st, button, chkDrawLine->isChecked(), x, y, AreaGraphPlotWidth());
    SetFitLineHolds(st.hold1, st.hold2);
    SetAreaLine(st.line);
}

// An index of -1 means no area was found, and the selection stays. Otherwise the area is selected
// first, so CalcAreaSPL runs with the new selection in place.
void SetupPage::Main_pbx_MouseDown(int button, double x, double y) {
    if (button != kLeftButton) return;
    const int16_t k = FindNearestArea(ctx_.RoomModel(), x, y);
    if (k == -1) return;
    SetSelectedArea(k);
    CalcAreaSPL(true);
}

void SetupPage::Main_pbx_MouseMove(double x, double y) {
    const std::optional<SelectionRect> r = SelectionAt(ctx_.RoomModel(), x, y);
    if (!r) {
        HideSelectionBox();
        return;
    }
    Main_pbx->setSelectionBox(OverlayBox{r->left, r->top, r->width, r->height});
}

// Called on every mouse move over the area graph, so it touches the picture only when a box is
// shown.
void SetupPage::HideSelectionBox() {
    if (Main_pbx->selectionBox()) Main_pbx->setSelectionBox(std::nullopt);
}

}  // namespace orpa
