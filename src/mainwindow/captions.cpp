#include "mainwindow/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <cstring>

#include "mainwindow/frm_main.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

namespace {

using P = CaptionProperty;

QObject* FindControl(const FrmMain& window, const char* name) {
    const QString n = QLatin1String(name);
    // Menus and their entries first: a menu and its action may not share a name with a widget.
    for (QObject* o : window.findChildren<QObject*>(n)) {
        if (qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o)) return o;
    }
    return window.findChild<QObject*>(n);
}

}  // namespace

const std::vector<CaptionEntry>& MainWindowCaptions() {
    static const std::vector<CaptionEntry> table = {
        {"aname_lbl", P::kCaption, kStrAuthor},
        {"AreaSpl_pbx", P::kToolTip, kStrFitLineHint},
        {"avg_lbl", P::kCaption, kStrAveraging},
        {"box1_lbl", P::kCaption, kStrBox1},
        {"CalcAll_cmd", P::kCaption, kStrCalculateAll},
        {"CalcBand_cmd", P::kCaption, kStrCalculateBand},
        {"chkAiming", P::kCaption, kStrShowAimingLines},
        {"chkAWeight", P::kCaption, kStrAWeighted},
        {"chkDrawLine", P::kCaption, kStrDrawFitLine},
        {"cmdAuto", P::kCaption, kStrAuto},
        {"comnt_lbl", P::kCaption, kStrComments},
        {"fraArea(0)", P::kCaption, kStrArea1},
        {"fraArea(1)", P::kCaption, kStrArea2},
        {"fraArea(2)", P::kCaption, kStrArea3},
        {"fraSPLControls", P::kCaption, kStrSPLMapping},
        {"Label1", P::kCaption, kStrAudienceAreas},
        {"Label10", P::kCaption, kStrAngle},
        {"Label11", P::kCaption, kStrRemainder},
        {"Label12", P::kCaption, kStrPin},
        {"Label15", P::kCaption, kStrIncludeBassBox},
        {"Label18", P::kCaption, kStrCradlePickPoint},
        {"Label2", P::kCaption, kStrReferencePoint},
        {"Label21", P::kCaption, kStrFOH},
        {"lblAAng(0)", P::kCaption, kStrAngleHeader},
        {"lblAAng(1)", P::kCaption, kStrAngleHeader},
        {"lblAAng(2)", P::kCaption, kStrAngleHeader},
        {"lblAngleMeas(3)", P::kToolTip, kStrAngleMeasureHint},
        {"lblLen(0)", P::kCaption, kStrLengthHeader},
        {"lblLen(1)", P::kCaption, kStrLengthHeader},
        {"lblLen(2)", P::kCaption, kStrLengthHeader},
        {"lblNumSpk", P::kCaption, kStrTotalMidHigh},
        {"lblRoom", P::kCaption, kStrRoomColon},
        {"lblSubArray", P::kCaption, kStrOpeningAngle},
        {"lblSubDelay", P::kCaption, kStrDelayNeeded},
        {"lblSubDist", P::kCaption, kStrDistanceFromCenter},
        {"lblSubVDist", P::kCaption, kStrVirtualDistance},
        {"lblTotGer", P::kCaption, kStrTvl6Straight},
        {"lblTotSch", P::kCaption, kStrTvl6Trapezoidal},
        {"lblTotSub", P::kCaption, kStrTvl9Sub},
        {"Main_SSTab", P::kTabCaption, kStrLocation, 0},
        {"Main_SSTab", P::kTabCaption, kStrSetup, 1},
        {"Main_SSTab", P::kTabCaption, kStrRigging, 2},
        {"Main_SSTab", P::kTabCaption, kStrSubArray, 3},
        {"MapType_opt(0)", P::kCaption, kStrContinuous},
        {"MapType_opt(1)", P::kCaption, kStrPeak},
        {"MapType_opt(2)", P::kCaption, kStrDetailed},
        {"mnuAbout", P::kCaption, kStrAbout},
        {"mnuCallHelp", P::kCaption, kStrHelp},
        {"mnuExit", P::kCaption, kStrMenuExit},
        {"mnuFile", P::kCaption, kStrMenuFile},
        {"mnuFont", P::kCaption, kStrDisplayFont},
        {"mnuGenOptions", P::kCaption, kStrGeneralOptions},
        {"mnuHelp", P::kCaption, kStrMenuHelp},
        {"mnuLoadData", P::kCaption, kStrMenuLoadData},
        {"mnuNew", P::kCaption, kStrMenuNew},
        {"mnuNewC", P::kCaption, kStrSystemNameCompactTvl4},
        {"mnuNewS", P::kCaption, kStrSystemNameTvl6},
        {"mnuOpen", P::kCaption, kStrMenuOpen},
        {"mnuOptions", P::kCaption, kStrMenuOptions},
        {"mnuPrint", P::kCaption, kStrMenuCreatePrintVersion},
        {"mnuPythCalc", P::kCaption, kStrMenuCalculator},
        {"mnuSave", P::kCaption, kStrMenuSave},
        {"mnuSaveAs", P::kCaption, kStrMenuSaveAs},
        {"mnuTools", P::kCaption, kStrMenuTools},
        {"mnuToolsChangeLanguage", P::kCaption, kStrChangeLanguage},
        {"optBassYesNo(0)", P::kCaption, kStrYes},
        {"optBassYesNo(1)", P::kCaption, kStrNo},
        {"Optimize_cmd", P::kCaption, kStrOptimize},
        {"PinAngle_opt(0)", P::kCaption, kStrPinPoint},
        {"PinAngle_opt(1)", P::kCaption, kStrAngle},
        {"pname_lbl", P::kCaption, kStrProject},
        {"Project_fra", P::kCaption, kStrProjectInfo},
        {"roomHei_lbl", P::kCaption, kStrHeight},
        {"roomWid_lbl", P::kCaption, kStrLength},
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

QString ReadCaption(const FrmMain& window, const CaptionEntry& entry) {
    QObject* o = FindControl(window, entry.control);
    if (!o) return {};
    if (entry.property == P::kTabCaption) {
        auto* tabs = qobject_cast<QTabWidget*>(o);
        return tabs ? tabs->tabText(entry.tabIndex) : QString();
    }
    if (entry.property == P::kToolTip) {
        if (auto* w = qobject_cast<QWidget*>(o)) return w->toolTip();
        if (auto* a = qobject_cast<QAction*>(o)) return a->toolTip();
        return {};
    }
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return {};
}

void WriteCaption(FrmMain& window, const CaptionEntry& entry, const QString& text) {
    QObject* o = FindControl(window, entry.control);
    if (!o) return;
    if (entry.property == P::kTabCaption) {
        if (auto* tabs = qobject_cast<QTabWidget*>(o)) tabs->setTabText(entry.tabIndex, text);
        return;
    }
    if (entry.property == P::kToolTip) {
        if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(text);
        return;
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->setTitle(text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(text);
    }
}

void FrmMain::SetCaptions() {
    setWindowTitle(Tr(kStrAppTitle));
    const bool standard = ArrayType() != 1;
    for (const CaptionEntry& e : MainWindowCaptions()) {
        if (!standard && IsStandardSystemCaption(e)) continue;
        WriteCaption(*this, e, Tr(e.stringId));
    }
}

void FrmMain::SetUnitLabels() {
    const QString unit = settings().bUnitsMeters ? QStringLiteral("m") : QStringLiteral("ft");
    for (QLabel* l : UnitLabels()) l->setText(unit);
}

}  // namespace orpa
