// A window whose sheet is larger than its room: the window takes the room, and the scroll bars
// the sheet needs take their share of it, so that every part of the sheet can be reached.
#include "shell/base/window_sheet.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "support/tidiness.h"

namespace orpa {
namespace {

TEST(WindowSheet, TakesTheRoomAndTheScrollBarsTheSheetNeeds) {
    QDialog probe;
    const WindowSheet* bars = new WindowSheet(&probe);
    const int h = bars->horizontalScrollBar()->sizeHint().height();
    const int v = bars->verticalScrollBar()->sizeHint().width();
    const QSize room(400, 300);
    const struct {
        QSize sheet;
        QSize window;
    } cases[] = {
        {{300, 200}, {300, 200}},          // fits: the design's size, no bars
        {{400, 300}, {400, 300}},          // exactly the room
        {{500, 200}, {400, 200 + h}},      // too wide: a bar below
        {{300, 400}, {300 + v, 300}},      // too tall: a bar beside
        {{500, 300 - h + 1}, {400, 300}},  // the bar below leaves too little height
        {{400 - v + 1, 400}, {400, 300}},  // the bar beside leaves too little width
    };
    for (const auto& c : cases) {
        QDialog w;
        auto* scroll = new WindowSheet(&w);
        scroll->sheet()->setFixedSize(c.sheet);
        scroll->SetRoom(room);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.size(), c.window) << c.sheet.width() << "x" << c.sheet.height();
        EXPECT_EQ(w.minimumSize(), w.maximumSize());  // a fixed design makes a fixed window
        EXPECT_TRUE(test::ScrollReachFaults(scroll).isEmpty())
            << test::ScrollReachFaults(scroll).join(", ").toStdString();
    }
}

// A sheet with a layout: the window can be resized, keeps the size it was given and grows
// with the layout, but not past the room.
TEST(WindowSheet, AResizableWindowGrowsWithItsLayoutWithinTheRoom) {
    QDialog w;
    w.resize(200, 100);
    auto* scroll = new WindowSheet(&w);
    auto* text = new QLabel(QStringLiteral("short"), scroll->sheet());
    (new QVBoxLayout(scroll->sheet()))->addWidget(text);
    scroll->SetRoom(QSize(600, 400));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), QSize(200, 100));
    EXPECT_LT(w.minimumWidth(), 200);
    text->setText(QString(60, QLatin1Char('W')));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(w.width(), 600);
    EXPECT_EQ(w.minimumWidth(), 600);
    EXPECT_GE(scroll->horizontalScrollBar()->maximum(),
              text->width() - scroll->viewport()->width());
    text->setText(QString(20, QLatin1Char('W')));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(w.width(), 600);  // a shorter text leaves the window as it is
    EXPECT_LT(w.minimumWidth(), 600);
}

TEST(PlaceOnScreen, MovesAWindowInAsFarAsItWouldLeaveTheFreeArea) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(300, 200);
    const QSize outer = w.size() + kWindowFrameAllowance;
    const QPoint inside = free.topLeft() + QPoint(10, 20);
    EXPECT_EQ(PlaceOnScreen(&w, inside), inside);
    EXPECT_EQ(PlaceOnScreen(&w, free.topLeft() + QPoint(free.width() - 100, 20)),
              free.topLeft() + QPoint(free.width() - outer.width(), 20));
    EXPECT_EQ(PlaceOnScreen(&w, free.topLeft() + QPoint(10, free.height())),
              free.topLeft() + QPoint(10, free.height() - outer.height()));
    EXPECT_EQ(PlaceOnScreen(&w, free.topLeft() - QPoint(50, 50)), free.topLeft());
}

}  // namespace
}  // namespace orpa
