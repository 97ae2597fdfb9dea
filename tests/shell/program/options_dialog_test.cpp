/*
 * Drives the options dialog through its own widgets and checks the texts they show and the values
 * that reach the shared AppState. Clicks and typing change just the dialog; Apply_cmb or Done_cmb
 * then carries the texts into app.settings, and the temperature on into app.bands. Tests that open
 * a second dialog on the same AppState use those settings as the path from one dialog to the next.
 * Lengths are stored in the unit chosen, whereas the temperature is stored in Celsius whichever
 * unit is shown.
 */
#include "shell/program/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/program/validating_edit.h"
#include "text/strings.h"

namespace orpa {
namespace {

// The language is process-wide, so it is set to English before and after a test; otherwise the
// German test would change the captions and texts seen by later ones.
struct OptionsFixture : ::testing::Test {
    AppState app;
    void SetUp() override {
        LanguageService::instance().setLanguage(kLangEnglish);
        app.settings = Settings{};
        // The band tables are worked out from the settings, so they are rebuilt after the reset;
        // the lambda test reads the speed of sound from them before it opens a dialog.
        app.RebuildBandTables();
    }
    void TearDown() override { LanguageService::instance().setLanguage(kLangEnglish); }
};

// The resolution comes first, then the grid sizes for room, rigging and area, matching the order
// of the expected lists.
std::vector<std::string> Texts(frmOptions& d) {
    return {d.SPLRes_txt->text().toStdString(), d.txtGridSize[0]->text().toStdString(),
            d.txtGridSize[1]->text().toStdString(), d.txtGridSize[2]->text().toStdString()};
}

TEST_F(OptionsFixture, OpensWithTheSettingsAndApplyEnabledForAFloatResolution) {
    frmOptions d(app);
    EXPECT_EQ(d.windowTitle(), "General Options");
    EXPECT_TRUE(d.Meters_opt[0]->isChecked());
    EXPECT_TRUE(d.AutoCor_opt[0]->isChecked());
    EXPECT_TRUE(d.optTempUnit[0]->isChecked());
    EXPECT_EQ(d.txtTemp->text(), "21");
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"0.1", "5", "0.5", "1"}));
    EXPECT_TRUE(d.chkShowArrTyp->isChecked());
    EXPECT_EQ(d.lblUnits[3]->text(), "m");
    // 0.1 as typed differs from the stored 32-bit 0.1 as 64-bit floats.
    EXPECT_TRUE(d.Apply_cmb->isEnabled());

    app.settings.fSPLResolution = 0.5f;  // exact in 32 bits: nothing to apply
    frmOptions exact(app);
    EXPECT_FALSE(exact.Apply_cmb->isEnabled());
}

TEST_F(OptionsFixture, UnitSwitchConvertsAndComesBack) {
    frmOptions d(app);
    d.Meters_opt[1]->click();
    // The texts agree with 3.28 feet to the metre: 5 m gives 16.4, 0.5 m gives 1.64.
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"0.328", "16.4", "1.64", "3.28"}));
    for (QLabel* u : d.lblUnits) EXPECT_EQ(u->text(), "ft");
    d.Meters_opt[0]->click();
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"0.1", "5", "0.5", "1"}));
    for (QLabel* u : d.lblUnits) EXPECT_EQ(u->text(), "m");
}

TEST_F(OptionsFixture, UnitSwitchUnderPixelResolutionConvertsTheKeptValue) {
    frmOptions d(app);
    d.pixelRes_chk->click();
    EXPECT_EQ(d.SPLRes_txt->text(), "Pixel.");
    EXPECT_FALSE(d.SPLRes_txt->isEnabled());
    // The box shows a word instead of a number here, so the switch has to convert the resolution
    // held behind it; unticking then shows 0.1 * 3.28 = 0.328.
    d.Meters_opt[1]->click();
    EXPECT_EQ(d.SPLRes_txt->text(), "Pixel.");
    d.pixelRes_chk->click();
    EXPECT_TRUE(d.SPLRes_txt->isEnabled());
    EXPECT_EQ(d.SPLRes_txt->text(), "0.328");
}

TEST_F(OptionsFixture, UnitAppliedUnderPixelResolutionConvertsTheStoredResolution) {
    // 0.1 m kept aside under pixel resolution is 0.328 ft after applying feet, and 0.1 m
    // again after applying metres; unticking the box shows the same length each time.
    app.settings.iPixelRes = 1;
    {
        frmOptions d(app);
        d.Meters_opt[1]->click();
        d.Done_cmb->click();
    }
    EXPECT_FALSE(app.settings.bUnitsMeters);
    EXPECT_EQ(app.settings.iPixelRes, 1);
    EXPECT_FLOAT_EQ(app.settings.fSPLResolution, 0.328f);
    {
        frmOptions d(app);
        d.Apply_cmb->click();  // same unit: nothing converted
        EXPECT_FLOAT_EQ(app.settings.fSPLResolution, 0.328f);
        d.pixelRes_chk->click();
        EXPECT_EQ(d.SPLRes_txt->text(), "0.328");
        // Ticked again so that the change back to metres is also applied while the box holds no
        // number.
        d.pixelRes_chk->click();
        d.Meters_opt[0]->click();
        d.Done_cmb->click();
    }
    EXPECT_TRUE(app.settings.bUnitsMeters);
    EXPECT_FLOAT_EQ(app.settings.fSPLResolution, 0.1f);
}

TEST_F(OptionsFixture, TemperatureUnitsAndRange) {
    struct Case {
        bool fahrenheit;
        const char* typed;
        const char* afterValidate;
        float stored;
    };
    // The limits are -20 and 50 degrees Celsius, applied in the unit shown: 130 F is cut to 122 F,
    // which is stored as (122 - 32) * 5 / 9 = 50. Text that is no number counts as 0.
    const Case cases[] = {
        {false, "-10", "-10", -10.0f}, {false, "60", "50", 50.0f},  {false, "-30", "-20", -20.0f},
        {true, "70", "70", 21.11111f}, {true, "130", "122", 50.0f}, {false, "abc", "0", 0.0f},
    };
    for (const Case& c : cases) {
        // The previous case applied its unit and temperature; without a reset a Fahrenheit case
        // could open in Fahrenheit, and the expected 69.8 (21 * 9 / 5 + 32) would not appear.
        app.settings = Settings{};
        frmOptions d(app);
        if (c.fahrenheit) {
            d.optTempUnit[1]->click();
            EXPECT_EQ(d.txtTemp->text(), "69.8");
        }
        d.txtTemp->setText(c.typed);
        // Setting the text from code does not move the focus, so the check is run by hand to see
        // the limited text before Apply.
        d.txtTemp->runValidate();
        EXPECT_EQ(d.txtTemp->text(), c.afterValidate) << c.typed;
        d.Apply_cmb->click();
        EXPECT_FLOAT_EQ(app.settings.fTemperature, c.stored) << c.typed;
        EXPECT_EQ(app.settings.bCelsius, !c.fahrenheit);
        EXPECT_FLOAT_EQ(app.bands.fTemperature, c.stored);
    }
}

TEST_F(OptionsFixture, FahrenheitRoundTrip) {
    frmOptions d(app);
    d.optTempUnit[1]->click();
    d.txtTemp->setText("70");
    d.Done_cmb->click();
    EXPECT_FLOAT_EQ(app.settings.fTemperature, 21.11111f);
    // Reopened in Fahrenheit, the stored value shows within a millionth of 70 again.
    frmOptions again(app);
    EXPECT_TRUE(again.optTempUnit[1]->isChecked());
    // The number is compared, not the text, because 70 F passes through a 32-bit Celsius value and
    // need not come back as exactly "70".
    EXPECT_NEAR(StrToNum(again.txtTemp->text()), 70.0, 1e-6);
    // Back to Celsius in the dialog converts the text.
    again.optTempUnit[0]->click();
    EXPECT_NEAR(StrToNum(again.txtTemp->text()), 21.11111, 1e-5);
}

TEST_F(OptionsFixture, LambdaOverEightAtTwentyOneDegrees) {
    ASSERT_NEAR(app.bands.fSoundSpeed, 344.1392f, 1e-3f);
    frmOptions d(app);
    // Pixel resolution is switched on first to show that the lambda button turns it off and puts a
    // length back in the box.
    d.pixelRes_chk->click();
    d.cmbLambda->click();
    EXPECT_FALSE(d.pixelRes_chk->isChecked());
    // 344.1392 / 1000 / 8 is 0.04302, shown as 0.043; in feet 0.04302 * 3.28 gives 0.141.
    EXPECT_EQ(d.SPLRes_txt->text(), "0.043");
    d.Meters_opt[1]->click();
    d.cmbLambda->click();
    EXPECT_EQ(d.SPLRes_txt->text(), "0.141");
}

TEST_F(OptionsFixture, ApplyWritesEverySettingAndInvalidatesTheMapGrid) {
    frmOptions d(app);
    d.Meters_opt[1]->click();
    d.AutoCor_opt[1]->click();
    d.chkShowArrTyp->click();
    // Typed after the switch to feet, so 20 is stored unchanged, while the untouched rigging box
    // is stored as its converted 1.64.
    d.txtGridSize[0]->setText("20");
    // The spy has to exist before the click; the whole Apply is expected to emit a single signal,
    // however many settings changed.
    QSignalSpy applied(&d, &frmOptions::applied);
    d.Apply_cmb->click();
    EXPECT_FALSE(app.settings.bUnitsMeters);
    EXPECT_FALSE(app.settings.bAutoCorrect);
    EXPECT_FALSE(app.settings.bShowNewQuery);
    EXPECT_FLOAT_EQ(app.settings.fSPLResolution, 0.328f);
    EXPECT_FLOAT_EQ(app.settings.fGridUnitRoom, 20.0f);
    EXPECT_FLOAT_EQ(app.settings.fGridUnitRigging, 1.64f);
    EXPECT_EQ(applied.count(), 1);
}

TEST_F(OptionsFixture, ApplyValidatesABoxThatWasNeverLeft) {
    // Typed and applied with Enter (the default button Ok) without leaving the box: a grid of
    // 0 must not reach the drawing, a resolution of 0 becomes pixel resolution.
    frmOptions d(app);
    d.show();
    d.txtGridSize[1]->setFocus();
    d.txtGridSize[1]->setText("0");
    // A decimal comma is accepted and the sign is dropped, so this is stored as 0.25.
    d.SPLRes_txt->setText("-0,25");
    QTest::keyClick(d.txtGridSize[1], Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    // A zero grid is replaced by 1, not by the 0.5 with which the box opened.
    EXPECT_FLOAT_EQ(app.settings.fGridUnitRigging, 1.0f);
    EXPECT_FLOAT_EQ(app.settings.fSPLResolution, 0.25f);

    frmOptions z(app);
    z.show();
    z.SPLRes_txt->setFocus();
    z.SPLRes_txt->clear();
    QTest::keyClicks(z.SPLRes_txt, "0");
    // Clicking a disabled button does nothing, so the checks below would say little about Apply
    // unless it is enabled here.
    ASSERT_TRUE(z.Apply_cmb->isEnabled());
    z.Apply_cmb->click();  // focus stays in the box
    EXPECT_EQ(app.settings.iPixelRes, 1);
    EXPECT_FLOAT_EQ(app.settings.fSPLResolution, 0.25f);  // kept aside, not zeroed
}

TEST_F(OptionsFixture, CancelAfterApplyKeepsWhatApplySet) {
    frmOptions d(app);
    d.txtGridSize[2]->setText("2.5");
    d.Apply_cmb->click();
    // Cancel drops what was typed after the last Apply: 9 is lost and 2.5 stays.
    d.txtGridSize[2]->setText("9");
    d.Cancel_cmb->click();
    EXPECT_FLOAT_EQ(app.settings.fGridUnitArea, 2.5f);
}

TEST_F(OptionsFixture, DefaultFillsTheControlsOnly) {
    app.settings.bUnitsMeters = false;
    app.settings.fGridUnitRoom = 33;
    app.settings.bShowNewQuery = false;
    frmOptions d(app);
    d.cmdDefault->click();
    EXPECT_TRUE(d.Meters_opt[0]->isChecked());
    EXPECT_EQ(d.txtTemp->text(), "21");
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"0.1", "5", "0.5", "1"}));
    // Default leaves this box as it was opened, although a fresh Settings would tick it.
    EXPECT_FALSE(d.chkShowArrTyp->isChecked());
    // The settings keep feet and 33 because neither Apply nor Ok followed the Default button.
    EXPECT_FALSE(app.settings.bUnitsMeters);
    EXPECT_FLOAT_EQ(app.settings.fGridUnitRoom, 33.0f);
}

TEST_F(OptionsFixture, GermanCaptionsAfterALanguageChange) {
    frmOptions d(app);
    d.pixelRes_chk->click();
    // Changed while the dialog is open, so its captions must follow without it being built again.
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Allgemeine Optionen"));
    EXPECT_EQ(d.Apply_cmb->text(), QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(d.lblGrid[0]->text(), "Raum");
    EXPECT_EQ(d.Meters_opt[0]->text(), "Meter");
    EXPECT_EQ(d.Done_cmb->text(), "OK");
}

}  // namespace
}  // namespace orpa
