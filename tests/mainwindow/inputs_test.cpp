// The window on its default project, and the inputs of the Location, Setup and Sub Array
// pages reaching the models and coming back: commit kinds, live area geometry, refused
// values, the number of areas, the sub-array calculator, the display number format.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/draw_env.h"
#include "fixture.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "page_widgets.h"
#include "support/choose.h"

namespace orpa::test {
namespace {

// A window over a state of its own whose load runs with the given system and unit.
struct InputsFixture {
    // The state is prepared first and the unit set afterwards, both before FrmMain is built,
    // because the constructor of the window already fills the boxes from this state. A unit set
    // after that would leave the boxes in the old one.
    explicit InputsFixture(int arrayType = 0, bool meters = true) {
        PrepareState(app, arrayType);
        app.settings.bUnitsMeters = meters;
        window = std::make_unique<FrmMain>(TestEnv(app, dialogs));
    }
    // Tests that type, click or look at visibility and pictures call this first; tests that merely
    // read texts work on the hidden window. Activating the window comes last, since a box gets
    // focus events only in an active window.
    void Show() {
        window->show();
        window->resize(1280, 800);
        SettleLayout(*window);
        QApplication::setActiveWindow(window.get());
    }
    FrmMain& w() { return *window; }
    // The widget lookup runs on the first call to loc() and is kept. The pointer handed out stays
    // valid as long as the fixture lives, because the optional is filled once and never reset.
    // spk() and bass() look their widgets up again at each call and return them by value.
    std::optional<LocationWidgets> loc_;
    LocationWidgets* loc() {
        if (!loc_) loc_.emplace(window.get());
        return &*loc_;
    }
    SpeakerWidgets spk() { return SpeakerWidgets(window->setup()); }
    BassBoxWidgets bass() { return BassBoxWidgets(window->setup()); }
    std::optional<SubArrayWidgets> sub_;
    SubArrayWidgets* sub() {
        if (!sub_) sub_.emplace(window.get());
        return &*sub_;
    }
    bool Changed() const { return window->Document().IsChanged(); }

    // The order of these members matters: the window is declared last and so destroyed first,
    // while the state and the dialogs given to it through TestEnv still exist.
    AppState app;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;
};

QStringList Texts(std::initializer_list<QLineEdit*> boxes) {
    QStringList out;
    for (QLineEdit* b : boxes) out << b->text();
    return out;
}

// Start x and y, end x and y, angle in degrees and length, in that order. The index counts from 0,
// so the first area of the default project gives 5, 1.7, 20, 1.7, 0, 15.
QStringList AreaTexts(LocationWidgets* p, int i) {
    return Texts({p->txtXone[i], p->txtYone[i], p->txtXtwo[i], p->txtYtwo[i], p->txtAngle[i],
                  p->txtLength[i]});
}

// Replaces the box's text by typing and commits it: Enter, or the focus moving on.
void TypeAndCommit(CommitLineEdit* box, const QString& text, bool enter) {
    // The old text is deleted by a key press and the new one typed, not set with setText, because
    // a text filled in by code does not count as an edit and would not be committed.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    if (enter) {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        // The focus goes to the tab widget, which leaves the page as it is. Should the tab widget
        // not take it, clearFocus() still makes the box lose it; when the box has lost it already,
        // that call changes nothing. The window must contain a QTabWidget, as the result of the
        // search is used unchecked.
        box->window()->findChild<QTabWidget*>()->setFocus(Qt::TabFocusReason);
        box->clearFocus();
    }
}

TEST(MainWindowDefaultProject, StandardSystemInMetres) {
    InputsFixture f(0, true);
    const SpeakerWidgets spk = f.spk();
    EXPECT_EQ(spk.cmbNumGer->currentText(), "6");
    EXPECT_EQ(spk.cmbNumSch->currentText(), "6");
    EXPECT_EQ(spk.cmbNumSpk->currentText(), "12");
    EXPECT_EQ(spk.cmbNumBass->currentText(), "0");
    // The whole-list check with auto-correction on ends the list at the counted value.
    EXPECT_EQ(spk.cmbNumGer->count(), 7);  // 0 to the 6 straight cabinets
    // Twelve cabinets have eleven joints, so this list is one shorter than the number of speakers
    // shown above.
    const QStringList joints{"0°", "0°", "1.5°", "1.5°", "1.5°", "3°",
                             "3°", "3°", "4.5°", "6°",   "7.5°"};
    for (int j = 0; j < joints.size(); ++j)
        EXPECT_EQ(spk.cmbAngle[j]->currentText(), joints[j]) << j;
    EXPECT_EQ(spk.cmbType[3]->currentText(), "TVL 6 T");
    EXPECT_EQ(spk.cmbType[0]->currentText(), "TVL 6 S");
    // The list counts from 0, so index 4 is the fifth hole.
    EXPECT_EQ(spk.PinNumber_cmb->currentIndex(), 4);
    EXPECT_TRUE(spk.PinAngle_opt[0]->isChecked());
    EXPECT_FALSE(spk.Stacked_chk->isChecked());
    EXPECT_EQ(spk.box1Angle_txt->text(), "-1.4");
    EXPECT_EQ(Texts({spk.Cradle_txt[0], spk.Cradle_txt[1]}), (QStringList{"1", "7.5"}));
    EXPECT_TRUE(f.bass().optBassYesNo[0]->isChecked());
    EXPECT_TRUE(f.bass().BassBox_txt[0]->isEnabled());

    LocationWidgets* p = f.loc();
    EXPECT_EQ(p->numAreas_cmb->currentText(), "3");
    EXPECT_EQ(AreaTexts(p, 0), (QStringList{"5", "1.7", "20", "1.7", "0", "15"}));
    // The numbers belong together: from (20, 1.7) to (25, 2.14) is 5 along and 0.44 up, which
    // makes an angle of atan(0.088) = 5.03 degrees and a length of 5.02.
    EXPECT_EQ(AreaTexts(p, 1), (QStringList{"20", "1.7", "25", "2.14", "5.03", "5.02"}));
    EXPECT_EQ(AreaTexts(p, 2), (QStringList{"18", "3.5", "27.4", "6.93", "20", "10"}));
    EXPECT_EQ(Texts({p->RoomWidth_txt, p->RoomHeight_txt, p->refX_txt, p->refY_txt, p->FOHX_txt,
                     p->FOHY_txt}),
              (QStringList{"30", "8", "0", "0", "20", "2.2"}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->fraArea[i]->isEnabled());
    EXPECT_EQ(ProjectInfoWidgets(&f.w()).ProjectName_txt->text(), "");
    EXPECT_EQ(f.sub()->OpenAng_txt->text(), "45");
    EXPECT_EQ(f.sub()->SubArray_txt[0]->text(), "-9");
    EXPECT_EQ(f.sub()->SubArray_txt[9]->text(), "9");
    EXPECT_TRUE(f.app.settings.bUnitsMeters);
    EXPECT_EQ(f.w().setup()->SelectedArea(), 1);
    // Filling the controls at load must not count as editing, nor may it bring up a message.
    EXPECT_FALSE(f.Changed());
    EXPECT_TRUE(f.w().Document().ProjectFile().isEmpty());
    EXPECT_TRUE(f.dialogs.messages.isEmpty()) << f.dialogs.messages.join('\n').toStdString();

    // The room of the default project is drawn on the Location page.
    f.Show();
    const QImage& image = p->Room_pbx->image();
    // Every second pixel in both directions is looked at, a quarter of the picture, and a grey
    // value below 64 counts as dark. An empty or plain light picture stays at 0 and fails the
    // limit of 100.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 64) ++dark;
    EXPECT_GT(dark, 100);
    // Showing, resizing and painting the window are no edits either.
    EXPECT_FALSE(f.Changed());
}

TEST(MainWindowDefaultProject, CompactSystemInFeet) {
    InputsFixture f(1, false);
    const SpeakerWidgets spk = f.spk();
    EXPECT_EQ(f.app.gLineArray->GIGetArrayType(), 1);
    EXPECT_EQ(spk.cmbNumSpk->currentText(), "8");
    EXPECT_EQ(spk.cmbNumBass->currentText(), "0");
    EXPECT_EQ(spk.cmbType[7]->currentText(), "TVL 4 C");
    EXPECT_EQ(spk.PinNumber_cmb->currentIndex(), 5);
    LocationWidgets* p = f.loc();
    // The default project is stored in metres and divided by 0.3048 for display: 30 m gives
    // 98.425, 8 m gives 26.247, 20 m gives 65.617 and 2.2 m gives 7.218. The angles below are the
    // same in both units.
    EXPECT_EQ(Texts({p->RoomWidth_txt, p->RoomHeight_txt, p->FOHX_txt, p->FOHY_txt}),
              (QStringList{"98.425", "26.247", "65.617", "7.218"}));
    EXPECT_EQ(Texts({p->txtAngle[0], p->txtAngle[1], p->txtAngle[2]}),
              (QStringList{"0", "5.03", "20"}));
    EXPECT_EQ(f.sub()->SubArray_txt[0]->text(), "-29.528");
    EXPECT_EQ(f.sub()->SubArray_txt[9]->text(), "29.528");
    // The page hands out its positions in metres whatever the boxes show: -29.528 ft in the box is
    // still -9 here.
    EXPECT_EQ(f.w().subArray()->SubPositions()[0], -9.0f);
    EXPECT_EQ(f.w().subArray()->SubPositions()[9], 9.0f);
    EXPECT_FALSE(f.Changed());
}

// Everything the Location and Setup pages show, for a round trip through the models.
QStringList PageTexts(InputsFixture& f) {
    QStringList out;
    LocationWidgets* p = f.loc();
    for (int i = 0; i < 3; ++i) out << AreaTexts(p, i);
    out << Texts(
        {p->RoomWidth_txt, p->RoomHeight_txt, p->refX_txt, p->refY_txt, p->FOHX_txt, p->FOHY_txt});
    out << p->numAreas_cmb->currentText();
    const SpeakerWidgets spk = f.spk();
    for (QComboBox* c :
         {spk.cmbNumGer, spk.cmbNumSch, spk.cmbNumSpk, spk.cmbNumBass, spk.PinNumber_cmb})
        out << c->currentText();
    for (QComboBox* c : spk.cmbType) out << c->currentText();
    for (QComboBox* c : spk.cmbAngle) out << c->currentText();
    out << Texts(
        {spk.Cradle_txt[0], spk.Cradle_txt[1], f.bass().BassBox_txt[0], f.bass().BassBox_txt[1]});
    // The two buttons are added as "0" or "1", so that one comparison of string lists covers them
    // together with the boxes.
    out << QString::number(spk.PinAngle_opt[0]->isChecked())
        << QString::number(spk.Stacked_chk->isChecked());
    return out;
}

TEST(MainWindowDefaultProject, ControlsToModelsToControlsGiveTheSameTexts) {
    for (int system : {0, 1}) {
        for (bool meters : {true, false}) {
            SCOPED_TRACE(testing::Message() << "system " << system << (meters ? " m" : " ft"));
            InputsFixture f(system, meters);
            const QStringList before = PageTexts(f);
            // A copy, not a reference: UpdateRoom() below writes into the very object gRoom points
            // to, and the comparison needs the values from before.
            const Room roomBefore = *f.app.gRoom;
            // First the controls are read into both models, then RefreshFromClass() fills the
            // controls from the models again. A value that loses digits or changes its unit on
            // either way shows up as a different text.
            f.w().setup()->UpdateLineArray();
            f.w().location()->UpdateRoom();
            f.w().RefreshFromClass();
            EXPECT_EQ(PageTexts(f), before);
            // In feet the texts carry three decimals, and 26.247 ft is 8.00009 m rather than 8, so
            // the room may differ in its last digits after the round trip although the texts
            // agree. The exact comparison is therefore made in metres.
            if (meters) {
                EXPECT_EQ(*f.app.gRoom, roomBefore);
            }
            EXPECT_EQ(f.app.gLineArray->GIGetNumSpeakers(), system == 0 ? 12 : 8);
            EXPECT_TRUE(f.dialogs.messages.isEmpty())
                << f.dialogs.messages.join('\n').toStdString();
        }
    }
}

TEST(MainWindowArrayInputs, FocusLossMarksChangedOnlyWhenTheModelChanged) {
    InputsFixture f;
    f.Show();
    f.w().SetCurrentPage(1);
    f.spk().PinAngle_opt[1]->click();  // angle mode: the first-box angle box is shown
    EXPECT_TRUE(f.Changed());
    EXPECT_TRUE(f.spk().box1Angle_txt->isVisible());
    // The switch to angle mode has to be in the model before the flag is cleared. Otherwise the
    // first focus loss below could find a difference that comes from the switch and not from the
    // typed value.
    f.w().setup()->UpdateArrayView();  // the model in angle mode with the box's angle
    f.w().Document().SetChanged(false);

    TypeAndCommit(f.spk().box1Angle_txt, "-1.4", false);  // the value it holds already
    EXPECT_FALSE(f.Changed());
    // In angle mode the first entry of the angle list holds tenths of a degree with the sign
    // turned round: 370 is stored as -3700, whole turns included. The box takes off one turn and
    // shows 10.
    TypeAndCommit(f.spk().box1Angle_txt, "370", false);
    EXPECT_TRUE(f.Changed());
    EXPECT_EQ(f.app.gLineArray->GIAGetAllAngle()[0], -3700);
    EXPECT_EQ(f.spk().box1Angle_txt->text(), "10");  // shown within a turn
    f.w().Document().SetChanged(false);
    // The box now shows 10 while the model still holds -3700. Committing the shown text stores
    // -100, so the extra turn is gone from the model after this.
    TypeAndCommit(f.spk().box1Angle_txt, "10", true);  // Enter marks it whatever the value
    EXPECT_TRUE(f.Changed());
    EXPECT_EQ(f.app.gLineArray->GIAGetAllAngle()[0], -100);

    f.w().Document().SetChanged(false);
    TypeAndCommit(f.bass().BassBox_txt[0], "1", false);  // unchanged bass box
    EXPECT_FALSE(f.Changed());
    // A decimal comma is accepted while the display uses a point; the box is rewritten in the
    // display format after the commit.
    TypeAndCommit(f.bass().BassBox_txt[0], "2,5", false);
    EXPECT_TRUE(f.Changed());
    EXPECT_EQ(f.bass().BassBox_txt[0]->text(), "2.5");
    EXPECT_FLOAT_EQ(f.app.gLineArray->GFAGetBassBoxCoord()[0], 2.5f);
}

TEST(MainWindowArrayInputs, CradleBoxesNormaliseAndRefuseWhatTheModelCannotHold) {
    InputsFixture f;
    f.Show();
    f.w().SetCurrentPage(1);
    f.w().Document().SetChanged(false);
    TypeAndCommit(f.spk().Cradle_txt[0], "1,25", true);
    EXPECT_EQ(f.spk().Cradle_txt[0]->text(), "1.25");
    EXPECT_TRUE(f.Changed());
    EXPECT_FLOAT_EQ(f.app.gLineArray->GFAGetCradleCoord()[0], 1.25f);
    // 1e39 is a valid number but lies above the largest float, about 3.4e38, so the model cannot
    // hold it and the old value comes back.
    TypeAndCommit(f.spk().Cradle_txt[1], "1e39", false);
    EXPECT_EQ(f.spk().Cradle_txt[1]->text(), "7.5");  // the model's value again
    EXPECT_FLOAT_EQ(f.app.gLineArray->GFAGetCradleCoord()[1], 7.5f);
    // Text that is no number is not refused like the value before it: it reads as 0, and 0 is
    // stored and shown.
    TypeAndCommit(f.spk().Cradle_txt[1], "abc", false);
    EXPECT_EQ(f.spk().Cradle_txt[1]->text(), "0");
    EXPECT_TRUE(f.dialogs.messages.isEmpty()) << f.dialogs.messages.join('\n').toStdString();

    // Option 0 is the one with the bass box, checked in the default project; option 1 switches its
    // inputs off, and that choice alone marks the project as changed.
    f.bass().optBassYesNo[1]->click();
    for (QWidget* w :
         {static_cast<QWidget*>(f.bass().BassBox_txt[0]), static_cast<QWidget*>(f.bass().bassX_lbl),
          static_cast<QWidget*>(f.bass().ShowDelay_chk)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(f.Changed());
}

TEST(MainWindowArrayInputs, PickHoleShowsTheHangingAngle) {
    InputsFixture f;
    f.Show();
    f.w().SetCurrentPage(1);
    f.w().Document().SetChanged(false);
    f.spk().PinNumber_cmb->setCurrentIndex(2);  // hole "3"
    EXPECT_TRUE(f.Changed());
    // In pin mode the same first entry holds the index of the hole, counted from 0, not an angle.
    EXPECT_EQ(f.app.gLineArray->GIAGetAllAngle()[0], 2);
    // The model's hanging angle has the opposite sign to the one shown, hence the minus in both
    // comparisons. The box is compared with the full value, the label with the value rounded to
    // one decimal.
    const float hanging = f.app.gLineArray->GFFirstAngle(f.app.current);
    EXPECT_EQ(f.spk().box1Angle_txt->text().toStdString(), SngToStr(-hanging));
    EXPECT_EQ(f.spk().PinAngle_lbl->text().toStdString(), DblToStr(RoundDecimals(-hanging, 1)));
}

// The pin and angle controls in their three cases, and the read-outs each case shows: the
// hanging angle of the chosen hole (flown, pin mode), the nearest hole and the remainder
// (flown, angle mode; also worked out when stacked, though hidden).
TEST(MainWindowArrayInputs, PinAndAngleControlsInTheirThreeCasesWithTheirReadOuts) {
    struct Case {
        const char* what;
        bool stacked, pinMode;
    };
    const Case cases[] = {
        {"flown, pin mode", false, true},
        {"flown, angle mode", false, false},
        {"stacked", true, false},
    };
    for (const Case& c : cases) {
        // A new window for each case, so that neither the options nor the model of the case before
        // can influence the next one.
        InputsFixture f;
        f.Show();
        f.w().SetCurrentPage(1);
        const SpeakerWidgets spk = f.spk();
        // click() toggles the check box, so it is pressed only when its state is not yet the
        // wanted one. The pin and angle options are left alone when stacked, since stacking picks
        // the angle option by itself and closes the pin option.
        if (spk.Stacked_chk->isChecked() != c.stacked) spk.Stacked_chk->click();
        if (!c.stacked) spk.PinAngle_opt[c.pinMode ? 0 : 1]->click();
        if (c.pinMode) {
            spk.PinNumber_cmb->setCurrentIndex(3);  // hole "4", as the user picks it
        } else {
            TypeAndCommit(spk.box1Angle_txt, "-2.5", true);
        }
        const bool angleMode = !c.stacked && !c.pinMode;
        EXPECT_EQ(spk.PinNumber_cmb->isVisible(), c.pinMode) << c.what;
        EXPECT_EQ(spk.Pin_fra->isVisible(), c.pinMode) << c.what;
        EXPECT_EQ(spk.Angle_fra->isVisible(), angleMode) << c.what;
        // The angle box is visible in two of the cases, flown in angle mode and stacked, whereas
        // the frame with the read-outs is visible only in the first of them.
        EXPECT_EQ(spk.box1Angle_txt->isVisible(), !c.pinMode) << c.what;
        EXPECT_EQ(spk.PinAngle_opt[0]->isEnabled(), !c.stacked) << c.what;
        EXPECT_EQ(spk.PinAngle_opt[1]->isChecked(), !c.pinMode) << c.what;

        const LineArray& a = *f.app.gLineArray;
        const NumberFormat fmt = f.w().DisplayFormat();
        if (c.pinMode) {
            EXPECT_EQ(a.GIAGetAllAngle()[0], 3) << c.what;
            EXPECT_EQ(spk.PinAngle_lbl->text().toStdString(),
                      RoundedText(-a.GFAngleFromPin(f.app.current, 3), 1, fmt))
                << c.what;
        } else {
            // The typed -2.5 degrees are held as tenths with the sign turned round, which gives
            // 25, both flown and stacked.
            EXPECT_EQ(a.GIAGetAllAngle()[0], 25) << c.what;
            // GIPinPoint() counts the holes from 0 and the label from 1.
            EXPECT_EQ(spk.AnglePin_lbl->text(), QString::number(a.GIPinPoint(f.app.current) + 1))
                << c.what;
            EXPECT_EQ(spk.RemAng_lbl->text().toStdString(),
                      RoundedText(a.GFPinPointRemainder(f.app.current), 1, fmt))
                << c.what;
        }
    }
}

// Ticking Stacked as a user does (a click): the list runs from the ground up with the frame
// cabinet in view, the angle option is taken and the pin option closed, the model is
// stacked and the project changed; a second click flies the array again.
TEST(MainWindowArrayInputs, StackedTickedAsAUserDoesIt) {
    InputsFixture f;
    f.Show();
    f.w().SetCurrentPage(1);
    const SpeakerWidgets spk = f.spk();
    ASSERT_FALSE(spk.Stacked_chk->isChecked());
    f.w().Document().SetChanged(false);
    // Taken once before the first click, so that the comparisons after both clicks look at the
    // same row. The sum of the two list indices serves as the index of the last cabinet's row.
    const int last = spk.cmbNumSpk->currentIndex() + spk.cmbNumBass->currentIndex();
    spk.Stacked_chk->click();
    EXPECT_TRUE(spk.Stacked_chk->isChecked());
    EXPECT_TRUE(f.Changed());
    EXPECT_FALSE(f.app.gLineArray->GBGetMounting());
    EXPECT_TRUE(spk.PinAngle_opt[1]->isChecked());
    EXPECT_FALSE(spk.PinAngle_opt[0]->isEnabled());
    EXPECT_FALSE(spk.Pin_fra->isVisible());
    EXPECT_FALSE(spk.Angle_fra->isVisible());
    // The frame cabinet is the lowest row.
    EXPECT_GT(spk.cmbType[0]->y(), spk.cmbType[static_cast<size_t>(last)]->y());
    // The scroll bar is shown only when the rows need it, so its position is checked only then.
    // Stacked, the frame cabinet is at the bottom and the bar has to stand at its end; flown, it
    // is at the top and the bar at its start.
    if (spk.VScroll1->isVisible()) {
        EXPECT_EQ(spk.VScroll1->value(), spk.VScroll1->maximum());
    }

    spk.Stacked_chk->click();
    EXPECT_TRUE(f.app.gLineArray->GBGetMounting());
    EXPECT_TRUE(spk.PinAngle_opt[0]->isEnabled());
    EXPECT_LT(spk.cmbType[0]->y(), spk.cmbType[static_cast<size_t>(last)]->y());
    if (spk.VScroll1->isVisible()) {
        EXPECT_EQ(spk.VScroll1->value(), spk.VScroll1->minimum());
    }
}

// In feet the cradle boxes are feet: 10 ft is 3.048 m in the model, drawn there on the
// array view, and shown again as 10.
TEST(MainWindowArrayInputs, CradleInFeetReachesTheModelInMetres) {
    InputsFixture f(0, false);
    f.Show();
    f.w().SetCurrentPage(1);
    TypeAndCommit(f.spk().Cradle_txt[0], "10", true);
    // One box is committed with Enter and the other by focus loss, so the conversion is checked on
    // both ways: 20 ft * 0.3048 = 6.096 m.
    TypeAndCommit(f.spk().Cradle_txt[1], "20", false);
    EXPECT_FLOAT_EQ(f.app.gLineArray->GFAGetCradleCoord()[0], 3.048f);
    EXPECT_FLOAT_EQ(f.app.gLineArray->GFAGetCradleCoord()[1], 6.096f);
    EXPECT_EQ(f.spk().Cradle_txt[0]->text(), "10");
    EXPECT_EQ(f.spk().Cradle_txt[1]->text(), "20");
}

TEST(MainWindowVenueInputs, AreaBoxesFollowWhileTypingAndReachTheRoomOnCommit) {
    InputsFixture f;
    f.Show();
    LocationWidgets* p = f.loc();
    f.w().Document().SetChanged(false);
    // Typed step by step instead of through TypeAndCommit, because the texts between the key
    // presses and before the commit are what is checked here.
    p->txtXtwo[0]->setFocus(Qt::OtherFocusReason);
    p->txtXtwo[0]->selectAll();
    QTest::keyClick(p->txtXtwo[0], Qt::Key_Delete);
    QTest::keyClicks(p->txtXtwo[0], "2");
    EXPECT_EQ(p->txtLength[0]->text(), "3");  // (5, 1.7) to (2, 1.7)
    EXPECT_EQ(p->txtAngle[0]->text(), "180");
    EXPECT_TRUE(f.Changed());
    // The key is added to the "2" already there, so the end point is now 25: the length is 25 - 5
    // = 20 and the direction turns from 180 back to 0.
    QTest::keyClicks(p->txtXtwo[0], "5");
    EXPECT_EQ(p->txtLength[0]->text(), "20");
    EXPECT_EQ(p->txtAngle[0]->text(), "0");
    EXPECT_FLOAT_EQ(f.app.gRoom->GFAGetAudienceArea1()[2], 20.0f);  // not committed yet
    QTest::keyClick(p->txtXtwo[0], Qt::Key_Return);
    // Index 2 of an area is the x of its end point and index 5 its length; both arrive with the
    // one commit.
    EXPECT_FLOAT_EQ(f.app.gRoom->GFAGetAudienceArea1()[2], 25.0f);
    EXPECT_FLOAT_EQ(f.app.gRoom->GFAGetAudienceArea1()[5], 20.0f);

    // At angle 0 the whole length of 10 lies along x: 18 + 10 = 28, and the end height becomes the
    // start height of 3.5.
    TypeAndCommit(p->txtAngle[2], "0", true);  // angle edited: the end point follows
    EXPECT_EQ(Texts({p->txtXtwo[2], p->txtYtwo[2]}), (QStringList{"28", "3.5"}));
    EXPECT_FLOAT_EQ(f.app.gRoom->GFAGetAudienceArea3()[2], 28.0f);
}

TEST(MainWindowVenueInputs, BoxesNormaliseAndRefusedValuesShowTheModelAgain) {
    InputsFixture f;
    f.Show();
    LocationWidgets* p = f.loc();
    // The cases run in order on one window, and the boxes differ in what they do. Width and
    // reference x drop the minus sign, a height of 0 is raised to 1, and so is "abc", which reads
    // as 0. A negative FOH x, a value beyond the float range and a negative length are refused, so
    // the stored 20, 2.2 and 5.02 come back.
    struct Case {
        CommitLineEdit* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {p->RoomWidth_txt, "-12", "12"}, {p->RoomHeight_txt, "0", "1"},
        {p->RoomHeight_txt, "abc", "1"}, {p->refX_txt, "-3", "3"},
        {p->FOHX_txt, "-1", "20"},       {p->FOHY_txt, "1e39", "2.2"},
        {p->txtXone[1], "12,5", "12.5"}, {p->txtLength[1], "-2", "5.02"},
    };
    for (const Case& c : cases) {
        TypeAndCommit(c.box, QString::fromUtf8(c.typed), true);
        EXPECT_EQ(c.box->text().toStdString(), c.shown) << c.typed;
    }
    EXPECT_EQ(f.app.gRoom->GFAGetRoomDims(), (std::array<float, 2>{12.0f, 1.0f}));
    EXPECT_EQ(f.app.gRoom->GFAGetPointOfRef()[0], 3.0f);
    EXPECT_EQ(f.app.gRoom->GFAGetFOH(), (std::array<float, 2>{20.0f, 2.2f}));
    // The area with the refused length keeps its stored values, its start point included.
    EXPECT_EQ(f.app.gRoom->GFAGetAudienceArea2()[0], 12.5f);
    // The case before moved the start from 20 to 12.5, and the stored length is still 5.02 after
    // that and after the refused -2.
    EXPECT_EQ(AreaTexts(p, 1)[5], "5.02");
    EXPECT_TRUE(f.Changed());
}

TEST(MainWindowVenueInputs, FewerAreasDisableTheirBoxesAndStoreZeros) {
    InputsFixture f;
    f.Show();
    // Area 3 is selected first, so that the reduction to one area has to move the selection back
    // to an area that still exists.
    f.w().setup()->SetSelectedArea(3);
    // The user picks "1" from the list.
    Choose(f.loc()->numAreas_cmb, 0);
    EXPECT_EQ(f.w().setup()->SelectedArea(), 1);
    EXPECT_TRUE(f.loc()->fraArea[0]->isEnabled());
    EXPECT_FALSE(f.loc()->fraArea[1]->isEnabled());
    EXPECT_FALSE(f.loc()->txtXone[2]->isEnabled());
    EXPECT_EQ(f.app.gRoom->GIGetNumAreas(), 1);
    // The dropped areas do not keep their old geometry: their stored values are all zero, like
    // those of a newly made AudienceArea.
    EXPECT_EQ(f.app.gRoom->GFAGetAudienceArea2(), AudienceArea{});
    EXPECT_EQ(f.app.gRoom->GFAGetAudienceArea3(), AudienceArea{});
    EXPECT_TRUE(f.Changed());
}

TEST(MainWindowVenueInputs, ProjectTextsReachTheRoom) {
    InputsFixture f;
    f.Show();
    CommitLineEdit* name = ProjectInfoWidgets(&f.w()).ProjectName_txt;
    name->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(name, "Halle");
    EXPECT_TRUE(f.Changed());  // at the key press already
    QTest::keyClick(name, Qt::Key_Return);
    // The blank after the name is part of the check: the room stores the name filled up with
    // blanks, so the first six characters are compared and not the whole string.
    EXPECT_EQ(f.app.gRoom->GSGetProjectName().substr(0, 6), "Halle ");
}

TEST(MainWindowSubArray, OpeningAngleClampedDelaysShownAndDrawn) {
    InputsFixture f;
    f.Show();
    f.w().SetCurrentPage(3);
    QApplication::processEvents();
    SubArrayWidgets* s = f.sub();
    f.w().Document().SetChanged(false);
    // The opening angle is held between 0 and 270 degrees: 300 becomes 270 and -5 becomes 0. At 0
    // the virtual stacks are not set back at all, so distance and delay are 0 too.
    TypeAndCommit(s->OpenAng_txt, "300", true);
    EXPECT_EQ(s->OpenAng_txt->text(), "270");
    EXPECT_TRUE(f.Changed());
    TypeAndCommit(s->OpenAng_txt, "-5", true);
    EXPECT_EQ(s->OpenAng_txt->text(), "0");
    EXPECT_EQ(s->VirtDist_txt[0]->text(), "0");
    EXPECT_EQ(s->SubDelay_txt[0]->text(), "0");
    // The virtual distance is the position times tan(angle / 4). At 180 degrees that is tan(45) =
    // 1, so the distance equals the position and the expected numbers are easy to see.
    TypeAndCommit(s->OpenAng_txt, "180", true);
    // Positions are rounded to two decimals, so 6.004 becomes 6 in the box and also in the value
    // the page hands out. The delay of 6 m is 6000 divided by the speed of sound, in milliseconds.
    TypeAndCommit(s->SubArray_txt[9], "6,004", true);
    EXPECT_EQ(s->SubArray_txt[9]->text(), "6");
    EXPECT_FLOAT_EQ(f.w().subArray()->SubPositions()[9], 6.0f);
    EXPECT_EQ(s->VirtDist_txt[9]->text(), "6");
    EXPECT_EQ(s->SubDelay_txt[9]->text().toStdString(),
              DblToStr(RoundDecimals(6000.0 / f.app.bands.fSoundSpeed, 2)));
    // Real stacks in black, virtual ones in blue.
    const QImage& image = s->picSubArray->image();
    ASSERT_EQ(image.width(), s->picSubArray->width());
    int blue = 0;
    // Only pixels of exactly this blue are counted, not shades blended with the background, so the
    // limit is kept low.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 255)) ++blue;
    EXPECT_GT(blue, 50);
    EXPECT_EQ(f.w().subArray()->SubArrayFromPage().fOpenAngle, 180.0f);
}

// File > New on the Sub Array page: the delays and the picture follow the new positions and
// angle at once, not only after the next page change.
TEST(MainWindowSubArray, NewProjectRecomputesTheShownDelays) {
    InputsFixture f;
    f.Show();
    f.w().SetCurrentPage(3);
    QApplication::processEvents();
    SubArrayWidgets* s = f.sub();
    TypeAndCommit(s->OpenAng_txt, "180", true);
    TypeAndCommit(s->SubArray_txt[9], "20", true);
    ASSERT_EQ(s->VirtDist_txt[9]->text(), "20");
    f.w().Document().SetChanged(false);
    f.w().Document().NewStandard();
    // These two must hold before the read-outs are looked at: 1.79 is the right distance only for
    // position 9 and angle 45.
    ASSERT_EQ(s->OpenAng_txt->text(), "45");
    ASSERT_EQ(s->SubArray_txt[9]->text(), "9");
    // 9 * tan(45 / 4 degrees), to 2 decimals.
    EXPECT_EQ(s->VirtDist_txt[9]->text(), "1.79");
    // The delay from the virtual distance in metres, not from its rounded read-out.
    const double metres = 9.0 * std::tan(45.0 * static_cast<double>(0.017453292f) / 4.0);
    EXPECT_EQ(s->SubDelay_txt[9]->text().toStdString(),
              DblToStr(RoundDecimals(metres * 1000.0 / f.app.bands.fSoundSpeed, 2)));
    EXPECT_FALSE(f.Changed());
}

// The same project shows the same delays in metres and in feet; only the distances follow the
// unit.
TEST(MainWindowSubArray, DelaysDoNotDependOnTheDisplayUnit) {
    SubArrayInputs in;
    // These are metres in both passes: ShowSubArray() takes metres and converts for the boxes
    // itself. 3.048 is exactly 10 ft, while others such as -11.72 have no short value in feet, so
    // a delay worked out from a rounded box text could differ.
    in.faSubPos = {-12.0f, -11.72f, -11.65f, -9.0f, -1.0f, 0.5f, 3.048f, 7.0f, 9.5f, 11.51f};
    in.fOpenAngle = 30.0f;
    QStringList delays[2];
    QStringList distances[2];
    double soundSpeed = 0;
    for (bool meters : {true, false}) {
        InputsFixture f(0, meters);
        f.Show();
        f.w().SetCurrentPage(3);
        QApplication::processEvents();
        f.w().subArray()->ShowSubArray(in);
        // Copied out of the loop because the window and its state are gone at the end of each
        // pass, while the expected delay is worked out afterwards.
        soundSpeed = f.app.bands.fSoundSpeed;
        for (int i = 0; i < kNumSubStacks; ++i) {
            // The unit flag serves as the index: false is 0 for feet, true is 1 for metres.
            delays[meters] << f.sub()->SubDelay_txt[i]->text();
            distances[meters] << f.sub()->VirtDist_txt[i]->text();
        }
    }
    EXPECT_EQ(delays[0], delays[1]);
    // -12 m: 1.5798 m set back.
    const double back = 12.0 * std::tan(30.0 * static_cast<double>(0.017453292f) / 4.0);
    EXPECT_EQ(delays[1][0].toStdString(), DblToStr(RoundDecimals(back * 1000.0 / soundSpeed, 2)));
    EXPECT_EQ(distances[1][0], QStringLiteral("1.58"));
    EXPECT_EQ(distances[0][0], QStringLiteral("5.18"));  // the same 1.5798 m in feet
}

// A position beyond the float range is refused: the box shows the stored position again,
// and the read-outs belong to it.
TEST(MainWindowSubArray, PositionBeyondTheFloatRangeShowsTheStoredOneAgain) {
    for (bool meters : {true, false}) {
        InputsFixture f(0, meters);
        f.Show();
        f.w().SetCurrentPage(3);
        QApplication::processEvents();
        SubArrayWidgets* s = f.sub();
        // The texts are read before the typing because they depend on the unit, "9" in metres and
        // "29.528" in feet. The stored position is 9 m in both passes.
        const QString shown = s->SubArray_txt[9]->text();
        const QString distance = s->VirtDist_txt[9]->text();
        TypeAndCommit(s->SubArray_txt[9], "1e40", true);
        EXPECT_EQ(s->SubArray_txt[9]->text(), shown) << meters;
        EXPECT_FLOAT_EQ(f.w().subArray()->SubPositions()[9], 9.0f) << meters;
        EXPECT_EQ(s->VirtDist_txt[9]->text(), distance) << meters;
    }
}

TEST(MainWindowSubArray, LoadedOpeningAngleBroughtIntoRange) {
    InputsFixture f;
    SubArrayInputs in;
    // All ten stacks at the same place is allowed input here; one of them is enough to see that
    // the positions are still shown when the angle is corrected.
    in.faSubPos.fill(2.0f);
    in.fOpenAngle = 400.0f;
    // Values set by code go through the same limits as typed ones: 400 comes down to 270, and -10
    // below comes up to 0.
    f.w().subArray()->ShowSubArray(in);
    EXPECT_EQ(f.sub()->OpenAng_txt->text(), "270");
    EXPECT_EQ(f.sub()->SubArray_txt[4]->text(), "2");
    in.fOpenAngle = -10.0f;
    f.w().subArray()->ShowSubArray(in);
    EXPECT_EQ(f.sub()->OpenAng_txt->text(), "0");
}

TEST(MainWindowNumberFormat, BoxesAndPicturesUseTheUsersDecimalSeparator) {
    InputsFixture f;
    // The locale is changed on the window alone, not for the application. The drawing format
    // follows at once, while the texts in the boxes are written anew by RefreshFromClass().
    f.w().setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(f.w().MakeDrawEnv().fmt.decimal, U',');
    f.w().RefreshFromClass();
    EXPECT_EQ(f.loc()->FOHY_txt->text(), "2,2");
    EXPECT_EQ(f.spk().Cradle_txt[1]->text(), "7,5");
    // What is shown reads back as the same value.
    f.w().location()->UpdateRoom();
    // If the comma were not understood on reading, "2,2" would not give 2.2 again and saving in
    // this locale would alter the project.
    EXPECT_FLOAT_EQ(f.app.gRoom->GFAGetFOH()[1], 2.2f);
    f.w().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(f.w().MakeDrawEnv().fmt.decimal, U'.');
}

}  // namespace
}  // namespace orpa::test
