// Rigging page: the printout text and the true-to-scale drawing of the rigging frame and the
// cabinets, both made from the project's line array each time the page is laid out (and
// after a menu command while the page is shown, as Open, New or the options change the
// array or its units).

#include <QPlainTextEdit>
#include <QScrollBar>

#include "drawing/array_drawing.h"
#include "drawing/draw_env.h"
#include "drawing/scale.h"
#include "mainwindow/core/rigging_layout.h"
#include "mainwindow/project_context.h"
#include "mainwindow/rigging/rigging_page.h"
#include "model/line_array.h"
#include "model/system_data.h"
#include "settings/settings.h"
#include "shell/base/user_dialogs.h"
#include "text/string_ids.h"

namespace orpa {

void RiggingPage::ShowRigPrintout() {
    LineArray& array = project_.Array();
    // The printout reads the centre of mass; it must be that of the array as it stands.
    array.GFACalcCOM(project_.System());
    const DrawEnv env = project_.MakeDrawEnv();
    std::string text = array.GSGetPrintout(
        project_.System(), [&env](int id) { return env.Text(id); },
        project_.settings().bUnitsMeters, env.fmt);
    printout_ = QString::fromStdString(text);
    printout_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shownColumns_ = 0;
    ShowWrappedPrintout();
}

void RiggingPage::DrawRigging() {
    LineArray& array = project_.Array();
    const SystemData& sys = project_.System();
    const Settings& settings = project_.settings();
    array.GFACalcCOM(sys);
    const RiggingBounds b = array.GFAGetBounds(sys);
    DrawEnv env = project_.MakeDrawEnv();
    if (!env.onError) {
        env.onError = [this](const std::string& m) {
            project_.dialogs().Message(project_.DialogOwner(), QString::fromStdString(m));
        };
    }

    // The picture fills its frame (which also undoes any panning) before it is drawn.
    PictureBox* pbx = Rigging_pbx;
    pbx->setGeometry(0, 0, RigPbx_fra->width(), RigPbx_fra->height());
    // A page not laid out yet has nothing to draw on; it is drawn when it gets its size.
    if (pbx->width() < 1 || pbx->height() < 1) return;
    QImageCanvas& c = pbx->canvas();
    // The canvas takes the new size now, also while the page is hidden (the widget's resize
    // event would come only when it is shown).
    if (c.PixelWidth() != pbx->width() || c.PixelHeight() != pbx->height()) {
        c.Resize(pbx->width(), pbx->height());
    }
    c.Clear();
    c.SetScaleMode(ScaleMode::Pixels);
    c.SetCurrent(4, 3);
    c.Print(RiggingScaleNote(env.Text(kStrScaleColon), settings.fGridUnitRigging,
                             settings.bUnitsMeters, env.fmt));

    // An array without any cabinet (nothing written into the model yet) has no extent to fit.
    const PointXY extent = RiggingExtent(b);
    if (!(extent.fX > 0) || !(extent.fY > 0)) {
        pbx->update();
        return;
    }
    // The scale is widened where a box number or joint angle would run past an edge.
    auto originFor = [&](double w, double h) {
        const PointXY o = RiggingOrigin(b, w, h, !array.GBGetMounting());
        return std::array<float, 2>{o.fX, o.fY};
    };
    const std::array<float, 2> origin =
        FitDetailedLineArray(c, array, sys, extent, originFor, env).origin;
    RigHScroll->hide();
    RigVScroll->hide();
    DrawGrid(c, {origin[0], -origin[1]}, settings.fGridUnitRigging, settings.bUnitsMeters);
    DrawLineArray(c, array, sys, origin, env, true);
    pbx->update();
}

void RiggingPage::RigHScroll_Change(int value) {
    Rigging_pbx->move(-value, Rigging_pbx->y());
}

void RiggingPage::RigVScroll_Change(int value) {
    Rigging_pbx->move(Rigging_pbx->x(), -value);
}

}  // namespace orpa
