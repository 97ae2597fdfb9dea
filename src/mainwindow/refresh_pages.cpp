// The default project of the chosen loudspeaker system into the models and the controls
// (start-up and File > New), and the refresh of every page from the two models (after a load,
// the options, the optimizer's hand-back).

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/default_project.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/core/venue_inputs.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "shell/base/app_state.h"
#include "shell/base/user_dialogs.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

void FrmMain::SetDefaultProject() {
    const int16_t t = DefaultArrayType(settings().bNewCompact);
    SelectArrayType(t);
    Array().GBSetArrayType(t);
    setup_->ShowDefaultProject([this] {
        document_.SetProjectFile(QString());
        Array() = DefaultLineArray(Array().GIGetArrayType(), System().types);
        RoomModel() = DefaultRoom();
        subArray_->ShowDefaultSubArray();
        RefreshFromClass();
        document_.SetChanged(false);
        InvalidateMapGrid();
    });
    // On the Sub Array page the delays and the picture follow the new positions and angle at
    // once (other pages compute them when the page is shown).
    if (CurrentPage() == static_cast<int>(Page::kSubArray)) subArray_->CalcSubArray();
}

void FrmMain::RefreshFromClass() {
    // A refresh made while code changes controls (the default project) shows the models; one
    // made on its own (after Open, Options, the optimizer) applies the mounting as an edit.
    const bool asEdit = !ControlsChanging();
    {
        ControlsChange change(*this);
        Project_fra_->ShowProjectInfo();
        // A page that cannot show the models has given its message: the refresh stops.
        for (WindowPage* page : WindowPages()) {
            if (!page->ShowFromModels()) return;
        }
    }
    for (WindowPage* page : WindowPages()) page->AfterShowFromModels(asEdit);
}

}  // namespace orpa
