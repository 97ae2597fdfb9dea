// The window's own texts (title, tab titles, menus), the project fields' and every page's, and
// the Setup page's caption table.

#include "mainwindow/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <array>
#include <cstring>

#include "mainwindow/frm_main.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/units.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

using P = CaptionProperty;

const std::vector<CaptionEntry>& MainWindowCaptions() {
    static const std::vector<CaptionEntry> table = {
        {"AreaSpl_pbx", P::kToolTip, kStrFitLineHint},
        {"avg_lbl", P::kCaption, kStrAveraging},
        {"box1_lbl", P::kCaption, kStrBox1},
        {"CalcAll_cmd", P::kCaption, kStrCalculateAll},
        {"CalcBand_cmd", P::kCaption, kStrCalculateBand},
        {"chkAiming", P::kCaption, kStrShowAimingLines},
        {"chkAWeight", P::kCaption, kStrAWeighted},
        {"chkDrawLine", P::kCaption, kStrDrawFitLine},
        {"cmdAuto", P::kCaption, kStrAuto},
        {"fraSPLControls", P::kCaption, kStrSPLMapping},
        {"Label10", P::kCaption, kStrAngle},
        {"Label11", P::kCaption, kStrRemainder},
        {"Label12", P::kCaption, kStrPin},
        {"Label15", P::kCaption, kStrIncludeBassBox},
        {"Label18", P::kCaption, kStrCradlePickPoint},
        {"lblAngleMeas(3)", P::kToolTip, kStrAngleMeasureHint},
        {"lblNumSpk", P::kCaption, kStrTotalMidHigh},
        {"lblTotGer", P::kCaption, kStrTvl6Straight},
        {"lblTotSch", P::kCaption, kStrTvl6Trapezoidal},
        {"lblTotSub", P::kCaption, kStrTvl9Sub},
        {"MapType_opt(0)", P::kCaption, kStrContinuous},
        {"MapType_opt(1)", P::kCaption, kStrPeak},
        {"MapType_opt(2)", P::kCaption, kStrDetailed},
        {"optBassYesNo(0)", P::kCaption, kStrYes},
        {"optBassYesNo(1)", P::kCaption, kStrNo},
        {"Optimize_cmd", P::kCaption, kStrOptimize},
        {"PinAngle_opt(0)", P::kCaption, kStrPinPoint},
        {"PinAngle_opt(1)", P::kCaption, kStrAngle},
        {"ShowDelay_chk", P::kCaption, kStrShowAlignmentDelay},
        {"Stacked_chk", P::kCaption, kStrGroundStacked},
        {"Warning_lbl", P::kCaption, kStrWarningLabel},
    };
    return table;
}

bool IsStandardSystemCaption(const CaptionEntry& entry) {
    for (const char* name : {"lblTotGer", "lblTotSch", "lblTotSub", "lblNumSpk"}) {
        if (std::strcmp(entry.control, name) == 0) return true;
    }
    return false;
}

void WriteCaption(FrmMain& window, const CaptionEntry& entry, const QString& text) {
    QObject* o = window.findChild<QObject*>(QLatin1String(entry.control));
    if (!o) return;
    if (entry.property == P::kToolTip) {
        if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(text);
        return;
    }
    if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(text);
    }
}

void FrmMain::SetCaptions() {
    setWindowTitle(Tr(kStrAppTitle));
    constexpr std::array<int, kPageCount> kTabTitles{kStrLocation, kStrSetup, kStrRigging,
                                                     kStrSubArray};
    for (int i = 0; i < kPageCount; ++i) Main_SSTab_->setTabText(i, Tr(kTabTitles[i]));
    menu_.Retranslate();
    Project_fra_->Retranslate();
    const bool standard = ArrayType() != 1;
    for (const CaptionEntry& e : MainWindowCaptions()) {
        if (!standard && IsStandardSystemCaption(e)) continue;
        WriteCaption(*this, e, Tr(e.stringId));
    }
    for (WindowPage* page : WindowPages()) page->Retranslate();
}

void FrmMain::SetUnitLabels() {
    const QString unit = QString::fromLatin1(UnitLabel(settings().bUnitsMeters));
    for (QLabel* l : UnitLabels()) l->setText(unit);
}

}  // namespace orpa
