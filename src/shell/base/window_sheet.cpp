#include "shell/base/window_sheet.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace orpa {

namespace {

QScreen* ScreenOf(const QWidget* window, QPoint at) {
    if (QScreen* s = QGuiApplication::screenAt(at)) return s;
    if (QScreen* s = window->screen()) return s;
    return QGuiApplication::primaryScreen();
}

// The frame round a window's inside: what the window manager draws once it is shown, but at
// least the allowance.
QSize FrameOf(const QWidget* window) {
    QSize frame = kWindowFrameAllowance;
    if (window->isVisible())
        frame = frame.expandedTo(window->frameGeometry().size() - window->size());
    return frame;
}

// A layout on the sheet keeps the margins it would have on the window itself (a window's are
// wider than a child's), unless the window chose others.
void TakeWindowMargins(QLayout* layout, const QWidget* window, const QWidget* sheet) {
    auto margins = [](const QWidget* w) {
        const QStyle* style = w->style();
        return QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, w),
                        style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, w),
                        style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, w),
                        style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, w));
    };
    if (layout->contentsMargins() == margins(sheet)) layout->setContentsMargins(margins(window));
}

}  // namespace

WindowSheet::WindowSheet(QWidget* window) : QScrollArea(window), window_(window) {
    setObjectName(QStringLiteral("WindowScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Only a frame round the controls: Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    // The window paints its own background (its palette, its colour): the scroll area and the
    // sheet leave it showing.
    viewport()->setAutoFillBackground(false);
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("WindowSheet"));
    setWidget(sheet);
    sheet->setAutoFillBackground(false);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(this);
    window->installEventFilter(this);
}

void WindowSheet::SetRoom(QSize room) {
    room_ = room;
    FitWindow();
}

QSize WindowSheet::Room() const {
    if (room_) return *room_;
    QScreen* screen = ScreenOf(window_, window_->geometry().center());
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return (screen->availableGeometry().size() - FrameOf(window_)).expandedTo(QSize(1, 1));
}

QSize WindowSheet::InRoom(QSize size, QSize room) const {
    // Too wide, the window takes the room's width and a bar below; too tall, its height and a
    // bar beside. (Where that bar leaves too little of the other direction, the window has
    // the room's size in that direction already, and the second bar comes out of it.)
    const bool across = size.width() > room.width();
    const bool down = size.height() > room.height();
    const QSize withBars(size.width() + (down ? verticalScrollBar()->sizeHint().width() : 0),
                         size.height() + (across ? horizontalScrollBar()->sizeHint().height() : 0));
    return withBars.boundedTo(room);
}

void WindowSheet::FitWindow() {
    // The controls' sizes as shown: in their style and font. Before the window is first shown
    // a container passes no change of its layout on to the layout it lies in (that waits for
    // the show): each tells its own now.
    window_->ensurePolished();
    QWidget* paper = sheet();
    if (!window_->isVisible()) {
        for (QWidget* w : paper->findChildren<QWidget*>())
            if (w->layout()) w->updateGeometry();
    }
    if (QLayout* l = paper->layout()) {
        TakeWindowMargins(l, window_, paper);
        l->activate();
    }
    const QSize least = paper->minimumSizeHint().expandedTo(paper->minimumSize());
    const bool fixed = paper->minimumSize() == paper->maximumSize();
    const QSize room = Room();
    if (fixed) {
        window_->setFixedSize(InRoom(least, room));
        return;
    }
    window_->setMinimumSize(InRoom(least, room));
    if (!sized_) {
        // At first the size the window was given, or else its layout's.
        const QSize asked =
            window_->testAttribute(Qt::WA_Resized) ? window_->size() : paper->sizeHint();
        window_->resize(InRoom(asked.expandedTo(least), room));
        sized_ = true;
    } else {
        // Later the size it has (the user's), at least the least size and within the room.
        window_->resize(window_->size().expandedTo(window_->minimumSize()).boundedTo(room));
    }
}

WindowSheet* WindowSheet::Of(const QWidget* window) {
    return window ? window->findChild<WindowSheet*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool WindowSheet::eventFilter(QObject* watched, QEvent* event) {
    // The sheet's layout changed (its controls' texts or font), or the window is about to show
    // (on the screen it shows on).
    if ((watched == widget() && event->type() == QEvent::LayoutRequest) ||
        (watched == window_ && event->type() == QEvent::Show))
        FitWindow();
    return QScrollArea::eventFilter(watched, event);
}

QPoint PlaceOnScreen(const QWidget* window, QPoint pos) {
    QScreen* screen = ScreenOf(window, pos);
    if (!screen) return pos;
    const QRect free = screen->availableGeometry();
    const QSize outer = window->size() + FrameOf(window);
    pos.setX(std::max(free.left(), std::min(pos.x(), free.left() + free.width() - outer.width())));
    pos.setY(std::max(free.top(), std::min(pos.y(), free.top() + free.height() - outer.height())));
    return pos;
}

}  // namespace orpa
