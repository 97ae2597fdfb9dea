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

// Spins the event loop until pred holds or the limit (a safety net) has passed.
bool WaitFor(const std::function<bool()>& pred, int limitMs = 20000);
// Lets queued events settle (a few turns of the event loop and the X server round trip).
void Settle(int turns = 5);

// What the screen shows of the widget (grabbed from the X server) and the file of the step's
// screenshot in build/test-output/e2e/.
QImage ScreenImage(QWidget* widget);
void Screenshot(const QString& step);

// The modal window on top of the program (a dialog or message box) once it has appeared.
QWidget* WaitForModal(int limitMs = 20000);

}  // namespace orpa::e2e
