// The default project of the chosen loudspeaker system into the models and the controls
// (start-up and File > New), and the refresh of every control of the Location and Setup
// pages from the two models (after a load, the options, the optimizer's hand-back).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/default_project.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/core/venue_inputs.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/sub_array_page.h"
#include "shell/app_state.h"
#include "shell/user_dialogs.h"
#include "text/strings.h"

namespace orpa {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

void FrmMain::SetDefaultProject() {
    setup_->SetSettingDefaults(true);
    setup_->HideFitLine();

    const int16_t t = DefaultArrayType(settings().bNewCompact);
    SelectArrayType(t);
    Array().GBSetArrayType(t);
    setup_->SetupArrayControls();
    setup_->Invalid().fill(false);
    {
        InCodeGuard inCode = EnterCode();
        // The A-weighting and the first level mode, the rigging read-outs, area 1 selected.
        setup_->ShowDefaultsBeforeRefresh();
        document_.SetProjectFile(QString());

        Array() = DefaultLineArray(Array().GIGetArrayType(), System().types);
        RoomModel() = DefaultRoom();

        gfaSubPos_ = DefaultSubPositions();
        const double f = DisplayFactor(settings().bUnitsMeters);
        for (int i = 0; i < kNumSubStacks; ++i) {
            subArray_->SubArray_txt[i]->setText(
                Q(RoundedText(static_cast<double>(2 * i - 9) * f, 3, DisplayFormat())));
        }
        subArray_->OpenAng_txt->setText(QString::fromLatin1(kDefaultOpeningAngle));

        RefreshFromClass();
        setup_->ShowDefaultFirstAngle(QString::fromLatin1(kDefaultFirstAngle));
    }
    setup_->SetSettingDefaults(false);
    document_.SetChanged(false);
    InvalidateMapGrid();

    // Lock cleared, the array panel laid out and checked.
    setup_->ShowDefaultsAfterRefresh();
    // On the Sub Array page the delays and the picture follow the new positions and angle at
    // once (other pages compute them when the page is shown).
    if (CurrentPage() == static_cast<int>(Page::kSubArray)) CalcSubArray();
}

void FrmMain::RefreshFromClass() {
    const NumberFormat fmt = DisplayFormat();
    const bool meters = settings().bUnitsMeters;
    // A refresh made while code changes controls (the default project) shows the models; one
    // made on its own (after Open, Options, the optimizer) applies the mounting as an edit.
    const bool asEdit = !IsInCode();
    {
        InCodeGuard inCode = EnterCode();
        LocationPage* p = location_;
        const VenueTexts v = VenueTextsFromRoom(RoomModel(), meters, fmt);
        p->numAreas_cmb->setCurrentIndex(v.numAreasIndex);
        p->RoomWidth_txt->setText(Q(v.roomLength));
        p->RoomHeight_txt->setText(Q(v.roomHeight));
        for (int i = 0; i < kMaxAreas; ++i) {
            const std::array<CommitLineEdit*, kNumAreaBoxes> boxes{
                p->txtXone[i], p->txtYone[i], p->txtXtwo[i], p->txtYtwo[i], p->txtAngle[i], p->txtLength[i]};
            for (int k = 0; k < kNumAreaBoxes; ++k) boxes[k]->setText(Q(v.areas[i][k]));
        }
        p->refX_txt->setText(Q(v.refX));
        p->refY_txt->setText(Q(v.refY));
        p->FOHX_txt->setText(Q(v.fohX));
        p->FOHY_txt->setText(Q(v.fohY));
        Project_fra_->ProjectName_txt->setText(Q(TrimmedProjectText(RoomModel().GSGetProjectName())));
        Project_fra_->Author_txt->setText(Q(TrimmedProjectText(RoomModel().GSGetAuthorName())));
        Project_fra_->Comments_txt->setPlainText(Q(TrimmedProjectText(RoomModel().GSGetComment())));

        // The Setup page's part: false after its message (a value its lists cannot show).
        if (!setup_->ShowArrayFromModel()) return;
    }
    EnableAreaInputs();
    setup_->FinishRefresh(asEdit);
}

}  // namespace orpa
