// The array view of the Setup page under the mouse: picking an audience area with the
// highlight of the area under the mouse.

#include <QEvent>

#include "mainwindow/core/area_pick.h"
#include "mainwindow/core/fit_line.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/setup_page.h"
#include "shell/base/app_state.h"

namespace orpa {
namespace {

// Mouse leaving the array view: the highlight goes.
class LeaveWatcher : public QObject {
  public:
    LeaveWatcher(QObject* parent, std::function<void()> onLeave)
        : QObject(parent), onLeave_(std::move(onLeave)) {}
    // The watcher only listens: QObject's own eventFilter returns false, so the picture box still
    // receives the Leave event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave) onLeave_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onLeave_;
};

}  // namespace

void SetupPage::ConnectInteraction() {
    connect(
        Main_pbx, &PictureBox::mousePressed, this,
        [this](int b, Qt::KeyboardModifiers, double x, double y) { Main_pbx_MouseDown(b, x, y); });
    connect(Main_pbx, &PictureBox::mouseMoved, this,
            [this](int, Qt::KeyboardModifiers, double x, double y) { Main_pbx_MouseMove(x, y); });
    // The page is the watcher's parent and deletes it with its other children, so no pointer to it
    // is kept.
    Main_pbx->installEventFilter(new LeaveWatcher(this, [this] { HideSelectionBox(); }));
}

void SetupPage::Main_pbx_MouseDown(int button, double x, double y) {
    if (button != kLeftButton) return;
    const int16_t k = FindNearestArea(ctx_.RoomModel(), x, y);
    // A press that finds no area leaves the present selection and its curve as they are.
    if (k == -1) return;
    SetSelectedArea(k);
    CalcAreaSPL(true);
}

void SetupPage::Main_pbx_MouseMove(double x, double y) {
    const std::optional<SelectionRect> r = SelectionAt(ctx_.RoomModel(), x, y);
    // Without an area under the mouse the box of an earlier move has to go, or it would stay on
    // the area just left.
    if (!r) {
        HideSelectionBox();
        return;
    }
    Main_pbx->setSelectionBox(OverlayBox{r->left, r->top, r->width, r->height});
}

void SetupPage::HideSelectionBox() {
    // Called for each mouse move off the areas, so the picture is touched only while a box is
    // really set.
    if (Main_pbx->selectionBox()) Main_pbx->setSelectionBox(std::nullopt);
}

}  // namespace orpa
