#pragma once
// Page 1, "Setup": the array panel, the bass box and SPL panels, the warning frame, the array
// view with the SPL map, the area graph with the Optimize button and the fit-line check box.

#include <QWidget>

#include "drawing/picture_box.h"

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
};

}  // namespace orpa
