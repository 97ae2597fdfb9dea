// The cabinet list on the real window: the rows a user sees and the scrolling controls at the
// smallest window and on a full-HD screen, flown and stacked; the arrows and the focus; a
// cabinet picked with and without auto-correction (joints, model, warning, Calculate).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>
#include <string>

#include "drawing/draw_env.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/room_drawing.h"
#include "fixture.h"
#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/cabinet_scroll.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/line_array.h"
#include "model/numeric.h"
#include "model/system_data.h"
#include "support/choose.h"

namespace orpa::test {
namespace {

struct CabinetWindow {
    explicit CabinetWindow(int arrayType = 0) {
        PrepareState(app, arrayType);
        app.store = MakeBuiltInStore();
        app.current = SelectArrayType(app.store, static_cast<int16_t>(arrayType));
        window = std::make_unique<FrmMain>(TestEnv(app, dialogs));
    }
    ~CabinetWindow() {
        window.reset();
        LanguageService::instance().setLanguage(9);
    }
    void ShowAt(QSize size) {
        w().show();
        w().resize(size);
        Settle();
        w().SetCurrentPage(static_cast<int>(Page::kSetup));
        Settle();
    }
    void Settle() { SettleLayout(*window); }
    FrmMain& w() { return *window; }
    SpeakerWidgets spk() { return SpeakerWidgets(w().setup()); }

    // A project's array into the lists as a refresh does it (letters as in the rule tests:
    // S straight, T trapezoid, B bass; C the compact mid/high cabinet), the line array
    // holding the same counts, then the whole-list check.
    void Fill(const std::string& types, const std::vector<int>& joints) {
        const bool standard = w().ArrayType() == 0;
        auto code = [standard](char c) {
            if (standard) return c == 'S' ? 0 : (c == 'T' ? 1 : 2);
            return c == 'C' ? 0 : 1;
        };
        int g = 0, s = 0, b = 0;
        for (char c : types) {
            const int k = code(c);
            g += k == 0;
            s += standard && k == 1;
            b += k == (standard ? 2 : 1);
        }
        app.gLineArray->GBSetNumSpeakers(static_cast<int16_t>(g + s));
        app.gLineArray->GBSetNumBass(static_cast<int16_t>(b));
        ControlsChange change(w());
        w().setup()->SetupArrayControls();
        ASSERT_TRUE(ArrayPanel(w().setup()).CabinetRules().SetCounts(g + s, b, g, s));
        for (size_t i = 0; i < types.size(); ++i)
            ArrayPanel(w().setup()).CabinetRules().SetRowType(static_cast<int>(i), code(types[i]));
        for (size_t j = 0; j < joints.size(); ++j)
            ArrayPanel(w().setup()).CabinetRules().SetJointAngle(static_cast<int>(j), joints[j]);
        ArrayPanel(w().setup()).ShowSpkRows();
        ArrayPanel(w().setup()).UpdateSpkScroll();
        ArrayPanel(w().setup()).ArrangeArrayRows();
        w().setup()->CheckArraySetup(kCheckAll);
    }
    // The mounting changed by code, the rows and the panel laid out for it.
    void SetStacked(bool stacked) {
        {
            const QSignalBlocker block(spk().Stacked_chk);
            spk().Stacked_chk->setChecked(stacked);
        }
        ArrayPanel(w().setup()).ArrangeArrayRows();
        ArrayPanel(w().setup()).ArrangeSpkPanel();
    }
    // A user's choice in a list.
    // The positions whose type list a user sees whole inside the list window.
    std::vector<int> SeenRows() {
        std::vector<int> seen;
        const QRect window = spk().fraSpkL->rect();
        for (int i = 0; i < kNumPositions; ++i) {
            QComboBox* t = spk().cmbType[static_cast<size_t>(i)];
            if (!t->isVisibleTo(spk().fraArray)) continue;
            const QRect r(t->mapTo(spk().fraSpkL, QPoint(0, 0)), t->size());
            if (window.contains(r)) seen.push_back(i);
        }
        return seen;
    }

    AppState app;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;
};

TEST(CabinetListWindow, RowsAndScrollingControlsAtTheSmallestWindowAndOnFullHd) {
    struct Case {
        const char* what;
        bool smallest;
        bool stacked;
    };
    const Case cases[] = {
        {"smallest, flown", true, false},
        {"smallest, stacked", true, true},
        {"1920x1080, flown", false, false},
        {"1920x1080, stacked", false, true},
    };
    for (const Case& c : cases) {
        CabinetWindow f;
        f.ShowAt(c.smallest ? f.w().minimumSize() : QSize(1920, 1080));
        f.Fill(std::string(20, 'T'), std::vector<int>(19, 4));
        f.SetStacked(c.stacked);
        f.Settle();
        const SpeakerWidgets spk = f.spk();
        const int M = f.w().LayoutMargin();
        const int H = spk.RowHeight();
        const int rows = CabinetVisibleRows(spk.panel->height(), spk.spkDown_cmd->height(),
                                            spk.fraSpkL->y(), M, H);
        EXPECT_EQ(ArrayPanel(f.w().setup()).VisibleRows(), rows) << c.what;
        EXPECT_EQ(spk.fraSpkL->height(), ToInt32((M / 3.0 + H) * rows)) << c.what;
        EXPECT_GT(rows, 0) << c.what;

        const bool scrolls = rows < 20;
        EXPECT_EQ(spk.VScroll1->isVisible(), scrolls) << c.what;
        EXPECT_EQ(spk.spkUp_cmd->isVisible(), scrolls) << c.what;
        EXPECT_EQ(spk.spkDown_cmd->isVisible(), scrolls) << c.what;
        if (scrolls) {
            EXPECT_EQ(spk.VScroll1->maximum(), 20 - rows) << c.what;
        }
        // The down arrow below the list window, the line under it.
        EXPECT_EQ(spk.spkDown_cmd->y(), spk.fraSpkL->y() + spk.fraSpkL->height() + M);

        // Display order: flown from the frame down, stacked from the ground up; the joint
        // list straddles the border of its two rows.
        const double P = H + M / 3.0;
        for (int i : {0, 5, 19}) {
            const int v = c.stacked ? 19 - i : i;
            EXPECT_EQ(spk.cmbType[static_cast<size_t>(i)]->y(), ToInt32(v * P)) << c.what << i;
        }
        const int joint0 = spk.cmbAngle[0]->y();
        EXPECT_EQ(joint0, ToInt32(c.stacked ? 19 * P - H / 2.0 - M / 3.0 : H / 2.0 + M / 3.0));
        EXPECT_FALSE(spk.cmbAngle[19]->isVisibleTo(spk.panel))
            << c.what;  // no joint after the last
        EXPECT_FALSE(spk.cmbType[20]->isVisibleTo(spk.panel)) << c.what;

        // What a user sees: as many whole rows as fit, or all twenty.
        const std::vector<int> seen = f.SeenRows();
        EXPECT_EQ(static_cast<int>(seen.size()), std::min(rows, 20)) << c.what;
    }
}

TEST(CabinetListWindow, ArrowsAndFocusScrollByWholeRows) {
    CabinetWindow f;
    f.ShowAt(f.w().minimumSize());
    f.Fill(std::string(22, 'T'), std::vector<int>(21, 4));
    const SpeakerWidgets spk = f.spk();
    const int rows = ArrayPanel(f.w().setup()).VisibleRows();
    ASSERT_LT(rows, 22);
    const double P = spk.RowHeight() + f.w().LayoutMargin() / 3.0;
    QScrollBar* bar = spk.VScroll1;

    bar->setValue(0);
    spk.spkDown_cmd->click();
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(spk.fraArray->y(), ToInt32(-P));
    EXPECT_EQ(f.SeenRows().front(), 1);
    spk.spkUp_cmd->click();
    spk.spkUp_cmd->click();  // at 0: nothing
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(spk.fraArray->y(), 0);

    // The focus on the last cabinet brings it to the bottom of the view.
    spk.cmbType[21]->setFocus();
    f.Settle();
    EXPECT_EQ(bar->value(), 22 - rows);
    EXPECT_EQ(f.SeenRows().back(), 21);
    // A joint whose upper row is above the view: both its rows come into view.
    spk.cmbAngle[2]->setFocus();
    f.Settle();
    EXPECT_EQ(bar->value(), 2);
    for (int k = 0; k < 40; ++k) spk.spkDown_cmd->click();
    EXPECT_EQ(bar->value(), bar->maximum());

    // Two more cabinets while scrolled to the end of a flown list: the new ones in view.
    Choose(spk.cmbNumSpk, 23);
    f.Settle();
    EXPECT_EQ(bar->maximum(), 24 - rows);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(f.SeenRows().back(), 23);
    EXPECT_EQ(spk.cmbType[22]->currentText(), QStringLiteral("TVL 6 T"));
    EXPECT_EQ(spk.cmbType[23]->currentText(), QStringLiteral("TVL 6 S"));
}

TEST(CabinetListWindow, ATrapezoidPickedWithAutoCorrectionFixesItsJoints) {
    CabinetWindow f;
    f.ShowAt(QSize(1400, 900));
    f.Fill("TSTT", {0, 0, 5});
    ASSERT_FALSE(Child<QFrame>(f.w().setup(), "Warning_fra")->isVisible());
    const SpeakerWidgets spk = f.spk();
    Choose(spk.cmbType[1], 1);
    // Trapezoid pairs now: the small angles go to their smallest allowed angle.
    EXPECT_EQ(spk.cmbAngle[0]->currentText(), QStringLiteral("4.5°"));
    EXPECT_EQ(spk.cmbAngle[1]->currentText(), QStringLiteral("4.5°"));
    EXPECT_EQ(spk.cmbAngle[2]->currentText(), QStringLiteral("7.5°"));
    EXPECT_EQ(spk.cmbAngle[0]->count(), 4);
    EXPECT_EQ(spk.cmbNumGer->currentText(), QStringLiteral("0"));
    EXPECT_EQ(spk.cmbNumSch->currentText(), QStringLiteral("4"));
    EXPECT_FALSE(Child<QFrame>(f.w().setup(), "Warning_fra")->isVisible());
    EXPECT_TRUE(f.w().Document().IsChanged());
    // The model holds the corrected list.
    const LineArray& a = *f.app.gLineArray;
    EXPECT_EQ(a.GIAGetAllType()[1], 1);
    EXPECT_EQ(a.GIGetNumSchraeg(), 4);
    EXPECT_EQ(a.GIGetNumGerade(), 0);
    EXPECT_EQ(a.GIAGetAllAngle()[1], 3);
    EXPECT_EQ(a.GIAGetAllAngle()[2], 3);
    EXPECT_EQ(a.GIAGetAllAngle()[3], 5);
}

TEST(CabinetListWindow, WithoutAutoCorrectionTheWarningNamesTheInvalidEntries) {
    CabinetWindow f;
    f.app.settings.bAutoCorrect = false;
    f.ShowAt(QSize(1400, 900));
    f.Fill("TSTT", {0, 0, 5});
    const SplWidgets spl(f.w().setup());
    ASSERT_TRUE(spl.CalcBand_cmd->isEnabled());
    const SpeakerWidgets spk = f.spk();
    Choose(spk.cmbType[1], 1);
    f.Settle();

    QFrame* warning = Child<QFrame>(f.w().setup(), "Warning_fra");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(Child<QLabel>(f.w().setup(), "Warning_lbl")->text(),
              QStringLiteral("Invalid setup. The invalid parameters are:   Number of TVL 6 S"
                             " Number of TVL 6 T One or more Angles"));
    EXPECT_EQ(Child<QLabel>(f.w().setup(), "Warning_lbl")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_FALSE(spl.CalcBand_cmd->isEnabled());
    EXPECT_FALSE(spl.CalcAll_cmd->isEnabled());
    // The array view moves below the warning.
    EXPECT_GT(Child<PictureBox>(f.w().setup(), "Main_pbx")->y(), warning->geometry().bottom());
    // The joint keeps its angle, appended and red; the straight count red.
    EXPECT_EQ(spk.cmbAngle[0]->currentText(), QStringLiteral("0°"));
    EXPECT_EQ(spk.cmbAngle[0]->count(), 5);
    EXPECT_EQ(spk.cmbAngle[0]->palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(spk.cmbNumGer->palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(spk.cmbNumSpk->palette().color(QPalette::Button), QColor(255, 255, 255));

    // Back to the straight cabinet: valid again, the warning gone, Calculate enabled.
    Choose(spk.cmbType[1], 0);
    f.Settle();
    EXPECT_FALSE(warning->isVisible());
    EXPECT_TRUE(spl.CalcBand_cmd->isEnabled());
    EXPECT_TRUE(spl.CalcAll_cmd->isEnabled());
    EXPECT_EQ(spk.cmbAngle[0]->palette().color(QPalette::Button), QColor(255, 255, 255));
}

TEST(CabinetListWindow, CompactSystemPanel) {
    CabinetWindow f(1);
    f.ShowAt(QSize(1400, 900));
    f.Fill("CCCB", {0, 6, 0});
    const SpeakerWidgets spk = f.spk();
    EXPECT_EQ(spk.cmbNumSpk->count(), 16);
    EXPECT_EQ(spk.cmbNumBass->count(), 7);
    EXPECT_FALSE(spk.cmbNumGer->isVisible());
    EXPECT_FALSE(spk.lblTotSch->isVisible());
    EXPECT_EQ(spk.lblNumSpk->text(), QStringLiteral("TVL 4 C"));
    EXPECT_EQ(spk.lblTotSub->text(), QStringLiteral("TVL 9 C"));
    EXPECT_EQ(spk.cmbType[0]->itemText(1), QStringLiteral("TVL 9 C"));
    EXPECT_EQ(spk.PinNumber_cmb->count(), 14);
    EXPECT_EQ(spk.cmbAngle[1]->count(), 7);
    EXPECT_EQ(spk.cmbAngle[1]->currentText(), QStringLiteral("9°"));
    EXPECT_FALSE(Child<QFrame>(f.w().setup(), "Warning_fra")->isVisible());
}

// A list locked with many cabinets, then File > New with fewer: the new project is unlocked,
// so every row the user adds later can be edited, joints included.
TEST(CabinetListWindow, NewProjectAfterALockLeavesEveryRowEditable) {
    CabinetWindow f;
    f.ShowAt(QSize(1400, 900));
    const SpeakerWidgets spk = f.spk();
    Choose(spk.cmbNumSpk, 19);  // 20 mid/high cabinets
    ASSERT_EQ(spk.cmbNumSpk->currentIndex(), 19);
    spk.Lock_chk->setChecked(true);
    ASSERT_FALSE(spk.cmbAngle[15]->isEnabled());
    f.w().Document().SetChanged(false);
    f.w().Document().NewStandard();
    ASSERT_FALSE(spk.Lock_chk->isChecked());
    ASSERT_EQ(spk.cmbNumSpk->currentIndex(), 11);
    Choose(spk.cmbNumSpk, 19);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(spk.cmbType[static_cast<size_t>(i)]->isEnabled()) << i;
    for (int j = 0; j < 19; ++j)
        EXPECT_TRUE(spk.cmbAngle[static_cast<size_t>(j)]->isEnabled()) << j;
}

// With auto-correction, a type change that pushes a count past its list holds the count at
// the list's end: the rows shown, the model and so a saved file all leave the last row out.
TEST(CabinetListWindow, RowsShownAndModelAgreeAfterACountIsHeldAtItsListsEnd) {
    struct Case {
        const char* what;
        int arrayType;
        std::string types;
        int position;
        int type;
    };
    const Case cases[] = {
        {"compact: a 7th bass", 1, "CC" + std::string(6, 'B'), 0, 1},
        {"standard: a 25th mid/high", 0, std::string(24, 'S') + "B", 24, 0},
        {"standard: a 21st bass", 0, "SS" + std::string(20, 'B'), 0, 2},
    };
    for (const Case& c : cases) {
        CabinetWindow f(c.arrayType);
        f.ShowAt(QSize(1400, 900));
        f.Fill(c.types, std::vector<int>(c.types.size() - 1, 0));
        const SpeakerWidgets spk = f.spk();
        Choose(spk.cmbType[static_cast<size_t>(c.position)], c.type);
        f.Settle();
        int shown = 0;
        for (QComboBox* t : spk.cmbType) shown += t->isVisibleTo(spk.fraArray) ? 1 : 0;
        const LineArray& a = *f.app.gLineArray;
        EXPECT_EQ(shown, static_cast<int>(c.types.size()) - 1) << c.what;
        EXPECT_EQ(shown, a.GIGetNumSpeakers() + a.GIGetNumBass()) << c.what;
    }
}

// The red warning frame moves the array view when it appears and when it goes: the view
// takes its new size first and is drawn at that size, so its scale is the one the room gives
// a picture of that size (no blank strip, the mouse mapping on the image).
TEST(CabinetListWindow, ArrayViewIsDrawnAtItsSizeWhenTheWarningToggles) {
    CabinetWindow f;
    f.app.settings.bAutoCorrect = false;
    f.ShowAt(QSize(1400, 900));
    f.Fill("SSSS", {0, 0, 0});
    const SpeakerWidgets spk = f.spk();
    QFrame* warning = Child<QFrame>(f.w().setup(), "Warning_fra");
    PictureBox* view = Child<PictureBox>(f.w().setup(), "Main_pbx");
    ASSERT_FALSE(warning->isVisible());
    for (const int type : {1, 0}) {  // a trapezoid makes the counts invalid, straight again not
        const int heightBefore = view->height();
        Choose(spk.cmbType[1], type);
        f.Settle();
        ASSERT_EQ(warning->isVisible(), type == 1);
        ASSERT_NE(view->height(), heightBefore) << "the frame did not move the view";
        const Canvas& c = view->canvas();
        EXPECT_EQ(c.PixelHeight(), view->height());
        QImageCanvas fresh(c.PixelWidth(), c.PixelHeight());
        float refX = 0, refY = 0;
        ASSERT_TRUE(GRoomSetup(fresh, *f.app.gRoom, refX, refY, false, f.w().MakeDrawEnv()));
        EXPECT_DOUBLE_EQ(c.ScaleHeight(), fresh.ScaleHeight()) << "type " << type;
        EXPECT_DOUBLE_EQ(c.ScaleWidth(), fresh.ScaleWidth()) << "type " << type;
        EXPECT_DOUBLE_EQ(c.ScaleTop(), fresh.ScaleTop()) << "type " << type;
    }
}

// A larger display font: the rows and boxes of the cabinet list take the font's height (no
// row over another, no list clipped), the list window shows the rows its scroll bar puts
// there, and the average and band lists hold their longest entries.
TEST(CabinetListWindow, RowsAndBoxesFollowTheDisplayFontsHeight) {
    struct Case {
        int points;
        bool stacked;
    };
    const Case cases[] = {{14, false}, {14, true}, {18, false}};
    const QFont original = QApplication::font();
    for (const Case& c : cases) {
        CabinetWindow f;
        f.ShowAt(QSize(1280, 800));
        f.Fill(std::string(20, 'T'), std::vector<int>(19, 4));
        f.SetStacked(c.stacked);
        f.Settle();
        QFont big = original;
        big.setPointSize(c.points);
        f.w().ApplyDisplayFont(big);
        f.Settle();
        const SpeakerWidgets spk = f.spk();
        const std::string what =
            std::to_string(c.points) + (c.stacked ? " pt, stacked" : " pt, flown");

        std::vector<QComboBox*> rows;
        for (int i = 0; i < 20; ++i) rows.push_back(spk.cmbType[static_cast<size_t>(i)]);
        ASSERT_GT(spk.RowHeight(), 21) << what << ": the font did not reach the rows";
        std::sort(rows.begin(), rows.end(),
                  [](const QComboBox* a, const QComboBox* b) { return a->y() < b->y(); });
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_GE(rows[k]->height(), rows[k]->minimumSizeHint().height()) << what;
            if (k > 0) {
                EXPECT_GE(rows[k]->y(), rows[k - 1]->geometry().bottom() + 1) << what;
            }
        }
        for (QWidget* box :
             {static_cast<QWidget*>(spk.Cradle_txt[0]), static_cast<QWidget*>(spk.cmbNumSpk),
              static_cast<QWidget*>(spk.PinNumber_cmb)})
            EXPECT_GE(box->height(), box->minimumSizeHint().height()) << what;

        // The list window shows whole the rows the scroll bar puts there (display order:
        // flown from the frame down, stacked from the ground up).
        const int value = spk.VScroll1->isVisible() ? spk.VScroll1->value() : 0;
        std::vector<int> expected;
        for (int v = value; v < value + ArrayPanel(f.w().setup()).VisibleRows() && v < 20; ++v)
            expected.push_back(c.stacked ? 19 - v : v);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(f.SeenRows(), expected) << what;

        const SplWidgets spl(f.w().setup());
        for (const char* entry : {"Broadband", " All avgd."}) {
            EXPECT_GE(
                spl.Average_cmb->width(),
                spl.Average_cmb->fontMetrics().horizontalAdvance(QString::fromLatin1(entry)) + 30)
                << what << ": " << entry;
        }
        QApplication::setFont(original);
    }
}

// Without auto-correction a joint whose angle the cabinet pair does not allow stays red with
// its angle, and the model receives that angle (only the counts wait for a valid list).
TEST(CabinetListWindow, ADisallowedRedAngleReachesTheModelWithoutAutoCorrection) {
    // Types a, b at positions 0 and 1 with a splay k they allow and that a followed by the
    // type c does not (S, T, B are codes 0, 1, 2).
    int first = -1, second = -1, other = -1, splay = -1;
    for (int ta = 0; ta <= 2 && splay < 0; ++ta) {
        for (int tb = 0; tb <= 2 && splay < 0; ++tb) {
            const std::optional<AngleRange> allowed = JointRange(0, ta, tb);
            if (!allowed) continue;
            for (int tc = 0; tc <= 2 && splay < 0; ++tc) {
                const std::optional<AngleRange> r = JointRange(0, ta, tc);
                if (!r || tc == tb) continue;
                // Not the first angle, which a joint without an angle would give as well.
                for (int k = (*allowed)[1]; k >= std::max<int>(1, (*allowed)[0]) && splay < 0;
                     --k) {
                    if (k < (*r)[0] || k > (*r)[1]) {
                        first = ta;
                        second = tb;
                        other = tc;
                        splay = k;
                    }
                }
            }
        }
    }
    ASSERT_GE(splay, 0) << "no cabinet pair narrows another's splays";
    const std::string letters = "STB";
    std::string types = {letters[static_cast<size_t>(first)], letters[static_cast<size_t>(second)],
                         'S', 'S'};
    CabinetWindow f;
    f.app.settings.bAutoCorrect = false;
    f.ShowAt(QSize(1400, 900));
    f.Fill(types, {splay, 0, 0});
    const SpeakerWidgets spk = f.spk();
    const QString angle = spk.cmbAngle[0]->currentText();
    Choose(spk.cmbType[1], other);
    f.Settle();
    ASSERT_TRUE(ArrayPanel(f.w().setup()).Invalid()[kInvalidAngles]);
    EXPECT_EQ(spk.cmbAngle[0]->currentText(), angle);
    EXPECT_EQ(spk.cmbAngle[0]->palette().color(QPalette::Button), QColor(255, 0, 0));
    // A commit of another input refreshes the model from the page.
    spk.Cradle_txt[0]->setText(QStringLiteral("1.5"));
    spk.Cradle_txt[0]->Commit();
    EXPECT_EQ(f.app.gLineArray->GIAGetAllAngle()[1], splay);
    EXPECT_FLOAT_EQ(f.app.gLineArray->GFAGetCradleCoord()[0], 1.5f);
}

}  // namespace
}  // namespace orpa::test
