// The window's own texts (title, tab titles, menus), the project fields' and every page's.

#include <QLabel>
#include <QTabWidget>
#include <array>

#include "mainwindow/frm_main.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/units.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

// Texts that follow the language are set here; the unit texts follow the unit setting and are left
// to SetUnitLabels.
void FrmMain::SetCaptions() {
    setWindowTitle(Tr(kStrAppTitle));
    // Entry i titles tab i, so this order must match the order of the tabs in Main_SSTab_. If
    // kPageCount grew without a new entry here, the code would still compile and the last tab
    // would ask for string id 0.
    constexpr std::array<int, kPageCount> kTabTitles{kStrLocation, kStrSetup, kStrRigging,
                                                     kStrSubArray};
    for (int i = 0; i < kPageCount; ++i) Main_SSTab_->setTabText(i, Tr(kTabTitles[i]));
    menu_.Retranslate();
    Project_fra_->Retranslate();
    for (WindowPage* page : WindowPages()) page->Retranslate();
}

void FrmMain::SetUnitLabels() {
    const QString unit = QString::fromLatin1(UnitLabel(settings().bUnitsMeters));
    for (QLabel* l : UnitLabels()) l->setText(unit);
}

}  // namespace orpa
