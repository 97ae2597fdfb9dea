// The window at several sizes: every control of the current page inside the window and none
// overlapping a sibling; the computed geometry of the pages; screenshots of each page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "fixture.h"
#include "mainwindow/controls.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/logos.h"
#include "mainwindow/page_layout.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/speaker_panel.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "page_widgets.h"
#include "support/tidiness.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

// Named controls of ours (Qt's own inner widgets have no name or a "qt_" name).
bool IsControl(const QWidget* w) {
    const QString n = w->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

// The family logos sit over the top right corner of the drawing they belong to.
bool LogoOnPicture(const QWidget* a, const QWidget* b) {
    auto isLogo = [](const QWidget* w) {
        return w->objectName().startsWith(QLatin1String("pbxSorvaneLogo"));
    };
    auto isPicture = [](const QWidget* w) {
        return w->objectName() == QLatin1String("Room_pbx") ||
               w->objectName() == QLatin1String("Main_pbx");
    };
    return (isLogo(a) && isPicture(b)) || (isLogo(b) && isPicture(a));
}

// The sheet of cabinet rows scrolls inside its window and may extend beyond it; its rows are
// checked by the cabinet list's own tests.
bool IsRowSheet(const QWidget* w) {
    return w->objectName() == QLatin1String("fraArray");
}

TidyRules WindowRules() {
    TidyRules rules;
    rules.counts = IsControl;
    rules.descend = [](const QWidget* w) { return !IsRowSheet(w); };
    rules.mayExtend = IsRowSheet;
    rules.mayOverlap = LogoOnPicture;
    return rules;
}

// The current page's controls together with the window-level ones over the page area.
QStringList LayoutFaults(FrmMain& w) {
    QStringList faults;
    const TidyRules rules = WindowRules();
    auto* area = qobject_cast<QStackedWidget*>(w.location()->parentWidget());
    QWidget* page = area->currentWidget();
    std::vector<QWidget*> top = CountedChildren(page, rules);
    for (QWidget* overlay : CountedChildren(area, rules)) {
        if (overlay != page && area->indexOf(overlay) < 0) top.push_back(overlay);
    }
    CheckTidyAmong(top, page->rect(), QStringLiteral("the page"), rules, faults);
    // Every part of the page can be reached: the page area lies on the scrolled sheet, the
    // scroll area in the window, and its scroll bars reach every part of the sheet.
    QScrollArea* scroll = w.pageScroll();
    QWidget* sheet = scroll->widget();
    if (!QRect(QPoint(0, 0), sheet->size())
             .contains(QRect(area->mapTo(sheet, QPoint(0, 0)), area->size())))
        faults << QStringLiteral("page area outside the scrolled sheet");
    if (!w.rect().contains(QRect(scroll->mapTo(&w, QPoint(0, 0)), scroll->size())))
        faults << QStringLiteral("page scroll area outside the window");
    faults << ScrollReachFaults(scroll);
    return faults;
}

// A window size and a display font (0 points: the standard font), and whether every page fits
// the window without scrolling.
struct Screen {
    int width;
    int height;
    int points;
    bool fits;
};

std::string ScreenName(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) +
           (s.points ? "_" + std::to_string(s.points) + "pt" : std::string("_standard"));
}

void PrintTo(const Screen& s, std::ostream* os) {
    *os << ScreenName(s);
}

// The program's font is the application's: a test that changes it puts it back.
struct FontRestorer {
    ~FontRestorer() { QApplication::setFont(original); }
    QFont original = QApplication::font();
};

void ApplyPoints(FrmMain& w, int points) {
    if (points == 0) return;
    QFont font = QApplication::font();
    font.setPointSize(points);
    w.ApplyDisplayFont(font);
}

class MainWindowLayout : public ::testing::TestWithParam<Screen> {};

// Standard system (the count lists of the compact system are consistent only once the array
// controls are set up for it), in both languages, and in feet (longer texts in the boxes).
TEST_P(MainWindowLayout, EveryPageTidy) {
    const Screen screen = GetParam();
    FontRestorer restore;
    struct Variant {
        int lang;
        bool meters;
    };
    for (const Variant v :
         {Variant{kLangEnglish, true}, Variant{kLangGerman, true}, Variant{kLangEnglish, false}}) {
        WindowFixture f;
        LanguageService::instance().setLanguage(v.lang);
        if (!v.meters) {
            f.settings.bUnitsMeters = false;
            f.window->SetUnitLabels();
            f.window->RefreshFromClass();
        }
        f.ShowAt(screen.width, screen.height);
        ApplyPoints(*f.window, screen.points);
        f.Settle();
        EXPECT_GE(f.window->width(), screen.width);
        const std::string what =
            std::string(v.lang == kLangEnglish ? "English" : "German") + (v.meters ? "" : ", feet");
        for (int page = 0; page < 4; ++page) {
            f.window->SetCurrentPage(page);
            f.Settle();
            const QStringList faults = LayoutFaults(*f.window);
            EXPECT_TRUE(faults.isEmpty()) << what << ", page " << page << ":\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
            if (page == static_cast<int>(Page::kSetup)) {
                EXPECT_GE(ArrayPanel(f.window->setup()).VisibleRows(), 4)
                    << what << ": cabinet rows in view";
            }
            // A page that fits the window does not scroll; one that does not fit scrolls.
            const QScrollArea* scroll = f.window->pageScroll();
            const bool scrolls = scroll->horizontalScrollBar()->maximum() > 0 ||
                                 scroll->verticalScrollBar()->maximum() > 0;
            if (screen.fits) {
                EXPECT_FALSE(scrolls) << what << ", page " << page;
            }
            // The logos draw their texts centred in their size: a logo smaller than its
            // texts cuts them.
            for (QWidget* logo : std::initializer_list<QWidget*>{
                     f.window->makerLogo(), f.window->familyLogo(0), f.window->familyLogo(1)}) {
                EXPECT_GE(logo->width(), logo->sizeHint().width())
                    << what << ": " << DescribeWidget(logo).toStdString();
                EXPECT_GE(logo->height(), logo->sizeHint().height())
                    << what << ": " << DescribeWidget(logo).toStdString();
            }
            if (v.lang == kLangEnglish && !v.meters && screen.points) {
                const char* names[4] = {"location", "setup", "rigging", "subarray"};
                f.window->grab().save(
                    OutputPath(QStringLiteral("mainwindow_%1_%2.png")
                                   .arg(names[page])
                                   .arg(QString::fromStdString(ScreenName(screen)))));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainWindowLayout,
    ::testing::Values(Screen{1, 1, 0, true},  // clamped to the minimum
                      Screen{1280, 800, 0, true}, Screen{1920, 1080, 0, true},
                      Screen{1280, 800, 9, true}, Screen{1280, 800, 14, false},
                      Screen{1280, 800, 18, false}, Screen{1920, 1080, 9, true},
                      Screen{1920, 1080, 14, true}, Screen{1920, 1080, 18, true},
                      Screen{1280, 800, 24, false}, Screen{1280, 800, 36, false},
                      Screen{1920, 1080, 36, false}, Screen{1280, 800, 48, false}),
    [](const auto& info) { return ScreenName(info.param); });

// Geometry of every named control shown on the current page, and the captions that are
// narrower than their text.
struct PageGeometry {
    std::map<QString, QRect> rects;
    QStringList clipped;
};

PageGeometry CurrentPageGeometry(FrmMain& w) {
    PageGeometry g;
    auto* area = qobject_cast<QStackedWidget*>(w.location()->parentWidget());
    for (QWidget* c : area->findChildren<QWidget*>()) {
        if (!c->isVisible() || !IsControl(c)) continue;
        g.rects[c->objectName()] = c->geometry();
        if (const TextRoom room = RoomForText(c); room.needed > room.available)
            g.clipped << QStringLiteral("%1 (%2 < %3)")
                             .arg(c->objectName())
                             .arg(room.available)
                             .arg(room.needed);
    }
    return g;
}

// A language change while the window is open lays every page out as a start in that
// language does, and no caption or unit is cut off in either.
TEST(MainWindowLayout, LanguageChangeLaysOutAsAStartInThatLanguage) {
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        PageGeometry started;
        PageGeometry switched;
        {
            LanguageService::instance().setLanguage(kLangGerman);
            WindowFixture f;
            f.ShowAt(1280, 800);
            f.window->SetCurrentPage(page);
            f.Settle();
            started = CurrentPageGeometry(*f.window);
        }
        {
            WindowFixture f;
            f.ShowAt(1280, 800);
            f.window->SetCurrentPage(page);
            f.Settle();
            EXPECT_TRUE(CurrentPageGeometry(*f.window).clipped.isEmpty())
                << CurrentPageGeometry(*f.window).clipped.join(", ").toStdString();
            LanguageService::instance().setLanguage(kLangGerman);
            f.Settle();
            switched = CurrentPageGeometry(*f.window);
        }
        EXPECT_TRUE(started.clipped.isEmpty()) << started.clipped.join(", ").toStdString();
        EXPECT_TRUE(switched.clipped.isEmpty()) << switched.clipped.join(", ").toStdString();
        for (const auto& [name, rect] : started.rects) {
            EXPECT_EQ(switched.rects[name], rect) << name.toStdString();
        }
    }
}

// Every size the page area gets is laid out once, on every page, also when code changing
// controls holds the layout back until it has finished.
TEST(MainWindowLayout, EachResizeIsLaidOutOnce) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    const QSize sizes[] = {{1400, 900}, {1300, 850}, {1500, 950}, {1280, 800}};
    for (int page = 0; page < 4; ++page) {
        w.SetCurrentPage(page);
        f.Settle();
        for (const QSize& size : sizes) {
            const int before = w.Layout().LayoutRuns();
            w.resize(size);
            f.Settle();
            EXPECT_EQ(w.Layout().LayoutRuns(), before + 1) << page << " " << size.width();
        }
    }
    // A resize while code changes controls: laid out once, when the change has ended.
    const int before = w.Layout().LayoutRuns();
    {
        ControlsChange change(w);
        w.resize(1400, 900);
        // The layout is owed while the scope is open: deliver what the resize posted, without
        // waiting for the owed layout.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Layout().LayoutRuns(), before);
        EXPECT_TRUE(w.Layout().Pending());
    }
    EXPECT_EQ(w.Layout().LayoutRuns(), before + 1);
    f.Settle();
    EXPECT_EQ(w.Layout().LayoutRuns(), before + 1);
    EXPECT_FALSE(w.Layout().Pending());
}

// The rigging page's scroll bars pan the picture inside its frame; the next drawing puts it back
// at the frame's corner and hides them again.
TEST(MainWindowLayout, RiggingScrollBarsPanThePictureUntilItIsDrawnAgain) {
    WindowFixture f;
    f.ShowAt(1280, 800);
    f.window->SetCurrentPage(static_cast<int>(Page::kRigging));
    f.Settle();
    RiggingPage* page = f.window->rigging();
    RiggingWidgets widgets(page);
    QWidget* picture = widgets.Rigging_pbx;
    widgets.RigHScroll->setRange(0, 100);
    widgets.RigVScroll->setRange(0, 100);
    widgets.RigHScroll->setValue(30);
    widgets.RigVScroll->setValue(12);
    EXPECT_EQ(picture->pos(), QPoint(-30, -12));
    page->DrawRigging();
    EXPECT_EQ(picture->pos(), QPoint(0, 0));
    EXPECT_FALSE(widgets.RigHScroll->isVisible());
    EXPECT_FALSE(widgets.RigVScroll->isVisible());
}

TEST(MainWindowLayout, MinimumSizeIs15000By8900Twips) {
    WindowFixture f;
    f.ShowAt(100, 100);
    // 15 twips per pixel on the offscreen screen's 96 dpi.
    EXPECT_EQ(f.window->minimumSize(), QSize(1000, 593));
    EXPECT_EQ(f.window->size(), QSize(1000, 593));
}

TEST(MainWindowLayout, SetupPageRules) {
    WindowFixture f;
    f.ShowAt(1280, 800);
    FrmMain& w = *f.window;
    w.SetCurrentPage(1);
    f.Settle();
    const int M = w.LayoutMargin();
    SetupPage* s = w.setup();
    auto* area = qobject_cast<QStackedWidget*>(w.location()->parentWidget());
    const int tabW = area->width();
    const int tabH = area->height();
    const int graphHeight = Child<PictureBox>(s, "AreaSpl_pbx")->height();

    auto check = [&](int expectedTop) {
        EXPECT_EQ(Child<PictureBox>(s, "Main_pbx")->y(), expectedTop);
        EXPECT_EQ(Child<PictureBox>(s, "Main_pbx")->x(),
                  SpeakerWidgets(s).panel->geometry().right() + 1 + M);
        EXPECT_EQ(Child<PictureBox>(s, "Main_pbx")->geometry().right() + 1, tabW - 2 * M);
        EXPECT_EQ(Child<PictureBox>(s, "AreaSpl_pbx")->height(),
                  graphHeight);  // the graph keeps its height
        EXPECT_EQ(Child<PictureBox>(s, "AreaSpl_pbx")->y(),
                  Child<PictureBox>(s, "Main_pbx")->geometry().bottom() + 1 + M);
        EXPECT_EQ(Child<PictureBox>(s, "AreaSpl_pbx")->geometry().bottom() + 1, tabH - 2 * M);
        // Optimize ends 2M above the middle of the graph; the check box starts 2M below it.
        EXPECT_EQ(Child<QPushButton>(s, "Optimize_cmd")->geometry().bottom() + 1,
                  Child<PictureBox>(s, "AreaSpl_pbx")->y() +
                      Child<PictureBox>(s, "AreaSpl_pbx")->height() / 2 - 2 * M);
        EXPECT_EQ(Child<QCheckBox>(s, "chkDrawLine")->y(),
                  Child<QPushButton>(s, "Optimize_cmd")->geometry().bottom() + 1 + 2 * M);
        EXPECT_EQ(Child<QPushButton>(s, "Optimize_cmd")->x(),
                  Child<PictureBox>(s, "AreaSpl_pbx")->geometry().right() + 1 + 2 * M);
        EXPECT_EQ(SpeakerWidgets(s).panel->geometry().bottom() + 1, tabH - M);
        EXPECT_EQ(w.familyLogo(0)->y(), expectedTop);  // in the view's top right corner
    };
    check(w.projectInfo()->geometry().bottom() + 1 + M);

    // The warning frame pushes the array view down; the graph keeps its height.
    Child<QFrame>(s, "Warning_fra")->show();
    w.ArrangeTab();
    check(Child<QFrame>(s, "Warning_fra")->geometry().bottom() + 1 + M);
    EXPECT_TRUE(LayoutFaults(w).isEmpty()) << LayoutFaults(w).join(QLatin1Char('\n')).toStdString();
}

TEST(MainWindowLayout, LogosFollowPageAndSystem) {
    struct Case {
        int arrayType;
        int page;
        bool family0;
        bool family1;
        bool maker;
    };
    const Case cases[] = {
        {0, 0, true, false, true},   {0, 1, true, false, true},  {0, 2, false, false, false},
        {0, 3, false, false, true},  {1, 0, false, true, true},  {1, 1, false, true, true},
        {1, 2, false, false, false}, {1, 3, false, false, true},
    };
    for (const Case& c : cases) {
        WindowFixture f(c.arrayType);
        f.ShowAt(1280, 800);
        f.window->SetCurrentPage(c.page);
        f.Settle();
        SCOPED_TRACE(testing::Message() << "system " << c.arrayType << " page " << c.page);
        EXPECT_EQ(f.window->familyLogo(0)->isVisible(), c.family0);
        EXPECT_EQ(f.window->familyLogo(1)->isVisible(), c.family1);
        EXPECT_EQ(f.window->makerLogo()->isVisible(), c.maker);
    }
}

TEST(MainWindowLayout, OtherPagesFillTheWindow) {
    WindowFixture f;
    f.ShowAt(1920, 1080);
    FrmMain& w = *f.window;
    const int M = w.LayoutMargin();
    auto* area = qobject_cast<QStackedWidget*>(w.location()->parentWidget());
    const int tabW = area->width();
    const int tabH = area->height();

    w.SetCurrentPage(0);
    f.Settle();
    QWidget* room = LocationWidgets(&w).Room_pbx;
    EXPECT_EQ(room->y(), LocationWidgets(&w).room_fra->geometry().bottom() + 1 + M);
    EXPECT_EQ(room->x(), LocationWidgets(&w).Audience_fra->geometry().right() + 1 + M);
    EXPECT_EQ(room->geometry().right() + 1, tabW - 2 * M);
    EXPECT_EQ(room->geometry().bottom() + 1, tabH - 2 * M);
    EXPECT_EQ(w.familyLogo(0)->geometry().right() + 1, tabW - 2 * M);
    EXPECT_EQ(w.familyLogo(0)->y(), room->y());

    w.SetCurrentPage(2);
    f.Settle();
    EXPECT_EQ(RiggingWidgets(&w).RigPbx_fra->geometry().right() + 1, tabW - M);
    EXPECT_EQ(RiggingWidgets(&w).RigPbx_fra->geometry().bottom() + 1, tabH - M);
    EXPECT_EQ(RiggingWidgets(&w).Rigging_fra->geometry().bottom() + 1, tabH - M);
    EXPECT_TRUE(RiggingWidgets(&w).Rigging_pbx->isVisible());
    EXPECT_FALSE(RiggingWidgets(&w).RigHScroll->isVisible());

    w.SetCurrentPage(3);
    f.Settle();
    QWidget* frame = SubArrayWidgets(&w).fraSubArray;
    EXPECT_EQ(frame->y(), SubArrayWidgets(&w).subArray_fra->geometry().bottom() + 1 + M);
    EXPECT_EQ(frame->geometry().right() + 1, tabW - M);
    EXPECT_EQ(frame->geometry().bottom() + 1, tabH - M);
    EXPECT_EQ(SubArrayWidgets(&w).picSubArray->geometry(), QRect(QPoint(0, 0), frame->size()));
}

TEST(MainWindowLayout, BassCountMovesWithTheSystem) {
    WindowFixture f;
    f.ShowAt(1280, 800);
    const SpeakerWidgets spk(f.window->setup());
    f.window->SelectArrayType(1);
    EXPECT_EQ(f.app.current.iArrayType, 1);  // the program's current system follows
    const int compactTop = spk.cmbNumBass->y();
    EXPECT_EQ(spk.lblTotSub->y(), compactTop + DesignToPixels(45, spk.panel));
    EXPECT_EQ(compactTop, spk.cmbNumGer->y());  // takes the place of the straight count
    f.window->SelectArrayType(0);
    EXPECT_EQ(f.app.current.iArrayType, 0);
    EXPECT_EQ(spk.cmbNumBass->y(), compactTop + DesignToPixels(630, spk.panel));
    EXPECT_EQ(spk.lblTotSub->y(), spk.cmbNumBass->y());
}

TEST(MainWindowLayout, LocationPageDrawsTheRoom) {
    Room room;
    const float dims[2] = {30.0f, 8.0f};
    ASSERT_TRUE(room.GBSetRoomDims(dims));
    WindowFixture f(0, &room);
    f.ShowAt(1280, 800);
    const QImage& image = LocationWidgets(f.window.get()).Room_pbx->image();
    ASSERT_FALSE(image.isNull());
    int dark = 0;
    int leftmost = image.width();
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (qGray(image.pixel(x, y)) >= 64) continue;
            ++dark;
            leftmost = std::min(leftmost, x);
        }
    }
    EXPECT_GT(dark, 100);  // the room outline at least
    // The room is drawn off the picture's edge: its left wall lies inside the picture.
    EXPECT_GT(leftmost, 0);
    EXPECT_TRUE(f.dialogs.messages.isEmpty())
        << f.dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// Each page tidy at the size of the pictures for a person to look at, which are written then.
TEST(MainWindowScreens, EachPageAt1280x800) {
    WindowFixture f;
    f.ShowAt(1280, 800);
    const char* names[4] = {"location", "setup", "rigging", "subarray"};
    for (int page = 0; page < 4; ++page) {
        f.window->SetCurrentPage(page);
        f.Settle();
        ASSERT_EQ(f.window->CurrentPage(), page);
        const QStringList faults = LayoutFaults(*f.window);
        EXPECT_TRUE(faults.isEmpty()) << names[page] << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
        const QString path =
            OutputPath(QStringLiteral("mainwindow_%1_1280x800.png").arg(names[page]));
        ASSERT_TRUE(f.window->grab().save(path)) << path.toStdString();
    }
}

}  // namespace
}  // namespace orpa::test
