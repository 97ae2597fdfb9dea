#pragma once
// The area graph of the Setup page: the SPL curve of the selected audience area, the fit line
// the user draws over it (with its held levels), the Optimize button and the fit-line box to
// its right. The graph owns these controls (they sit on the page, which places them), the fit
// line's state and the handlers; the Optimize command and the hovering over the graph it
// tells the page by its signals.

#include <QObject>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/core/fit_line.h"

class QCheckBox;
class QPushButton;
class QString;

namespace orpa {

struct DrawEnv;

class AreaGraph : public QObject {
    Q_OBJECT
  public:
    explicit AreaGraph(QWidget* page);

    void Retranslate();
    // The graph's height and the sizes of the button and the box.
    void Design(int graphHeight);
    // The graph at (left, top) of the given width less the button column, the button and the
    // box right of it around the graph's middle (M = layout gap in pixels).
    void Place(int left, int top, int width, int M);
    int Height() const;
    void SetShown(bool shown);

    // The picture (the optimizer window draws on it while it is open).
    PictureBox* Picture() const { return AreaSpl_pbx; }
    // The curve of an area drawn from the levels (area: its number, length: its length).
    void DrawCurve(std::vector<float> levels, float length, int16_t area, const DrawEnv& env);
    const std::vector<float>& AreaSPL() const { return gfaAreaSPL_; }

    FitLine AreaLine() const;
    void SetAreaLine(const FitLine& line);
    void ApplyFitLineHolds();
    // The fit line off the graph (its place is kept for the next time it is shown).
    void HideFitLine();
    float FitLineHold1() const { return FitLineHold1_; }
    float FitLineHold2() const { return FitLineHold2_; }
    void SetFitLineHolds(float hold1, float hold2) {
        FitLineHold1_ = hold1;
        FitLineHold2_ = hold2;
    }
    double AreaGraphPlotWidth() const;

    // The Optimize button's state and the reason it is not available (its tooltip).
    void SetOptimizeAvailable(bool available, const QString& reason);
    bool OptimizeAvailable() const;

  signals:
    void optimizeClicked();
    // The mouse moves over the graph (the array view's highlight goes).
    void hovered();

  private:
    void chkDrawLine_Click();
    void AreaSpl_pbx_MouseDown(int button, double x, double y);
    void AreaSpl_pbx_MouseMove(int buttons, double x, double y);
    void AreaSpl_pbx_MouseUp(int button, double x, double y);

    PictureBox* AreaSpl_pbx;
    QPushButton* Optimize_cmd;
    QCheckBox* chkDrawLine;

    std::vector<float> gfaAreaSPL_;
    FitLine areaLine_;
    float FitLineHold1_ = 0;
    float FitLineHold2_ = 0;
};

}  // namespace orpa
