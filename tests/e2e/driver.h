#pragma once
// A user at the keyboard and mouse of the virtual X server: every click, drag and key goes
// through the X server (xdotool's XTEST events) to the program's windows, exactly as a
// person's would; nothing is posted into Qt's queues directly. Waits spin the event loop until
// what the user waits for is on the screen.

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

// Runs xdotool with the arguments and waits for it; false when it failed.
bool Xdo(const QStringList& args);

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
// message of the X protocol), since the virtual X server runs no window manager.
void CloseByWindowManager(QWidget* window);

// Spins the event loop until pred holds or the limit (a safety net) has passed.
bool WaitFor(const std::function<bool()>& pred, int limitMs = 20000);
// Lets queued events settle (a few turns of the event loop and the X server round trip).
void Settle(int turns = 5);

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
// Use it for everything done inside a window the program shows with exec().
class ModalScript {
  public:
    explicit ModalScript(std::function<bool()> tick);
    ~ModalScript();
    bool Done() const { return done_; }

  private:
    QTimer* timer_;
    std::function<bool()> tick_;
    bool done_ = false;
    bool inTick_ = false;
};

// The modal window on top of the program (a dialog or message box) once it has appeared.
QWidget* WaitForModal(int limitMs = 20000);

}  // namespace orpa::e2e
