#include "mainwindow/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <cstring>

#include "mainwindow/frm_main.h"
#include "shell/language_service.h"
#include "shell/ui_util.h"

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
        {"aname_lbl", P::kCaption, 4},
        {"AreaSpl_pbx", P::kToolTip, 66},
        {"avg_lbl", P::kCaption, 91},
        {"box1_lbl", P::kCaption, 59},
        {"CalcAll_cmd", P::kCaption, 90},
        {"CalcBand_cmd", P::kCaption, 89},
        {"chkAiming", P::kCaption, 84},
        {"chkAWeight", P::kCaption, 88},
        {"chkDrawLine", P::kCaption, 10},
        {"cmdAuto", P::kCaption, 20},
        {"comnt_lbl", P::kCaption, 5},
        {"fraArea(0)", P::kCaption, 75},
        {"fraArea(1)", P::kCaption, 74},
        {"fraArea(2)", P::kCaption, 67},
        {"fraSPLControls", P::kCaption, 83},
        {"Label1", P::kCaption, 76},
        {"Label10", P::kCaption, 21},
        {"Label11", P::kCaption, 58},
        {"Label12", P::kCaption, 57},
        {"Label15", P::kCaption, 81},
        {"Label18", P::kCaption, 63},
        {"Label2", P::kCaption, 95},
        {"Label21", P::kCaption, 94},
        {"lblAAng(0)", P::kCaption, 72},
        {"lblAAng(1)", P::kCaption, 72},
        {"lblAAng(2)", P::kCaption, 72},
        {"lblAngleMeas(3)", P::kToolTip, 23},
        {"lblLen(0)", P::kCaption, 73},
        {"lblLen(1)", P::kCaption, 73},
        {"lblLen(2)", P::kCaption, 73},
        {"lblNumSpk", P::kCaption, 62},
        {"lblRoom", P::kCaption, 93},
        {"lblSubArray", P::kCaption, 15},
        {"lblSubDelay", P::kCaption, 18},
        {"lblSubDist", P::kCaption, 16},
        {"lblSubVDist", P::kCaption, 17},
        {"lblTotGer", P::kCaption, 61},
        {"lblTotSch", P::kCaption, 60},
        {"lblTotSub", P::kCaption, 247},
        {"Main_SSTab", P::kTabCaption, 6, 0},
        {"Main_SSTab", P::kTabCaption, 7, 1},
        {"Main_SSTab", P::kTabCaption, 8, 2},
        {"Main_SSTab", P::kTabCaption, 9, 3},
        {"MapType_opt(0)", P::kCaption, 85},
        {"MapType_opt(1)", P::kCaption, 87},
        {"MapType_opt(2)", P::kCaption, 86},
        {"mnuAbout", P::kCaption, 115},
        {"mnuCallHelp", P::kCaption, 114},
        {"mnuExit", P::kCaption, 106},
        {"mnuFile", P::kCaption, 98},
        {"mnuFont", P::kCaption, 111},
        {"mnuGenOptions", P::kCaption, 112},
        {"mnuHelp", P::kCaption, 113},
        {"mnuLoadData", P::kCaption, 108},
        {"mnuNew", P::kCaption, 99},
        {"mnuNewC", P::kCaption, 259},
        {"mnuNewS", P::kCaption, 258},
        {"mnuOpen", P::kCaption, 100},
        {"mnuOptions", P::kCaption, 110},
        {"mnuPrint", P::kCaption, 104},
        {"mnuPythCalc", P::kCaption, 109},
        {"mnuSave", P::kCaption, 101},
        {"mnuSaveAs", P::kCaption, 102},
        {"mnuTools", P::kCaption, 107},
        {"mnuToolsChangeLanguage", P::kCaption, 244},
        {"optBassYesNo(0)", P::kCaption, 79},
        {"optBassYesNo(1)", P::kCaption, 80},
        {"Optimize_cmd", P::kCaption, 19},
        {"PinAngle_opt(0)", P::kCaption, 22},
        {"PinAngle_opt(1)", P::kCaption, 21},
        {"pname_lbl", P::kCaption, 3},
        {"Project_fra", P::kCaption, 2},
        {"roomHei_lbl", P::kCaption, 92},
        {"roomWid_lbl", P::kCaption, 96},
        {"ShowDelay_chk", P::kCaption, 78},
        {"Stacked_chk", P::kCaption, 24},
        {"Warning_lbl", P::kCaption, 97},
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
    setWindowTitle(Tr(kTitleStringId));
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
