// The Setup page's plain array view, the lock of the array inputs, the delay check box's
// two ways, and the area curves on the real window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "acoustics/spl_engine.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/spl_fixture.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

Rgb PixelAt(const PictureBox* pbx, double x, double y) {
    const Canvas& c = pbx->canvas();
    const QRgb p =
        pbx->image().pixel(static_cast<int>(c.ToDeviceX(x)), static_cast<int>(c.ToDeviceY(y)));
    return RgbOf(qRed(p), qGreen(p), qBlue(p));
}

TEST(SplArrayView, PlainViewReplacesTheMapAndCarriesTheGreenReferenceMark) {
    SplWindow f;
    f.spk().Cradle_txt[0]->setText(QStringLiteral("1"));
    f.spk().Cradle_txt[1]->setText(QStringLiteral("7.5"));
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    EXPECT_TRUE(f.w().setup()->MapShown());
    // An edit after unlocking draws the plain view: room first, then the mark over it.
    f.spk().Lock_chk->setChecked(false);
    EXPECT_TRUE(f.spl().chkAiming->isEnabled());
    f.w().setup()->UpdateArrayView();
    EXPECT_FALSE(f.w().setup()->MapShown());
    // The aiming-lines box is open only while a colour map is on the picture.
    EXPECT_FALSE(f.spl().chkAiming->isEnabled());
    EXPECT_EQ(PixelAt(Child<PictureBox>(f.w().setup(), "Main_pbx"), 0, 0), RgbOf(0, 255, 0));
    // Away from every line the plain view is the picture's background, not a map colour.
    EXPECT_EQ(PixelAt(Child<PictureBox>(f.w().setup(), "Main_pbx"), 12.3, -6.3),
              Child<PictureBox>(f.w().setup(), "Main_pbx")->canvas().BackColor());

    // On another page the picture stays as it is.
    f.w().SetCurrentPage(static_cast<int>(Page::kLocation));
    f.Settle();
    const QImage before = Child<PictureBox>(f.w().setup(), "Main_pbx")->image().copy();
    f.w().setup()->UpdateArrayView();
    EXPECT_EQ(Child<PictureBox>(f.w().setup(), "Main_pbx")->image(), before);
}

// Every input that changes the line array, as the lock sees them.
std::vector<QWidget*> LockedInputs(SplWindow& f) {
    const SpeakerWidgets spk = f.spk();
    const BassBoxWidgets bass(f.w().setup());
    std::vector<QWidget*> inputs = {
        spk.Cradle_txt[0],   spk.Cradle_txt[1],   spk.cmbNumGer,        spk.cmbNumSch,
        spk.cmbNumSpk,       spk.cmbNumBass,      spk.box1Angle_txt,    spk.PinNumber_cmb,
        spk.Stacked_chk,     spk.PinAngle_opt[0], spk.PinAngle_opt[1],  spk.cmdAuto,
        bass.BassBox_txt[0], bass.BassBox_txt[1], bass.optBassYesNo[0], bass.optBassYesNo[1]};
    const int used = spk.cmbNumSpk->currentIndex() + spk.cmbNumBass->currentIndex();
    for (int i = 0; i <= used; ++i) {
        inputs.push_back(spk.cmbType[static_cast<size_t>(i)]);
        if (i > 0) inputs.push_back(spk.cmbAngle[static_cast<size_t>(i - 1)]);
    }
    return inputs;
}

// With the lock ticked no event gives an array input back: the optimizer's Accept (its
// refresh), a language change, a display-font change and a resize each run routines that
// show or arrange the inputs.
TEST(SplArrayView, LockKeepsEveryArrayInputDisabledThroughEveryEvent) {
    struct Case {
        const char* what;
        std::function<void(SplWindow&)> event;
    };
    const Case cases[] = {
        {"optimizer Accept", [](SplWindow& f) { f.w().setup()->ExternalCallRefresh(); }},
        {"language", [](SplWindow&) { LanguageService::instance().setLanguage(kLangGerman); }},
        {"font",
         [](SplWindow& f) {
             QFont big = QApplication::font();
             big.setPointSize(big.pointSize() + 2);
             f.w().ApplyDisplayFont(big);
         }},
        {"resize", [](SplWindow& f) { f.w().resize(1300, 850); }},
    };
    const QFont original = QApplication::font();
    for (const Case& c : cases) {
        SplWindow f;
        f.spk().Lock_chk->click();
        ASSERT_TRUE(f.spk().Lock_chk->isChecked()) << c.what;
        c.event(f);
        f.Settle();
        ASSERT_TRUE(f.spk().Lock_chk->isChecked()) << c.what;
        for (QWidget* w : LockedInputs(f))
            EXPECT_FALSE(w->isEnabled()) << c.what << ": " << w->objectName().toStdString();
        QApplication::setFont(original);
    }
}

// Unlocked, each input follows its own rule: the pick-hole list in flown pin mode only, the
// first-box angle otherwise, the pin option for a flown array, the bass-box boxes and the
// delay box with a bass box only.
TEST(SplArrayView, UnlockEnablesEachInputByItsOwnRule) {
    struct Case {
        const char* what;
        bool stacked, pinMode, bassBox;
    };
    const Case cases[] = {
        {"flown, pin mode, bass box", false, true, true},
        {"flown, angle mode, no bass box", false, false, false},
        {"stacked, bass box", true, false, true},
        {"stacked, no bass box", true, false, false},
    };
    for (const Case& c : cases) {
        SplWindow f;
        const SpeakerWidgets spk = f.spk();
        const BassBoxWidgets bass(f.w().setup());
        // As the user sets them: mounting, mode, bass box.
        if (spk.Stacked_chk->isChecked() != c.stacked) spk.Stacked_chk->click();
        if (!c.stacked) spk.PinAngle_opt[c.pinMode ? 0 : 1]->click();
        bass.optBassYesNo[c.bassBox ? 0 : 1]->click();
        spk.Lock_chk->click();
        f.w().resize(1350, 880);  // a layout while locked
        f.Settle();
        spk.Lock_chk->click();
        ASSERT_FALSE(spk.Lock_chk->isChecked()) << c.what;
        const bool pin = !c.stacked && c.pinMode;
        EXPECT_EQ(spk.PinNumber_cmb->isEnabled(), pin) << c.what;
        EXPECT_EQ(spk.box1Angle_txt->isEnabled(), !pin) << c.what;
        EXPECT_EQ(spk.PinAngle_opt[0]->isEnabled(), !c.stacked) << c.what;
        EXPECT_TRUE(spk.PinAngle_opt[1]->isEnabled()) << c.what;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(bass.BassBox_txt[i]->isEnabled(), c.bassBox) << c.what;
        EXPECT_EQ(bass.ShowDelay_chk->isEnabled(), c.bassBox) << c.what;
        for (QWidget* w :
             {static_cast<QWidget*>(spk.Cradle_txt[0]), static_cast<QWidget*>(spk.cmbNumSpk),
              static_cast<QWidget*>(spk.cmbType[0]), static_cast<QWidget*>(spk.Stacked_chk),
              static_cast<QWidget*>(spk.cmdAuto), static_cast<QWidget*>(bass.optBassYesNo[1])})
            EXPECT_TRUE(w->isEnabled()) << c.what << ": " << w->objectName().toStdString();
    }
}

TEST(SplArrayView, DelayCheckBoxRedrawsFromTheCacheOnlyWhenLocked) {
    SplWindow f;
    EXPECT_TRUE(f.Request([&] { f.spl().CalcAll_cmd->click(); }));
    const int64_t rows = f.w().setup()->Job().State().RawRows();
    EXPECT_TRUE(f.Request([&] { BassBoxWidgets(f.w().setup()).ShowDelay_chk->toggle(); }));
    EXPECT_EQ(f.w().setup()->Job().State().RawRows(), rows);
    // Unlocked: the array rules redraw the plain view, no map request is made.
    f.spk().Lock_chk->setChecked(false);
    QSignalSpy spy(f.window->setup(), &SetupPage::mapRequestFinished);
    BassBoxWidgets(f.w().setup()).ShowDelay_chk->toggle();
    f.Settle();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(f.w().setup()->MapShown());
}

TEST(SplArrayView, AreaGraphCurveAtTwoPixelsPerPoint) {
    SplWindow f;
    f.w().setup()->SetSelectedArea(2);
    f.spl().MapType_opt[0]->setChecked(true);  // Continuous, broadband
    f.spl().chkAWeight->setChecked(true);
    f.w().setup()->CalcAreaSPL(true);
    const Canvas& g = Child<PictureBox>(f.w().setup(), "AreaSpl_pbx")->canvas();
    const int32_t n = GraphPointCount(g.Width(), g.TwipsPerPixelX());
    ASSERT_GT(n, 10);
    const SplScene scene = MakeSplScene(*f.app.gLineArray, f.app.current, f.app.bands);
    const SPLCurve want =
        CalcLineSPL(scene, 0, kNumBands - 1, f.app.gRoom->GFAGetAudienceArea2(), 1, n, true);
    EXPECT_EQ(f.w().setup()->Graph().AreaSPL(), want);
}

// The FOH level is printed on the plain views of the Continuous and Peak modes, the array
// view's and the map request's, and on no other view: not in the Detailed mode, not over a
// colour map.
TEST(SplArrayView, FohLevelOnTheContinuousAndPeakPlainViewsOnly) {
    for (int mode = 0; mode < 3; ++mode) {
        SplWindow f;
        if (!f.spl().MapType_opt[static_cast<size_t>(mode)]->isChecked()) {
            f.spl().MapType_opt[static_cast<size_t>(mode)]->setChecked(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !f.w().setup()->MapJobRunning(); }, 60000));
        }
        const bool printed = mode != 2;
        EXPECT_FALSE(f.Request([&] { f.w().setup()->CalcSPLMap(false, true); })) << mode;
        EXPECT_EQ(!f.w().setup()->ShownFohLevel().empty(), printed) << "map request, mode " << mode;
        f.w().setup()->UpdateArrayView();
        EXPECT_EQ(!f.w().setup()->ShownFohLevel().empty(), printed) << "array view, mode " << mode;
        if (printed) {
            EXPECT_EQ(f.w().setup()->ShownFohLevel(), f.w().setup()->FOH_SPL()) << mode;
        }
        EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); })) << mode;
        EXPECT_TRUE(f.w().setup()->ShownFohLevel().empty()) << "over the map, mode " << mode;
    }
}

// Aiming lines asked for over a colour map are drawn over it: the map with them differs from
// the map without them, and the map stays shown.
TEST(SplArrayView, AimingLinesAreDrawnOverAMap) {
    SplWindow f;
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    const QImage without = Child<PictureBox>(f.w().setup(), "Main_pbx")->image().copy();
    ASSERT_TRUE(f.spl().chkAiming->isEnabled());
    EXPECT_TRUE(f.Request([&] { f.spl().chkAiming->click(); }));
    EXPECT_TRUE(f.w().setup()->MapShown());
    const QImage with = Child<PictureBox>(f.w().setup(), "Main_pbx")->image();
    ASSERT_EQ(with.size(), without.size());
    EXPECT_NE(with, without);
    EXPECT_TRUE(f.Request([&] { f.spl().chkAiming->click(); }));
    EXPECT_EQ(Child<PictureBox>(f.w().setup(), "Main_pbx")->image(), without);
}

}  // namespace
}  // namespace orpa::test
