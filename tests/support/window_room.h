#pragma once
// Windows at large display fonts on a screen too small for them (shell/base/window_sheet.h):
// the display fonts and the screens the window tests go through, and what a user would find
// wrong with a window there: larger than the room the screen leaves it, a control that cannot
// be scrolled into view, an untidy layout (tidiness.h).

#include <QApplication>
#include <QFont>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "shell/base/window_sheet.h"
#include "support/tidiness.h"

namespace orpa::test {

// The standard font (0) and display fonts up to the largest a window must cope with.
inline constexpr int kDisplayPoints[] = {0, 18, 24, 36, 48};

// The room a window has on a 1280x800 and on a 1920x1080 screen, less its frame.
inline const QSize kScreenRooms[] = {QSize(1280, 800) - kWindowFrameAllowance,
                                     QSize(1920, 1080) - kWindowFrameAllowance};

// A display font of points (0: the standard font) for the windows opened while it lives, as
// Options > Display Font makes it the application's font; the font before comes back after.
class DisplayFont {
  public:
    explicit DisplayFont(int points) {
        if (points == 0) return;
        QFont font = original_;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~DisplayFont() { QApplication::setFont(original_); }
    DisplayFont(const DisplayFont&) = delete;
    DisplayFont& operator=(const DisplayFont&) = delete;

  private:
    QFont original_ = QApplication::font();
};

// A room and a display font as a test name: 1264x752_24pt, 1904x1032_standard.
inline std::string RoomName(QSize room, int points) {
    return std::to_string(room.width()) + "x" + std::to_string(room.height()) +
           (points ? "_" + std::to_string(points) + "pt" : std::string("_standard"));
}

// A room on the screen and a display font: the case of a window table.
struct RoomAndFont {
    QSize room;
    int points;
};

inline void PrintTo(const RoomAndFont& r, std::ostream* os) {
    *os << RoomName(r.room, r.points);
}

// Every screen room with every display font.
inline std::vector<RoomAndFont> RoomsAndFonts() {
    std::vector<RoomAndFont> out;
    for (QSize room : kScreenRooms)
        for (int points : kDisplayPoints) out.push_back({room, points});
    return out;
}

// The name of a case, for INSTANTIATE_TEST_SUITE_P.
struct RoomAndFontName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return RoomName(info.param.room, info.param.points);
    }
};

// Fits window to room, shows it and returns what is wrong with it there. The window's layout
// has settled when the checks run (its pending layout requests are handled first).
inline QStringList RoomFaults(QWidget& window, QSize room, const TidyRules& rules) {
    WindowSheet* scroll = WindowSheet::Of(&window);
    if (!scroll) return {QStringLiteral("the window has no scrolled sheet")};
    scroll->SetRoom(room);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return {QStringLiteral("the window never showed")};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList faults;
    if (window.width() > room.width() || window.height() > room.height())
        faults << QStringLiteral("the window (%1x%2) is larger than the room")
                      .arg(window.width())
                      .arg(window.height());
    faults << ScrolledSheetFaults(&window, scroll, rules);
    return faults;
}

// Whether the window's contents scroll (a scroll bar has somewhere to go).
inline bool Scrolls(const QWidget& window) {
    const WindowSheet* scroll = WindowSheet::Of(&window);
    return scroll && (scroll->horizontalScrollBar()->maximum() > 0 ||
                      scroll->verticalScrollBar()->maximum() > 0);
}

}  // namespace orpa::test
