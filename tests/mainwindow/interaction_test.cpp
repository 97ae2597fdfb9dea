// The Setup page under the mouse and its buttons, and the Rigging page: the fit line drawn on
// the area graph, picking and highlighting an area on the array view, the Auto and Optimize
// buttons, and the rigging printout and drawing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <string>

#include "drawing/draw_env.h"
#include "drawing/project_fixture.h"
#include "drawing/spl_graph.h"
#include "fixture.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/optimizer_opener.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/numeric.h"
#include "optimizer/ui/frm_optimize.h"
#include "page_widgets.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

// The default project, with area 1 stretched to 20 m.
Room InteractionRoom() {
    Room r = DefaultRoom();
    const float a1[] = {5, 1.7f, 25, 1.7f, 0, 20};
    r.GBSetAudienceArea1(a1);
    return r;
}

struct SetupFixture {
    explicit SetupFixture(OptimizerOpener opener = {}) {
        f.app.store = MakeBuiltInStore();
        f.app.current = SelectArrayType(f.app.store, 0);
        *f.app.gRoom = InteractionRoom();
        *f.app.gLineArray = DefaultArray(f.app.current);
        // The window over this project, with the optimizer window's stand-in.
        f.window.reset();
        MainWindowEnv env = TestEnv(f.app, f.dialogs);
        env.openOptimizer = std::move(opener);
        f.window = std::make_unique<FrmMain>(std::move(env));
        // The load wrote the default project: this project into the models and the controls.
        *f.app.gRoom = InteractionRoom();
        *f.app.gLineArray = DefaultArray(f.app.current);
        {
            ControlsChange g(w());
            w().RefreshFromClass();
        }
        w().setup()->SetSelectedArea(1);
        f.ShowAt(1280, 800);
        w().SetCurrentPage(static_cast<int>(Page::kSetup));
        f.Settle();
        DrawGraph();
        DrawRoomScale();
    }
    FrmMain& w() { return *f.window; }
    PictureBox* graph() { return Child<PictureBox>(w().setup(), "AreaSpl_pbx"); }
    PictureBox* view() { return Child<PictureBox>(w().setup(), "Main_pbx"); }

    // The area graph as the area curves leave it: x pixels from the plot's start, y the
    // negated level.
    void DrawGraph() {
        std::vector<float> curve(50, 90.0f);
        curve.push_back(90.0f);
        curve.push_back(90.0f);
        DrawSPLGraph(graph()->canvas(), curve, 20, 1, 2.0f, kBlack, MakeDrawEnv(f.settings, 343));
    }
    // The array view in metres from the reference point, room y drawn downward.
    void DrawRoomScale() {
        QImageCanvas& c = view()->canvas();
        c.SetScaleLeft(-1);
        c.SetScaleTop(-9);
        c.SetScaleWidth(32);
        c.SetScaleHeight(10);
    }
    static QPoint Device(PictureBox* p, double x, double y) {
        return QPoint(static_cast<int>(std::lround(p->canvas().ToDeviceX(x))),
                      static_cast<int>(std::lround(p->canvas().ToDeviceY(y))));
    }

    WindowFixture f;
};

bool RedAround(const QImage& img, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.valid(q) && img.pixelColor(q) == QColor(255, 0, 0)) return true;
        }
    return false;
}

TEST(FitLineOnGraph, DragRightToLeftIsStoredLeftToRightAndPaintedOverTheImage) {
    SetupFixture s;
    PictureBox* g = s.graph();
    Child<QCheckBox>(s.w().setup(), "chkDrawLine")->click();
    ASSERT_TRUE(s.w().setup()->Graph().AreaLine().visible);
    EXPECT_DOUBLE_EQ(s.w().setup()->Graph().AreaLine().x2,
                     s.w().setup()->Graph().AreaGraphPlotWidth());

    QTest::mousePress(g, Qt::LeftButton, {}, SetupFixture::Device(g, 200, -92));
    QTest::mouseMove(g, SetupFixture::Device(g, 120, -91));
    EXPECT_NEAR(s.w().setup()->Graph().AreaLine().x2, 120, 1);
    QTest::mouseRelease(g, Qt::LeftButton, {}, SetupFixture::Device(g, 40, -89));
    const FitLine l = s.w().setup()->Graph().AreaLine();
    EXPECT_TRUE(l.visible);
    EXPECT_NEAR(l.x1, 40, 1);
    EXPECT_NEAR(l.x2, 200, 1);
    EXPECT_NEAR(l.y1, -89, 0.2);
    EXPECT_NEAR(l.y2, -92, 0.2);
    EXPECT_FLOAT_EQ(s.w().setup()->Graph().FitLineHold1(), static_cast<float>(l.y1));
    EXPECT_FLOAT_EQ(s.w().setup()->Graph().FitLineHold2(), static_cast<float>(l.y2));

    // Clearing the graph's image leaves the line on screen.
    g->canvas().Clear();
    const QImage shot = g->grab().toImage();
    EXPECT_TRUE(RedAround(shot, SetupFixture::Device(g, 120, (l.y1 + l.y2) / 2)));

    // A drag past the plot's end stops at the end.
    QTest::mousePress(g, Qt::LeftButton, {}, SetupFixture::Device(g, 100, -90));
    QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(g->width() - 2, 10));
    EXPECT_DOUBLE_EQ(s.w().setup()->Graph().AreaLine().x2,
                     s.w().setup()->Graph().AreaGraphPlotWidth());

    // A right click hides the line, also with the box unticked.
    Child<QCheckBox>(s.w().setup(), "chkDrawLine")->click();
    s.w().setup()->Graph().SetAreaLine({true, 0, -90, 100, -90});
    QTest::mouseClick(g, Qt::RightButton, {}, SetupFixture::Device(g, 50, -90));
    EXPECT_FALSE(s.w().setup()->Graph().AreaLine().visible);
    EXPECT_FALSE(g->fitLine().has_value());
}

TEST(FitLineOnGraph, ANewProjectHidesTheLineAndAGraphRedrawDoesNotBringItBack) {
    SetupFixture s;
    s.w().setup()->Graph().SetAreaLine({true, 10, -90, 200, -92});
    s.w().SetDefaultProject();
    EXPECT_FALSE(s.w().setup()->Graph().AreaLine().visible);
    s.w().setup()->CalcAreaSPL(true);
    EXPECT_FALSE(s.w().setup()->Graph().AreaLine().visible);
    EXPECT_FALSE(s.graph()->fitLine().has_value());
}

TEST(AreaPicking, ClickSelectsTheNearestAreaAndTheMouseHighlightsIt) {
    SetupFixture s;
    PictureBox* v = s.view();
    // Near area 2 (20, 1.7)-(25, 2.14).
    QTest::mouseClick(v, Qt::LeftButton, {}, SetupFixture::Device(v, 22.5, -2.3));
    EXPECT_EQ(s.w().setup()->SelectedArea(), 2);
    // Far from every area: the selection stays.
    QTest::mouseClick(v, Qt::LeftButton, {}, SetupFixture::Device(v, 2, -7.5));
    EXPECT_EQ(s.w().setup()->SelectedArea(), 2);
    // The right button picks nothing.
    QTest::mouseClick(v, Qt::RightButton, {}, SetupFixture::Device(v, 10, -1.9));
    EXPECT_EQ(s.w().setup()->SelectedArea(), 2);

    QTest::mouseMove(v, SetupFixture::Device(v, 10, -1.9));
    ASSERT_TRUE(v->selectionBox().has_value());
    EXPECT_NEAR(v->selectionBox()->left, 4.8, 1e-5);
    EXPECT_NEAR(v->selectionBox()->top, -1.9, 1e-5);
    EXPECT_NEAR(v->selectionBox()->width, 20.4, 1e-5);
    // Moving away, onto the graph, or out of the view hides it.
    QTest::mouseMove(v, SetupFixture::Device(v, 2, -7.5));
    EXPECT_FALSE(v->selectionBox().has_value());
    QTest::mouseMove(v, SetupFixture::Device(v, 10, -1.9));
    QTest::mouseMove(s.graph(), QPoint(5, 5));
    EXPECT_FALSE(v->selectionBox().has_value());
    QTest::mouseMove(v, SetupFixture::Device(v, 10, -1.9));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(v, &leave);
    EXPECT_FALSE(v->selectionBox().has_value());
}

// The optimizer window stand-in: gives the inputs to a search and notes the fit line shown
// while it is open.
struct OpenerProbe {
    int opened = 0;
    FitLine lineWhileOpen;
    OptimizerSearch search;
    bool handed = false;
    OptimizerOpener Opener() {
        return [this](SetupPage& page, ProjectContext&, const OptimizerHandoff& h) {
            ++opened;
            lineWhileOpen = page.Graph().AreaLine();
            handed = HandToSearch(search, h.workingCopy, h.system, h.inputs);
        };
    }
};

struct HandoffCase {
    const char* what;
    FitLine line;  // as drawn; x in plot pixels given as a share of the plot width
    bool visibleAfter;
    FitLineRec fit;
    AudienceArea area;
};

TEST(OptimizeButton, HandsTheAreaAndTheFitLineToTheSearch) {
    const AudienceArea whole{5, 1.7f, 25, 1.7f, 0, 20};
    const HandoffCase cases[] = {
        {"no fit line: whole area, flat target", {false, 0, 0, 0, 0}, false, {5, 20, 0, 0}, whole},
        {"a 1-pixel line counts as none", {true, 0.5, -90, -1, -93}, false, {5, 20, 0, 0}, whole},
        {"a +2 dB line over the whole 20 m area",
         {true, 0, -90, 1, -92},
         true,
         {5, 20, 0.1f, 90},
         whole},
        {"a line over the second half",
         {true, 0.5, -90, 1, -91},
         true,
         {15, 10, 0.1f, 90},
         {15, 1.7f, 25, 1.7f, 0, 10}},
    };
    for (const HandoffCase& c : cases) {
        OpenerProbe probe;
        SetupFixture s(probe.Opener());
        const double plot = s.w().setup()->Graph().AreaGraphPlotWidth();
        FitLine line = c.line;
        line.x1 *= plot;
        line.x2 = line.x2 < 0 ? line.x1 + 1 : line.x2 * plot;
        s.w().setup()->Graph().SetAreaLine(line);
        Child<QPushButton>(s.w().setup(), "Optimize_cmd")->click();
        ASSERT_EQ(probe.opened, 1) << c.what;
        ASSERT_TRUE(probe.handed) << c.what;
        const OptimizerSearch& o = probe.search;
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(o.FitLine()[i], c.fit[i], 1e-4) << c.what;
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR(o.Area()[i], c.area[i], 1e-4) << c.what;
            EXPECT_NEAR(o.WholeArea()[i], whole[i], 1e-4) << c.what;
        }
        EXPECT_EQ(o.AreaNumber(), 1) << c.what;
        EXPECT_EQ(o.OptLineArr().GIAGetAllAngle(), s.f.app.gLineArray->GIAGetAllAngle()) << c.what;
        EXPECT_TRUE(probe.lineWhileOpen.visible) << c.what;
        if (!c.visibleAfter) {
            // Shown over the whole plot at level 0 while the optimizer is open.
            EXPECT_EQ(probe.lineWhileOpen, (FitLine{true, 0, 0, plot, 0})) << c.what;
        }
        EXPECT_EQ(s.w().setup()->Graph().AreaLine().visible, c.visibleAfter) << c.what;
        EXPECT_EQ(s.graph()->fitLine().has_value(), c.visibleAfter) << c.what;
        EXPECT_TRUE(s.f.dialogs.messages.isEmpty()) << c.what;
    }
}

TEST(OptimizeButton, NoCabinetAimedAtTheAreaShowsTheMessageAndOpensNothing) {
    OpenerProbe probe;
    SetupFixture s(probe.Opener());
    // Area 3 moved up under the ceiling behind the array.
    const float high[] = {0.1f, 7.9f, 0.4f, 7.9f, 0, 0.3f};
    s.f.app.gRoom->GBSetAudienceArea3(high);
    s.w().setup()->SetSelectedArea(3);
    Child<QPushButton>(s.w().setup(), "Optimize_cmd")->click();
    EXPECT_EQ(probe.opened, 0);
    ASSERT_EQ(s.f.dialogs.messages.size(), 1);
    EXPECT_TRUE(s.f.dialogs.messages[0].endsWith(
        QString::fromStdString(MlLoadString(kStrNoSpeakersAimed))));
}

TEST(OptimizeButton, DisabledWithItsReasonForOneCabinetOrAnInvalidSetup) {
    struct Case {
        const char* what;
        int cabinets;
        bool invalid;
        bool enabled;
    } cases[] = {
        {"twelve cabinets, valid", 12, false, true},
        {"one cabinet", 1, false, false},
        {"invalid splay angles", 12, true, false},
    };
    for (const Case& c : cases) {
        OpenerProbe probe;
        SetupFixture s(probe.Opener());
        s.f.app.gLineArray->GBSetNumSpeakers(static_cast<int16_t>(c.cabinets));
        ArrayPanel(s.w().setup()).Invalid()[2] = c.invalid;
        s.w().ArrangeTab();
        QPushButton* b = Child<QPushButton>(s.w().setup(), "Optimize_cmd");
        EXPECT_EQ(b->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(b->toolTip().isEmpty(), c.enabled) << c.what;
        // A click on a button enabled before the array changed hands nothing over.
        b->setEnabled(true);
        b->click();
        EXPECT_EQ(probe.opened, c.enabled ? 1 : 0) << c.what;
    }
}

// Venue and mounting as the user entered them (metres): the boxes and, as their commits
// leave them, the room's areas and the line array's cradle point.
void TypeVenue(SetupFixture& s, bool stacked, double cradleX) {
    FrmMain& w = s.w();
    ControlsChange g(w);
    LocationWidgets widgets(w.location());
    LocationWidgets* loc = &widgets;
    loc->numAreas_cmb->clear();
    loc->numAreas_cmb->addItems({"1", "2", "3"});
    loc->numAreas_cmb->setCurrentIndex(2);
    const char* boxes[3][4] = {
        {"5", "1.7", "25", "1.7"}, {"20", "1.7", "25", "2.14"}, {"18", "3.5", "27.4", "6.93"}};
    for (int i = 0; i < 3; ++i) {
        loc->txtXone[i]->setText(boxes[i][0]);
        loc->txtYone[i]->setText(boxes[i][1]);
        loc->txtXtwo[i]->setText(boxes[i][2]);
        loc->txtYtwo[i]->setText(boxes[i][3]);
    }
    Room& room = *s.f.app.gRoom;
    ASSERT_TRUE(room.GBSetNumAreas(3));
    for (int i = 0; i < 3; ++i) {
        const float x1 = std::stof(boxes[i][0]), y1 = std::stof(boxes[i][1]);
        const float x2 = std::stof(boxes[i][2]), y2 = std::stof(boxes[i][3]);
        const std::array<float, 6> area = {
            x1, y1, x2, y2, Atan2Deg(x2 - x1, y2 - y1), std::hypot(x2 - x1, y2 - y1)};
        const bool set = i == 0   ? room.GBSetAudienceArea1(area)
                         : i == 1 ? room.GBSetAudienceArea2(area)
                                  : room.GBSetAudienceArea3(area);
        ASSERT_TRUE(set) << "area " << i + 1;
    }
    const std::array<float, 2> cradle = {static_cast<float>(cradleX), 0.5f};
    ASSERT_TRUE(s.f.app.gLineArray->GBSetCradleCoord(cradle));
    const SpeakerWidgets spk(w.setup());
    spk.Stacked_chk->setChecked(stacked);
    spk.Cradle_txt[0]->setText(QString::number(cradleX));
    spk.Cradle_txt[1]->setText("0.5");
    spk.cmbType[0]->clear();
    spk.cmbType[0]->addItems({"TVL 6 S", "TVL 6 T", "TVL 9 F"});
}

TEST(AutoButton, StackedWithNoAreaInFrontShowsTheMessageAndChangesNothing) {
    SetupFixture s;
    TypeVenue(s, true, 20);  // every area starts at or before x = 20
    const SpeakerWidgets spk(s.w().setup());
    spk.box1Angle_txt->setText("1");
    spk.cmdAuto->click();
    ASSERT_EQ(s.f.dialogs.messages.size(), 1);
    EXPECT_TRUE(s.f.dialogs.messages[0].endsWith(
        QString::fromStdString(MlLoadString(kStrNoValidAreaToAimAt))));
    EXPECT_EQ(spk.box1Angle_txt->text(), "1");
}

TEST(AutoButton, EntersTheAimingAngleInAngleMode) {
    struct Case {
        const char* what;
        bool stacked;
        int frameType;
        float (*expected)(const LineArray&, const SystemData&);
    } cases[] = {
        {"flown, trapezoidal cabinet at the frame: 4.5 more", false, 1,
         [](const LineArray& a, const SystemData& sys) {
             const CabinetOrigins o = a.GFAGetOriginPTSandAng(sys, true);
             return Atan2Deg(27.4f - o[0], 6.83f - o[32]) + 4.5f;
         }},
        {"stacked: the start of area 2, the nearest in front of the base", true, 0,
         [](const LineArray&, const SystemData&) { return Atan2Deg(20.0f - 19.0f, 1.7f - 0.5f); }},
    };
    for (const Case& c : cases) {
        SetupFixture s;
        TypeVenue(s, c.stacked, 19);
        LineArray& a = *s.f.app.gLineArray;
        TypeList types = a.GIAGetAllType();
        types[0] = static_cast<int16_t>(c.frameType);
        a.GBSetAllType(types);
        a.GFACalcCOM(s.f.app.current);
        {
            ControlsChange g(s.w());
            SpeakerWidgets(s.w().setup()).cmbType[0]->setCurrentIndex(c.frameType);
        }
        const SpeakerWidgets spk(s.w().setup());
        spk.PinAngle_opt[0]->setChecked(true);
        const float want = c.expected(a, s.f.app.current);
        spk.cmdAuto->click();
        EXPECT_TRUE(s.f.dialogs.messages.isEmpty()) << c.what;
        EXPECT_TRUE(spk.PinAngle_opt[1]->isChecked()) << c.what;
        // The model holds the angle in tenths; the refresh shows it with one decimal.
        EXPECT_EQ(a.GIAGetAllAngle()[0], ToInt16(RoundHalfEven(-10.0 * want))) << c.what;
        EXPECT_NEAR(StrToNum(spk.box1Angle_txt->text().toStdString()), RoundDecimals(want, 1), 1e-4)
            << c.what;
    }
}

// In feet the rule reads the venue and the cradle point from the models in the display
// unit: stacked the angle is the one in metres; flown too, except that the 0.1 taken off the
// end height of the last area is 0.1 ft then.
TEST(AutoButton, AimsTheSameVenueInFeet) {
    for (bool stacked : {false, true}) {
        int16_t tenths[2] = {0, 0};
        float offset = 0;  // flown: what the frame and the joints add to the ray's angle
        float rayFeet = 0;
        for (int feet = 0; feet < 2; ++feet) {
            SetupFixture s;
            TypeVenue(s, stacked, 19);
            s.f.settings.bUnitsMeters = feet == 0;
            // The origin: the first mid/high cabinet's acoustic origin, as the array stands.
            LineArray a = s.f.app.gLineArray->Duplicate();
            a.GFACalcCOM(s.f.app.current);
            const CabinetOrigins o = a.GFAGetOriginPTSandAng(s.f.app.current, true);
            int j = 0;
            while (a.GIAGetAllType()[static_cast<size_t>(j)] == s.f.app.current.types.giTypeBass)
                ++j;
            const float ox = o[static_cast<size_t>(j)];
            const float oy = o[static_cast<size_t>(j + kNumPositions)];
            SpeakerWidgets(s.w().setup()).cmdAuto->click();
            ASSERT_TRUE(s.f.dialogs.messages.isEmpty()) << stacked;
            tenths[feet] = s.f.app.gLineArray->GIAGetAllAngle()[0];
            if (stacked) continue;
            if (feet == 0) {
                // The frame (4.5) and the joints (1.5 per splay step) add multiples of 1.5.
                const float raw =
                    -static_cast<float>(tenths[0]) / 10.0f - Atan2Deg(27.4f - ox, 6.83f - oy);
                offset = 1.5f * std::round(raw / 1.5f);
            } else {
                rayFeet = Atan2Deg(27.4f - ox, 6.93f - 0.03048f - oy);
            }
        }
        if (stacked) {
            EXPECT_EQ(tenths[1], tenths[0]) << "stacked";
        } else {
            EXPECT_EQ(tenths[1], ToInt16(RoundHalfEven(-10.0 * (rayFeet + offset)))) << "flown";
        }
    }
}

// ---- rigging page --------------------------------------------------------------------------

// Rows of the picture holding a black pixel, outside the scale note's corner.
std::vector<int> InkRows(const QImage& img) {
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (y < 25 && x < 200) continue;
            if (img.pixelColor(x, y) == QColor(0, 0, 0)) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// Vertical grid lines crossing the picture's middle row.
int GridColumns(const QImage& img) {
    int n = 0;
    const int y = img.height() / 2;
    for (int x = 0; x < img.width(); ++x) {
        if (img.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0) &&
            (x == 0 || img.pixelColor(x - 1, y) != QColor(0xC0, 0xC0, 0xC0)))
            ++n;
    }
    return n;
}

TEST(RiggingPage, PrintoutAndDrawingForFlownAndStackedInMetresAndFeet) {
    struct Case {
        const char* what;
        bool flown;
        bool metres;
    } cases[] = {
        {"flown, metres", true, true},
        {"flown, feet", true, false},
        {"stacked, metres", false, true},
        {"stacked, feet", false, false},
    };
    int gridMetres = 0;
    for (const Case& c : cases) {
        SetupFixture s;
        s.f.settings.bUnitsMeters = c.metres;
        s.f.settings.fGridUnitRigging = 1;
        LineArray& a = *s.f.app.gLineArray;
        if (!c.flown) {
            a.GBSetMounting(false);
            a.GBSetAngleOrPin(false);
            AngleList angles = a.GIAGetAllAngle();
            angles[0] = 0;
            a.GBSetAllAngle(angles);
        }
        s.w().SetCurrentPage(static_cast<int>(Page::kRigging));
        s.f.Settle();

        a.GFACalcCOM(s.f.app.current);
        const DrawEnv env = s.w().MakeDrawEnv();
        QString printout = QString::fromStdString(a.GSGetPrintout(
            s.f.app.current, [](int id) { return MlLoadString(id); }, c.metres, env.fmt));
        printout.replace("\r\n", "\n");
        RiggingWidgets rig(&s.w());
        RiggingWidgets* page = &rig;
        // The page holds the printout as made (the box shows it wrapped to its width).
        const QString held = s.w().rigging()->PrintoutText();
        EXPECT_EQ(held, printout) << c.what;
        EXPECT_EQ(held.contains("ft   y: "), !c.metres) << c.what;

        PictureBox* pbx = page->Rigging_pbx;
        EXPECT_EQ(pbx->size(), page->RigPbx_fra->size()) << c.what;
        const QImage img = pbx->image();
        const std::vector<int> rows = InkRows(img);
        ASSERT_FALSE(rows.empty()) << c.what;
        // The array spans the picture's height with a small margin: flown it hangs from the
        // frame at the top, stacked it stands on the frame at the bottom; either way it fills
        // 95 per cent of the limiting side.
        const double top = rows.front() / double(img.height());
        const double bottom = rows.back() / double(img.height());
        if (c.flown) {
            EXPECT_LT(top, 0.08) << c.what;
        } else {
            EXPECT_GT(bottom, 0.92) << c.what;
        }
        // A grid of 1 ft has about 3.3 times the lines of a grid of 1 m.
        const int grid = GridColumns(img);
        if (c.metres) {
            gridMetres = grid;
            EXPECT_GT(grid, 1) << c.what;
        } else {
            EXPECT_GT(grid, 2.5 * gridMetres) << c.what;
            EXPECT_LT(grid, 4.0 * gridMetres + 2) << c.what;
        }
    }
}

TEST(RiggingPage, AnArrayWithoutCabinetsDrawsNothingAndAsksNothing) {
    WindowFixture f;
    f.app.store = MakeBuiltInStore();
    f.app.current = SelectArrayType(f.app.store, 0);
    f.ShowAt(1280, 800);
    f.window->SetCurrentPage(static_cast<int>(Page::kRigging));
    f.Settle();
    EXPECT_TRUE(f.dialogs.messages.isEmpty());
    EXPECT_FALSE(RiggingWidgets(f.window.get()).rigText_txt->toPlainText().isEmpty());
}

TEST(RiggingPage, ArrayChangedByAMenuCommandIsRedrawnWhileThePageIsShown) {
    SetupFixture s;
    s.w().SetCurrentPage(static_cast<int>(Page::kRigging));
    s.f.Settle();
    const QString before = RiggingWidgets(&s.w()).rigText_txt->toPlainText();
    // A command that changes the array (as Open does).
    s.w().SetMenuCommand(s.w().menu().mnuOpen, [&] { s.f.app.gLineArray->GBSetNumSpeakers(6); });
    s.w().RunMenuCommand(s.w().menu().mnuOpen);
    EXPECT_NE(RiggingWidgets(&s.w()).rigText_txt->toPlainText(), before);
}

// Runs the script on the optimizer window once it is open (from inside its modal loop).
void WhenOptimizerOpens(std::function<void(FrmOptimize&)> script) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, script] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* win = qobject_cast<FrmOptimize*>(top);
            if (!win || !win->isVisible()) continue;
            timer->stop();
            timer->deleteLater();
            script(*win);
            return;
        }
    });
    timer->start(5);
}

TEST(OptimizerWindow, OpensOnTheHandedInputsAndCancelRedrawsTheGraph) {
    SetupFixture s(MakeOptimizerWindowOpener());
    const double plot = s.w().setup()->Graph().AreaGraphPlotWidth();
    s.w().setup()->Graph().SetAreaLine({true, plot / 2, -90, plot, -91});
    s.w().setup()->Graph().SetFitLineHolds(-90, -91);
    s.graph()->canvas().Clear();
    AudienceArea area{}, whole{};
    int16_t number = 0;
    bool wasShown = false;
    WhenOptimizerOpens([&](FrmOptimize& win) {
        area = win.search().Area();
        whole = win.search().WholeArea();
        number = win.search().AreaNumber();
        wasShown = s.graph()->fitLine().has_value();
        win.cmdCancel->click();
    });
    Child<QPushButton>(s.w().setup(), "Optimize_cmd")->click();
    EXPECT_NEAR(area[0], 15, 1e-4);
    EXPECT_NEAR(area[2], 25, 1e-4);
    EXPECT_NEAR(whole[0], 5, 1e-4);
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(wasShown);
    // The graph is drawn again (its axes are black) and the fit line is still shown.
    EXPECT_FALSE(InkRows(s.graph()->image()).empty());
    EXPECT_TRUE(s.w().setup()->Graph().AreaLine().visible);
    EXPECT_FALSE(s.w().Document().IsChanged());
}

TEST(OptimizerWindow, AcceptMakesTheChosenConfigurationTheProjectsArray) {
    SetupFixture s(MakeOptimizerWindowOpener());
    const AngleList before = s.f.app.gLineArray->GIAGetAllAngle();
    AngleList chosen{};
    WhenOptimizerOpens([&](FrmOptimize& win) {
        win.cmdOptimize->click();
        // Wait until the window shows the finished search: its list filled and the best
        // entry selected (the limit is only a safety net).
        const bool finished =
            QTest::qWaitFor([&] { return win.cmbConfigs->currentIndex() == 0; }, 60000);
        EXPECT_TRUE(finished);
        EXPECT_EQ(win.search().Progress().state, SearchState::Finished);
        EXPECT_GT(win.cmbConfigs->count(), 0);
        if (!finished || win.cmbConfigs->count() == 0) {
            win.cmdCancel->click();  // a failure must not leave the modal window open
            return;
        }
        win.cmbConfigs->setCurrentIndex(0);
        chosen = win.search().ListedConfigs().at(0).iaAngles;
        win.cmdCommit->click();
    });
    Child<QPushButton>(s.w().setup(), "Optimize_cmd")->click();
    EXPECT_EQ(s.f.app.gLineArray->GIAGetAllAngle(), chosen);
    EXPECT_NE(chosen, before);
    EXPECT_TRUE(s.w().Document().IsChanged());
}

}  // namespace
}  // namespace orpa::test
