// The Auto button of the array panel: the first cabinet's angle that aims the array at the
// audience, entered as the angle of the first box through the ordinary input path.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "drawing/draw_env.h"
#include "mainwindow/core/auto_aim.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/speaker_panel.h"
#include "model/line_array.h"
#include "settings/settings.h"
#include "shell/user_dialogs.h"
#include "text/strings.h"

namespace orpa {
namespace {

double NumberIn(const QLineEdit* box) { return StrToNum(box->text().toStdString()); }

}  // namespace

void FrmMain::cmdAuto_Click() {
    SpeakerPanel* spk = setup_->fraSpk;
    const SystemData& sys = System();
    // The acoustic origins follow the array's tilt and centre of mass as they stand.
    LineArray array = Array().Duplicate();
    array.GFACalcCOM(sys);

    AutoAimInput in;
    in.stacked = spk->Stacked_chk->isChecked();
    in.numAreas = location_->numAreas_cmb->currentIndex() + 1;
    for (int i = 0; i < 3; ++i) {
        in.areas[i] = {NumberIn(location_->txtXone[i]), NumberIn(location_->txtYone[i]),
                       NumberIn(location_->txtXtwo[i]), NumberIn(location_->txtYtwo[i])};
    }
    in.cradleX = NumberIn(spk->Cradle_txt[0]);
    in.cradleY = NumberIn(spk->Cradle_txt[1]);
    in.unitsMeters = settings().bUnitsMeters;
    in.frameTypeIndex = spk->cmbType[0]->currentIndex();
    in.types = array.GIAGetAllType();
    in.angles = array.GIAGetAllAngle();
    in.numUsed = array.NumUsed();
    in.origins = array.GFAGetOriginPTSandAng(sys, true);
    in.codes = sys.types;

    const std::optional<float> angle = AutoAimAngle(in);
    if (!angle) {
        dialogs().Message(this, QString::fromStdString(MlLoadString(197)));
        return;
    }
    // Angle mode, then the angle through the box's own commit.
    QRadioButton* angleMode = spk->PinAngle_opt[1];
    if (angleMode->isEnabled()) {
        angleMode->click();
    } else {
        angleMode->setChecked(true);
    }
    spk->box1Angle_txt->setText(QString::fromStdString(SngToStr(*angle, MakeDrawEnv().fmt.decimal)));
    spk->box1Angle_txt->Commit();
}

}  // namespace orpa
