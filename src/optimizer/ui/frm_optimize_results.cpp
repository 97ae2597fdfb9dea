// The results side of the optimizer window: the configuration list and its curves on the
// main window's area graph, the selected array in the window's picture, Accept and Cancel.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "drawing/array_drawing.h"
#include "drawing/qt/picture_box.h"
#include "drawing/scale.h"
#include "drawing/spl_graph.h"
#include "model/units.h"
#include "optimizer/config_rating.h"
#include "optimizer/ui/frm_optimize.h"
#include "text/string_ids.h"

namespace orpa {

namespace {

// Curve colours of the configurations 0 to 3: red, green, blue, black.
constexpr std::array<Rgb, 4> kCurveColours = {RgbOf(255, 0, 0), RgbOf(0, 192, 0), RgbOf(0, 0, 255),
                                              kBlack};

// Hourglass over the application and the window disabled while it lives.
class BusyWindow {
  public:
    explicit BusyWindow(QWidget* w) : w_(w) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        w_->setEnabled(false);
    }
    ~BusyWindow() {
        w_->setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    QWidget* w_;
};

}  // namespace

void FrmOptimize::CalcBestConfigsSPL() {
    bBusy_ = true;
    cmbConfigs->clear();
    listed_ = search_.ListedConfigs();
    entries_ = ConfigListEntries(listed_, search_.AWeight(), host_.drawEnv.fmt,
                                 Text(kStrOriginalSetupSuffix).toStdString());
    {
        BusyWindow busy(this);
        const QString saved = windowTitle();
        auto progress = [this](int percent) {
            setWindowTitle(Text(kStrCalculatingBestCases) + QString::number(percent) +
                           Text(kStrPercentCompleteDot));
        };
        progress(0);
        const int32_t p = PlotPoints(host_.areaGraph ? host_.areaGraph->canvas().PixelWidth() : 0);
        for (int m = 0; m < 4; ++m) {
            SPLCurve& c = curves_[static_cast<size_t>(m)];
            c.clear();
            if (m == kOriginalConfig) {
                c = CalcConfigCurve(search_, host_.bands, search_.StartAngles(),
                                    search_.WholeArea(), p);
            } else if (m < static_cast<int>(listed_.size())) {
                c = CalcConfigCurve(search_, host_.bands, listed_[static_cast<size_t>(m)].iaAngles,
                                    search_.WholeArea(), p);
            }
            progress((m + 1) * 100 / 4);
        }
        setWindowTitle(saved);
    }
    for (const ConfigListEntry& e : entries_) cmbConfigs->addItem(QString::fromStdString(e.sText));
    cmbConfigs->setCurrentIndex(-1);
    bBusy_ = false;
}

void FrmOptimize::cmbConfigs_Click() {
    const int row = cmbConfigs->currentIndex();
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        cmdCommit->setEnabled(false);
        return;
    }
    if (bBusy_) return;
    const int s = entries_[static_cast<size_t>(row)].iConfig;
    {
        BusyWindow busy(this);
        const AngleList& angles =
            s == kOriginalConfig ? search_.StartAngles() : listed_[static_cast<size_t>(s)].iaAngles;
        DrawOptSetup(search_.ArrayWithAngles(angles));
        DrawCurves(s);
    }
    cmdCommit->setEnabled(true);
}

void FrmOptimize::DrawCurves(int s) {
    PictureBox* graph = host_.areaGraph;
    if (!graph) return;
    std::array<const SPLCurve*, 4> present{};
    int base = -1;
    for (int m = 0; m < 4; ++m) {
        const SPLCurve& c = curves_[static_cast<size_t>(m)];
        if (c.size() < 3) continue;
        present[static_cast<size_t>(m)] = &c;
        if (base < 0) base = m;
    }
    if (base < 0) return;
    // One level scale for all four: the first curve's trailing maximum and minimum carry it
    // into the graph.
    const auto [hi, lo] = CommonScale(present);
    SPLCurve first = curves_[static_cast<size_t>(base)];
    first[first.size() - 2] = hi;
    first[first.size() - 1] = lo;
    Canvas& c = graph->canvas();
    DrawSPLGraph(c, first, search_.WholeArea()[5], search_.AreaNumber(), 2.0f,
                 kCurveColours[static_cast<size_t>(base)], host_.drawEnv);
    for (int m = base + 1; m < 4; ++m) {
        if (m == s || !present[static_cast<size_t>(m)]) continue;
        DrawSPLCurve(c, curves_[static_cast<size_t>(m)], kCurveColours[static_cast<size_t>(m)],
                     2.0f);
    }
    if (present[static_cast<size_t>(s)]) {
        c.SetDrawWidth(2);
        DrawSPLCurve(c, curves_[static_cast<size_t>(s)], kCurveColours[static_cast<size_t>(s)],
                     2.0f);
        c.SetDrawWidth(1);
    }
    // The graph has a new level scale: the fit line keeps its levels.
    if (std::optional<OverlayLine> line = graph->fitLine()) {
        line->y1 = host_.fitLineHold1;
        line->y2 = host_.fitLineHold2;
        graph->setFitLine(line);
    }
    graph->update();
}

void FrmOptimize::DrawOptSetup(const LineArray& array) {
    if (!chkShowSetup->isChecked()) return;
    const SystemData& sys = search_.System();
    Canvas& c = dbgpbx->canvas();
    const std::array<float, 4> b = array.GFAGetBounds(sys);
    c.Clear();
    // The scale is widened where a box number or joint angle would run past an edge; a
    // picture too small for any scale shows no array (and no message).
    DrawEnv quiet = host_.drawEnv;
    quiet.onError = nullptr;
    auto originFor = [&](double w, double h) {
        return OptSetupOrigin(b, w, h, array.GBGetMounting());
    };
    const FittedArray fit =
        FitDetailedLineArray(c, array, sys, OptSetupExtent(b), originFor, quiet);
    if (fit.bScaled) {
        const std::array<float, 2>& o = fit.origin;
        DrawGrid(c, PointXY{o[0], -o[1]}, host_.settings.fGridUnitRigging,
                 host_.settings.bUnitsMeters);
        DrawLineArray(c, array, sys, o, host_.drawEnv, true);
    }
    c.SetScaleMode(ScaleMode::Pixels);
    c.SetCurrent(4, 3);
    c.Print(host_.drawEnv.Text(kStrScaleColon) +
            SngToStr(host_.settings.fGridUnitRigging, host_.drawEnv.fmt.decimal) + " " +
            UnitLabel(host_.settings.bUnitsMeters));
    dbgpbx->update();
}

void FrmOptimize::cmdCommit_Click() {
    const int row = cmbConfigs->currentIndex();
    if (bUnloaded_ || row < 0 || row >= static_cast<int>(entries_.size())) return;
    const int s = entries_[static_cast<size_t>(row)].iConfig;
    // The search stops and its workers are waited for; then a fresh copy of the working array
    // with exactly the angles of the entry selected goes to the project.
    StopForGood();
    bUnloaded_ = true;
    if (s != kOriginalConfig && host_.externalCallRefresh) {
        host_.externalCallRefresh(
            search_.ArrayWithAngles(listed_[static_cast<size_t>(s)].iaAngles));
    }
    QDialog::accept();
}

void FrmOptimize::cmdCancel_Click() {
    if (bUnloaded_) return;
    // The search is stopped first thing, before the window goes away from the screen.
    StopForGood();
    bUnloaded_ = true;
    hide();
    if (host_.externalCallAreaSPL) host_.externalCallAreaSPL();
    QDialog::reject();
}

void FrmOptimize::reject() {
    StopForGood();
    bUnloaded_ = true;
    QDialog::reject();
}

}  // namespace orpa
