// The Auto button of the array panel: the first cabinet's angle that aims the array at the
// audience, entered as the angle of the first box through the ordinary input path.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>

#include "drawing/draw_env.h"
#include "mainwindow/core/auto_aim.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/line_array.h"
#include "model/room.h"
#include "settings/settings.h"
#include "shell/base/user_dialogs.h"
#include "text/strings.h"

namespace orpa {
void SpeakerPanel::cmdAuto_Click() {
    const SystemData& sys = ctx_.System();
    // The acoustic origins follow the array's tilt and centre of mass as they stand.
    LineArray array = ctx_.Array().Duplicate();
    array.GFACalcCOM(sys);

    AutoAimInput in;
    in.stacked = Stacked_chk->isChecked();
    // The areas and the stand's base point as the room and the line array hold them, in the
    // display unit the rule works in.
    const Room& room = ctx_.RoomModel();
    const double f = ShownPerMetre(ctx_.settings().bUnitsMeters);
    in.numAreas = std::clamp<int>(room.GIGetNumAreas(), 1, 3);
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> a = room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(i + 1));
        if (a.size() < 4) continue;
        in.areas[i] = {a[0] * f, a[1] * f, a[2] * f, a[3] * f};
    }
    const std::array<float, 2> cradle = ctx_.Array().GFAGetCradleCoord();
    in.cradleX = cradle[0] * f;
    in.cradleY = cradle[1] * f;
    in.unitsMeters = ctx_.settings().bUnitsMeters;
    in.frameTypeIndex = cmbType[0]->currentIndex();
    in.types = array.GIAGetAllType();
    in.angles = array.GIAGetAllAngle();
    in.numUsed = array.NumUsed();
    in.origins = array.GFAGetOriginPTSandAng(sys, true);
    in.codes = sys.types;

    const std::optional<float> angle = AutoAimAngle(in);
    if (!angle) {
        ctx_.dialogs().Message(ctx_.DialogOwner(),
                               QString::fromStdString(MlLoadString(kStrNoValidAreaToAimAt)));
        return;
    }
    // Angle mode, then the angle through the box's own commit.
    QRadioButton* angleMode = PinAngle_opt[1];
    if (angleMode->isEnabled()) {
        angleMode->click();
    } else {
        angleMode->setChecked(true);
    }
    box1Angle_txt->setText(
        QString::fromStdString(SngToStr(*angle, ctx_.MakeDrawEnv().fmt.decimal)));
    box1Angle_txt->Commit();
}

}  // namespace orpa
