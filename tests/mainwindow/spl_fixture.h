#pragma once
// A main window over the default venue and array of the standard system with the generated
// directivity data, shown on the Setup page, for the SPL map tests.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "acoustics/spl_map.h"
#include "drawing/project_fixture.h"
#include "mainwindow/fixture.h"
#include "mainwindow/optimizer_opener.h"
#include "mainwindow/setup/map_job.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/speaker_data_reader.h"
#include "support/system_data.h"

namespace orpa::test {

// A window over the default room and array of the standard system with its directivity,
// on the Setup page.
struct SplWindow {
    explicit SplWindow(std::function<void(int16_t, QWidget*)> exitProgram = {},
                       OptimizerOpener openOptimizer = {}) {
        PrepareState(app, 0);
        app.store = MakeBuiltInStore();
        EXPECT_EQ(ReadDirectivityInto(app.store), "");
        app.current = SelectArrayType(app.store, 0);
        *app.gRoom = DefaultRoom();
        *app.gLineArray = DefaultArray(app.current);
        MainWindowEnv env = TestEnv(app, dialogs);
        env.exitProgram = std::move(exitProgram);
        env.openOptimizer = std::move(openOptimizer);
        window = std::make_unique<FrmMain>(env);
        w().show();
        w().resize(1400, 900);
        Settle();
        w().SetCurrentPage(static_cast<int>(Page::kSetup));
        Settle();
        // Detailed mode, no weighting, band 0 third octave, inputs unlocked (whatever the
        // window's default project chose).
        spl().MapType_opt[2]->setChecked(true);
        spl().Average_cmb->setCurrentIndex(0);
        spl().cmbTerzOktave->setCurrentIndex(0);
        spl().chkAWeight->setChecked(false);
        spl().chkAiming->setChecked(false);
        spk().Lock_chk->setChecked(false);
        Settle();
    }
    ~SplWindow() {
        window.reset();
        LanguageService::instance().setLanguage(9);
    }
    void Settle() { SettleLayout(*window); }

    FrmMain& w() { return *window; }
    SplWidgets spl() { return SplWidgets(w().setup()); }
    SpeakerWidgets spk() { return SpeakerWidgets(w().setup()); }

    // Runs the action and waits for the picture of the request it starts; returns whether
    // the colour map is shown.
    bool Request(const std::function<void()>& action) {
        QSignalSpy spy(window->setup(), &SetupPage::mapRequestFinished);
        action();
        if (spy.count() == 0) {
            EXPECT_TRUE(spy.wait(120000));
        }
        EXPECT_GE(spy.count(), 1);
        return spy.isEmpty() ? false : spy.last().at(0).toBool();
    }

    std::array<bool, kNumBands> Cached() {
        return w().setup()->Job().State().CachedBands(
            MapStamp(w().setup()->Job().State().Grid(),
                     MakeSplScene(*app.gLineArray, app.current, app.bands)));
    }

    AppState app;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;
};

}  // namespace orpa::test
