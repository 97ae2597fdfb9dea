#include "driver.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace orpa::e2e {

namespace {

// Counts the input the program's windows receive from the X server: what a window of the
// program got is what the program saw. Each X event reaches exactly one window (QWindow)
// before Qt hands it on to a widget, so counting there counts every event once. Input for a
// window a modal window blocks is dropped before it, and is not counted either.
class InputCounter : public QObject {
  public:
    static InputCounter& Instance() {
        static InputCounter* counter = [] {
            auto* c = new InputCounter;
            qApp->installEventFilter(c);
            return c;
        }();
        return *counter;
    }
    long presses = 0;   // mouse buttons
    long releases = 0;  // mouse buttons
    long keys = 0;      // key presses, modifier keys not counted

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType() || !event->spontaneous()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                ++presses;
                break;
            case QEvent::MouseButtonRelease:
                ++releases;
                break;
            case QEvent::KeyPress:
                switch (static_cast<QKeyEvent*>(event)->key()) {
                    case Qt::Key_Shift:
                    case Qt::Key_Control:
                    case Qt::Key_Alt:
                    case Qt::Key_Meta:
                    case Qt::Key_AltGr:
                        break;
                    default:
                        ++keys;
                }
                break;
            default:
                break;
        }
        return false;
    }
};

QPoint Global(QWidget* widget, QPoint local) {
    return widget->mapToGlobal(local);
}

QString Where(QPoint g) {
    return QStringLiteral("(%1, %2)").arg(g.x()).arg(g.y());
}

// The pointer to a point of the screen. Debian's `xdotool mousemove --sync` waits for the
// pointer to leave where it is, which it never does when it is already at the target; so the
// move goes without it and the driver asks the X server where the pointer is instead.
void MoveTo(QPoint g) {
    if (QCursor::pos() == g) return;
    if (!Xdo({"mousemove", QString::number(g.x()), QString::number(g.y())})) return;
    Await(
        qPrintable("pointer at " + Where(g)), [g] { return QCursor::pos() == g; }, 10000);
}

void MouseButton(const char* what, const QStringList& args, int presses, int releases) {
    InputCounter& in = InputCounter::Instance();
    const long p = in.presses + presses, r = in.releases + releases;
    if (!Xdo(args)) return;
    Await(
        what, [&] { return in.presses >= p && in.releases >= r; }, 10000);
}

}  // namespace

bool Xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const QString command = "xdotool " + args.join(' ');
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << command.toStdString() << ": could not start ("
                      << p.errorString().toStdString() << ")";
        return false;
    }
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        ADD_FAILURE() << command.toStdString() << ": did not end within 10 s";
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << command.toStdString() << ": failed with exit code " << p.exitCode() << ": "
                      << p.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

bool CloseByWindowManager(QWidget* window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        ADD_FAILURE() << "close by window manager: cannot connect to the X server";
        return false;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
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
    // One request with a reply before hanging up: the server answers it only after it has
    // read (and so delivered) the message; a client that disconnects right after a flush may
    // be closed before the server reads what it sent, and the message is lost.
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool delivered = reply != nullptr && ev.type != XCB_ATOM_NONE;
    std::free(reply);
    xcb_disconnect(c);
    if (!delivered) ADD_FAILURE() << "close by window manager: the X server did not answer";
    return delivered;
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

bool Await(const char* step, const std::function<bool()>& pred, int limitMs) {
    if (WaitFor(pred, limitMs)) return true;
    ADD_FAILURE() << step << ": not reached within " << limitMs << " ms";
    return false;
}

void ClickAt(QWidget* widget, QPoint local, int button) {
    const QPoint g = Global(widget, local);
    MoveTo(g);
    const QString what = QStringLiteral("click on %1 at %2").arg(widget->objectName(), Where(g));
    MouseButton(qPrintable(what), {"click", QString::number(button)}, 1, 1);
}

void Click(QWidget* widget, int button) {
    ClickAt(widget, widget->rect().center(), button);
}

void DoubleClick(QWidget* widget) {
    const QPoint g = Global(widget, widget->rect().center());
    MoveTo(g);
    const QString what = QStringLiteral("double click on %1").arg(widget->objectName());
    MouseButton(qPrintable(what), {"click", "--repeat", "2", "--delay", "60", "1"}, 2, 2);
}

void Drag(QWidget* widget, QPoint from, QPoint to, int button) {
    MoveTo(Global(widget, from));
    const QString what = QStringLiteral("drag on %1").arg(widget->objectName());
    MouseButton(qPrintable(what + ": press"), {"mousedown", QString::number(button)}, 1, 0);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) MoveTo(Global(widget, from + (to - from) * i / steps));
    MouseButton(qPrintable(what + ": release"), {"mouseup", QString::number(button)}, 0, 1);
}

namespace {

// Sends keys with xdotool and waits until the program has received the given number of key
// presses (modifiers not counted) from them.
void SendKeys(const QStringList& args, long count, const QString& what) {
    InputCounter& in = InputCounter::Instance();
    const long expected = in.keys + count;
    if (!Xdo(args)) return;
    Await(
        qPrintable(what), [&] { return in.keys >= expected; }, 10000);
}

}  // namespace

void Keys(const QStringList& keys) {
    QStringList args{"key", "--clearmodifiers", "--delay", "30"};
    args += keys;
    SendKeys(args, keys.size(), "keys " + keys.join(' '));
}

void Type(const QString& text) {
    SendKeys({"type", "--clearmodifiers", "--delay", "20", text}, text.size(),
             "typing \"" + text + "\"");
}

void FocusAndSelectAll(QWidget* widget) {
    Click(widget);
    Await(
        qPrintable("focus in " + widget->objectName()), [&] { return widget->hasFocus(); }, 5000);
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
    if (chain.empty()) {
        ADD_FAILURE() << "menu entry " << entry->objectName().toStdString() << " is in no menu";
        return;
    }
    QMenuBar* bar = window->menuBar();
    ClickAt(bar, bar->actionGeometry(chain.front()->menuAction()).center());
    for (size_t i = 0; i < chain.size(); ++i) {
        QMenu* menu = chain[i];
        const QString shown = "menu " + menu->title() + " shown";
        if (!Await(
                qPrintable(shown), [&] { return menu->isVisible(); }, 5000))
            return;
        QAction* next = i + 1 < chain.size() ? chain[i + 1]->menuAction() : entry;
        const QPoint at = menu->actionGeometry(next).center();
        if (i + 1 < chain.size()) {
            MoveTo(menu->mapToGlobal(at));  // a sub-menu opens on hover; the next turn waits
        } else {
            ClickAt(menu, at);
        }
    }
}

void ClickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    ClickAt(bar, bar->tabRect(index).center());
    Await(
        qPrintable(QStringLiteral("page %1 of %2").arg(index).arg(tabs->objectName())),
        [&] { return tabs->currentIndex() == index; }, 5000);
}

void PickFromList(QComboBox* list, int index) {
    Click(list);
    const QString name = list->objectName();
    if (!Await(
            qPrintable("list of " + name + " open"), [&] { return list->view()->isVisible(); },
            5000))
        return;
    const int steps = index - list->currentIndex();
    QStringList keys;
    for (int i = 0; i < std::abs(steps); ++i) keys << (steps > 0 ? "Down" : "Up");
    keys << "Return";
    Keys(keys);
    Await(
        qPrintable("list of " + name + " closed"), [&] { return !list->view()->isVisible(); },
        5000);
}

ModalScript::ModalScript(const char* name, std::function<bool()> tick, int limitMs)
    : timer_(new QTimer), tick_(std::move(tick)), name_(name), limitMs_(limitMs) {
    started_.start();
    timer_->setInterval(50);
    QObject::connect(timer_, &QTimer::timeout, [this] {
        if (done_) return;
        // The limit holds also while a step of the script waits inside a window that step
        // opened (a nested exec): the timer still fires there, and closing that window ends it.
        if (gaveUp_ || started_.elapsed() > limitMs_) {
            if (!gaveUp_) {
                gaveUp_ = true;
                ADD_FAILURE() << "modal script \"" << name_ << "\" did not end within " << limitMs_
                              << " ms";
            }
            // Whatever modal window holds the program is closed, so that its exec() returns.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QDialog::Rejected);
                else
                    modal->close();
            }
            return;
        }
        if (inTick_) return;
        inTick_ = true;
        done_ = tick_();
        inTick_ = false;
        if (done_) timer_->stop();
    });
    timer_->start();
}

ModalScript::~ModalScript() {
    delete timer_;
}

QWidget* WaitForModal(const char* step, int limitMs) {
    QWidget* modal = nullptr;
    if (!Await(
            step,
            [&] {
                modal = QApplication::activeModalWidget();
                return modal && modal->isVisible();
            },
            limitMs))
        return nullptr;
    return modal;
}

}  // namespace orpa::e2e
