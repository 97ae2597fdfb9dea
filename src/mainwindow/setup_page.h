#pragma once
// Page 1, "Setup": the array panel, the bass box and SPL panels, the warning frame, the array
// view with the SPL map, the area graph with the Optimize button and the fit-line check box.

#include <QWidget>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/page_grid.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace orpa {

class BassBoxPanel;
class SpeakerPanel;
class SplControlsPanel;

class SetupPage : public QWidget {  // the page and its background fraBackgr(1)
    Q_OBJECT
  public:
    explicit SetupPage(QWidget* parent);

    SpeakerPanel* fraSpk;
    BassBoxPanel* BassBox_fra;
    SplControlsPanel* fraSPLControls;
    QFrame* Warning_fra;
    QLabel* Warning_lbl;
    PictureBox* Main_pbx;
    PictureBox* AreaSpl_pbx;
    QPushButton* Optimize_cmd;
    QCheckBox* chkDrawLine;

    // The array panel in the column below the project fields, the bass box and SPL panels in
    // the top strip, the warning frame below them; the area graph's height and the button
    // sizes.
    void Design(const PageGrid& grid, int areaGraphHeight);
    // The array view right of the array panel, below the warning frame when it is shown (else
    // below the project fields, whose bottom is given), the area graph under it with the
    // Optimize button and the fit-line box to its right. Returns the array view's top.
    int Arrange(int tabW, int tabH, int margin, int projectBottom);

    // Unit labels: cradle (lblUnits 21 To 22), bass box (23 To 24).
    std::vector<QLabel*> UnitLabels() const;
    // Degree labels of the array panel: lblAngleMeas(3 To 5).
    std::vector<QLabel*> AngleLabels() const;
    std::vector<QFrame*> Dividers() const;  // LineDivider(5 To 9)
};

}  // namespace orpa
