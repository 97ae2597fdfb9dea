#pragma once
// A user at the keyboard and mouse of the virtual X server: every click, drag and key goes
// through the X server (xdotool's XTEST events) to the program's windows, exactly as a
// person's would; nothing is posted into Qt's queues directly. After each action the driver
// waits until the program has received the input it produced (the button release, the last
// key, the pointer where it was sent); an action that fails or whose input never arrives is a
// test failure with a message naming it.

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QComboBox;
class QMainWindow;
class QTabWidget;
class QTimer;
class QWidget;

namespace orpa::e2e {

// Runs xdotool with the arguments and waits for it; false (and a test failure naming the
// command) when it could not run or failed.
[[nodiscard]] bool Xdo(const QStringList& args);

// Moves the pointer to a point of the widget (its centre by default) and clicks there.
void Click(QWidget* widget, int button = 1);
void ClickAt(QWidget* widget, QPoint local, int button = 1);
void DoubleClick(QWidget* widget);
// Presses at `from`, moves in steps to `to`, releases there (points local to the widget).
void Drag(QWidget* widget, QPoint from, QPoint to, int button = 1);
// Key presses as xdotool names them ("Return", "ctrl+a", "Tab"), to the focused window.
void Keys(const QStringList& keys);
// Types text into the focused control.
void Type(const QString& text);
// Gives the input focus to the widget's window and clicks into the widget.
void FocusAndSelectAll(QWidget* widget);

// Asks the window to close as a window manager's close button does (the WM_DELETE_WINDOW
// message of the X protocol), since the virtual X server runs no window manager. False (and a
// test failure) when the X server could not be reached.
bool CloseByWindowManager(QWidget* window);

// Spins the event loop until pred holds or the limit (a safety net) has passed.
[[nodiscard]] bool WaitFor(const std::function<bool()>& pred, int limitMs = 20000);
// As WaitFor, and a test failure naming the step when the limit passes first.
bool Await(const char* step, const std::function<bool()>& pred, int limitMs = 20000);

// What the screen shows of the widget (grabbed from the X server) and the file of the step's
// screenshot in build/test-output/e2e/.
QImage ScreenImage(QWidget* widget);
void Screenshot(const QString& step);

// Chooses a menu entry with the mouse: the menu's title in the menu bar, then (through any
// sub-menus) the entry. An entry that opens a modal window returns only when it has closed, so
// drive such a window with a ModalScript started before.
void ChooseMenuEntry(QMainWindow* window, QAction* entry);

// Clicks the tab of the given page of a tab widget, as a user does.
void ClickTab(QTabWidget* tabs, int index);
// Opens a combo box's list with the mouse and picks the item with the keyboard.
void PickFromList(QComboBox* list, int index);

// A user script run from the event loop while a modal window of the program holds it: each
// tick may act once (click, type) and returns; the script ends when the tick returns true.
// Use it for everything done inside a window the program shows with exec(). A script that has
// not ended within its limit is a test failure naming it; it then closes the modal window on
// top (as Escape would), so that the program's exec() returns and the session goes on to
// report instead of hanging until ctest's timeout.
class ModalScript {
  public:
    ModalScript(const char* name, std::function<bool()> tick, int limitMs = 60000);
    ~ModalScript();
    bool Done() const { return done_; }
    bool GaveUp() const { return gaveUp_; }

  private:
    QTimer* timer_;
    std::function<bool()> tick_;
    const char* name_;
    int limitMs_;
    QElapsedTimer started_;
    bool done_ = false;
    bool gaveUp_ = false;
    bool inTick_ = false;
};

// The modal window on top of the program (a dialog or message box) once it has appeared;
// nullptr and a test failure naming the step when none came within the limit.
QWidget* WaitForModal(const char* step, int limitMs = 20000);

}  // namespace orpa::e2e
