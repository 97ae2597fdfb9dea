#include "driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QAbstractItemView>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace orpa::e2e {

bool Xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

namespace {

QPoint Global(QWidget* widget, QPoint local) { return widget->mapToGlobal(local); }

void MoveTo(QPoint g) {
    Xdo({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y())});
}

}  // namespace

void CloseByWindowManager(QWidget* window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return a;
    };
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = static_cast<xcb_window_t>(window->window()->winId());
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    xcb_disconnect(c);
    Settle();
}

void Settle(int turns) {
    for (int i = 0; i < turns; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    QApplication::processEvents();
}

bool WaitFor(const std::function<bool()>& pred, int limitMs) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > limitMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void ClickAt(QWidget* widget, QPoint local, int button) {
    MoveTo(Global(widget, local));
    Settle(2);
    Xdo({"click", QString::number(button)});
    Settle();
}

void Click(QWidget* widget, int button) { ClickAt(widget, widget->rect().center(), button); }

void DoubleClick(QWidget* widget) {
    MoveTo(Global(widget, widget->rect().center()));
    Settle(2);
    Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
    Settle();
}

void Drag(QWidget* widget, QPoint from, QPoint to, int button) {
    MoveTo(Global(widget, from));
    Settle(2);
    Xdo({"mousedown", QString::number(button)});
    Settle(2);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        MoveTo(Global(widget, p));
        Settle(1);
    }
    Xdo({"mouseup", QString::number(button)});
    Settle();
}

void Keys(const QStringList& keys) {
    QStringList args{"key", "--clearmodifiers", "--delay", "30"};
    args += keys;
    Xdo(args);
    Settle();
}

void Type(const QString& text) {
    Xdo({"type", "--clearmodifiers", "--delay", "20", text});
    Settle();
}

void FocusAndSelectAll(QWidget* widget) {
    Click(widget);
    WaitFor([&] { return widget->hasFocus(); }, 5000);
    Keys({"ctrl+a"});
}

QImage ScreenImage(QWidget* widget) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint g = widget->mapToGlobal(QPoint(0, 0));
    return screen->grabWindow(0, g.x(), g.y(), widget->width(), widget->height()).toImage();
}

void Screenshot(const QString& step) {
    const QString dir = QStringLiteral(ORPA_TEST_OUTPUT_DIR "/e2e");
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + step + ".png");
}

void ChooseMenuEntry(QMainWindow* window, QAction* entry) {
    // The chain of menus from the menu bar down to the entry.
    std::vector<QMenu*> chain;
    for (QAction* a = entry; a;) {
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o))) break;
        if (!menu) break;
        chain.insert(chain.begin(), menu);
        a = menu->menuAction();
        bool inBar = false;
        for (QObject* o : a->associatedObjects()) inBar = inBar || qobject_cast<QMenuBar*>(o);
        if (inBar) break;
    }
    if (chain.empty()) return;
    QMenuBar* bar = window->menuBar();
    ClickAt(bar, bar->actionGeometry(chain.front()->menuAction()).center());
    for (size_t i = 0; i < chain.size(); ++i) {
        QMenu* menu = chain[i];
        WaitFor([&] { return menu->isVisible(); }, 5000);
        QAction* next = i + 1 < chain.size() ? chain[i + 1]->menuAction() : entry;
        const QPoint at = menu->actionGeometry(next).center();
        if (i + 1 < chain.size()) {
            MoveTo(menu->mapToGlobal(at));  // a sub-menu opens on hover
            Settle(10);
        } else {
            ClickAt(menu, at);
        }
    }
}

void ClickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    ClickAt(bar, bar->tabRect(index).center());
    WaitFor([&] { return tabs->currentIndex() == index; }, 5000);
}

void PickFromList(QComboBox* list, int index) {
    Click(list);
    WaitFor([&] { return list->view()->isVisible(); }, 5000);
    const int steps = index - list->currentIndex();
    QStringList keys;
    for (int i = 0; i < std::abs(steps); ++i) keys << (steps > 0 ? "Down" : "Up");
    keys << "Return";
    Keys(keys);
    WaitFor([&] { return !list->view()->isVisible(); }, 5000);
}

ModalScript::ModalScript(std::function<bool()> tick) : timer_(new QTimer), tick_(std::move(tick)) {
    timer_->setInterval(50);
    QObject::connect(timer_, &QTimer::timeout, [this] {
        if (done_ || inTick_) return;
        inTick_ = true;
        done_ = tick_();
        inTick_ = false;
        if (done_) timer_->stop();
    });
    timer_->start();
}

ModalScript::~ModalScript() { delete timer_; }

QWidget* WaitForModal(int limitMs) {
    QWidget* modal = nullptr;
    WaitFor(
        [&] {
            modal = QApplication::activeModalWidget();
            return modal && modal->isVisible();
        },
        limitMs);
    return modal;
}

}  // namespace orpa::e2e
