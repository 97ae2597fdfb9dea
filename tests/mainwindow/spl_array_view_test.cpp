// The Setup page's plain array view, the lock of the array inputs, the delay check box's
// two ways, and the area curves on the real window.

#include <gtest/gtest.h>

#include <QPushButton>

#include "acoustics/spl_engine.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/spl_fixture.h"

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
    f.spk()->Cradle_txt[0]->setText(QStringLiteral("1"));
    f.spk()->Cradle_txt[1]->setText(QStringLiteral("7.5"));
    EXPECT_TRUE(f.Request([&] { f.spl()->CalcBand_cmd->click(); }));
    EXPECT_TRUE(f.w().setup()->MapShown());
    // An edit after unlocking draws the plain view: room first, then the mark over it.
    f.spk()->Lock_chk->setChecked(false);
    EXPECT_TRUE(f.spl()->chkAiming->isEnabled());
    f.w().setup()->UpdateArrayView();
    EXPECT_FALSE(f.w().setup()->MapShown());
    // The aiming-lines box is open only while a colour map is on the picture.
    EXPECT_FALSE(f.spl()->chkAiming->isEnabled());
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

TEST(SplArrayView, LockDisablesTheArrayInputsAndUnlockKeepsPinModeOffWhenStacked) {
    SplWindow f;
    SpeakerPanel* spk = f.spk();
    const std::vector<QWidget*> inputs = {
        spk->Cradle_txt[0],
        spk->Cradle_txt[1],
        spk->cmbNumGer,
        spk->cmbNumSch,
        spk->cmbNumSpk,
        spk->cmbNumBass,
        spk->box1Angle_txt,
        spk->Stacked_chk,
        spk->PinAngle_opt[1],
        spk->cmbType[0],
        spk->cmdAuto,
        Child<BassBoxPanel>(f.w().setup(), "BassBox_fra")->BassBox_txt[0],
        Child<BassBoxPanel>(f.w().setup(), "BassBox_fra")->optBassYesNo[1]};
    struct Case {
        bool stacked;
        bool pinModeAfterUnlock;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        spk->Stacked_chk->setChecked(c.stacked);
        spk->Lock_chk->setChecked(true);
        for (QWidget* w : inputs) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(spk->PinAngle_opt[0]->isEnabled());
        spk->Lock_chk->setChecked(false);
        for (QWidget* w : inputs) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(spk->PinAngle_opt[0]->isEnabled(), c.pinModeAfterUnlock) << c.stacked;
    }
}

TEST(SplArrayView, DelayCheckBoxRedrawsFromTheCacheOnlyWhenLocked) {
    SplWindow f;
    EXPECT_TRUE(f.Request([&] { f.spl()->CalcAll_cmd->click(); }));
    const int64_t rows = f.w().setup()->Job().State().RawRows();
    EXPECT_TRUE(f.Request(
        [&] { Child<BassBoxPanel>(f.w().setup(), "BassBox_fra")->ShowDelay_chk->toggle(); }));
    EXPECT_EQ(f.w().setup()->Job().State().RawRows(), rows);
    // Unlocked: the array rules redraw the plain view, no map request is made.
    f.spk()->Lock_chk->setChecked(false);
    QSignalSpy spy(f.window->setup(), &SetupPage::mapRequestFinished);
    Child<BassBoxPanel>(f.w().setup(), "BassBox_fra")->ShowDelay_chk->toggle();
    f.Settle();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(f.w().setup()->MapShown());
}

TEST(SplArrayView, AreaGraphCurveAtTwoPixelsPerPoint) {
    SplWindow f;
    f.w().setup()->SetSelectedArea(2);
    f.spl()->MapType_opt[0]->setChecked(true);  // Continuous, broadband
    f.spl()->chkAWeight->setChecked(true);
    f.w().setup()->CalcAreaSPL(true);
    const Canvas& g = Child<PictureBox>(f.w().setup(), "AreaSpl_pbx")->canvas();
    const int32_t n = GraphPointCount(g.Width(), g.TwipsPerPixelX());
    ASSERT_GT(n, 10);
    const SplScene scene = MakeSplScene(*f.app.gLineArray, f.app.current, f.app.bands);
    const SPLCurve want =
        CalcLineSPL(scene, 0, kNumBands - 1, f.app.gRoom->GFAGetAudienceArea2(), 1, n, true);
    EXPECT_EQ(f.w().setup()->AreaSPL(), want);
}

}  // namespace
}  // namespace orpa::test
