// The level along the audience areas (profiles on the room picture with one common scale,
// and the graph of the selected area) and the level at the front-of-house position.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "acoustics/spl_engine.h"
#include "drawing/spl_graph.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/area_graph.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"

namespace orpa {

namespace {

AudienceArea AreaOf(const Room& room, int area) {
    const std::vector<float> v = room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(area));
    AudienceArea a{};
    for (size_t i = 0; i < a.size() && i < v.size(); ++i) a[i] = v[i];
    return a;
}

// The wait cursor for the time of the curves, unless a modal window is up (the optimizer);
// the cursor the window had before comes back.
class CurveCursor {
  public:
    explicit CurveCursor(QWidget* w) : w_(w) {
        if (QApplication::activeModalWidget() != nullptr || !w_->isEnabled()) return;
        active_ = true;
        hadCursor_ = w_->testAttribute(Qt::WA_SetCursor);
        old_ = w_->cursor();
        w_->setCursor(Qt::WaitCursor);
    }
    ~CurveCursor() {
        if (!active_) return;
        if (hadCursor_) {
            w_->setCursor(old_);
        } else {
            w_->unsetCursor();
        }
    }
    CurveCursor(const CurveCursor&) = delete;
    CurveCursor& operator=(const CurveCursor&) = delete;

  private:
    QWidget* w_;
    bool active_ = false;
    bool hadCursor_ = false;
    QCursor old_;
};

}  // namespace

std::string SetupPage::FOH_SPL() {
    return PrintFohLabel(FohLabel());
}

TextSpot SetupPage::FohLabel() {
    const Room& room = ctx_.RoomModel();
    const std::array<float, 2> foh = room.GFAGetFOH();
    const SplChoice p = fraSPLControls->Choice();
    const AudienceArea point = {foh[0], foh[1], foh[0], foh[1], 0, 0};
    const SplScene scene = MakeSplScene(ctx_.Array(), ctx_.System(), ctx_.Bands());
    const SPLCurve level =
        CalcLineSPL(scene, p.range.iStart, p.range.iEnd, point, p.mode, 1, p.aWeight);
    if (level.empty()) return {};
    return {foh[0], -foh[1], FohLevelText(level[0], p.aWeight, ctx_.MakeDrawEnv().fmt.decimal)};
}

std::string SetupPage::PrintFohLabel(const TextSpot& label) {
    if (label.text.empty()) return {};
    Canvas& c = Main_pbx->canvas();
    c.SetCurrent(label.x, label.y);
    c.Print(label.text);
    Main_pbx->update();
    return label.text;
}

void SetupPage::CalcAreaSPL(bool selectedOnly) {
    CurveCursor cursor(ctx_.DialogOwner());
    const SplChoice p = fraSPLControls->Choice();
    const Room& room = ctx_.RoomModel();
    const SplScene scene = MakeSplScene(ctx_.Array(), ctx_.System(), ctx_.Bands());
    const DrawEnv env = ctx_.MakeDrawEnv();
    PictureBox* pbx = Main_pbx;

    auto drawGraph = [&] {
        const AudienceArea area = AreaOf(room, iSelectedArea_);
        const Canvas& g = areaGraph_->Picture()->canvas();
        if (g.PixelWidth() < 1 || g.PixelHeight() < 1) return;
        const int32_t n = GraphPointCount(g.Width(), g.TwipsPerPixelX());
        areaGraph_->DrawCurve(
            CalcLineSPL(scene, p.range.iStart, p.range.iEnd, area, p.mode, n, p.aWeight), area[5],
            iSelectedArea_, env);
    };

    if (selectedOnly) {
        drawGraph();
    } else {
        // The areas in use, as the room holds them.
        const int last = std::min(room.GIGetNumAreas() - 1, 2);
        std::vector<std::vector<float>> curves;
        Canvas& c = pbx->canvas();
        for (int i = 0; i <= last; ++i) {
            const AudienceArea area = AreaOf(room, i + 1);
            if (i == iSelectedArea_ - 1) drawGraph();
            const int32_t m =
                ProfilePointCount(area[5], c.ScaleWidth(), c.Width(), c.TwipsPerPixelX());
            curves.push_back(
                CalcLineSPL(scene, p.range.iStart, p.range.iEnd, area, p.mode, m, p.aWeight));
        }
        const LevelSpan span = CommonLevelSpan(curves);
        for (int i = 0; i <= last; ++i) {
            const std::vector<float>& curve = curves[static_cast<size_t>(i)];
            DrawAreaSPLProfile(c, curve, i, room, span.fMax, span.fMin);
        }
        pbx->update();
    }
    // The graph may have a new level scale: the fit line keeps its levels.
    areaGraph_->ApplyFitLineHolds();
}

}  // namespace orpa
