#pragma once
// Small services every window of the program uses: translated texts, numbers in the user's
// format, twips, top-most windows and the screen's work area. Messages go through the dialogs
// interface (shell/user_dialogs.h).

#include <QString>
#include <cstdint>

class QWidget;

namespace orpa {

// Text of a string id in the current language: the one helper of the windows for it.
QString Tr(int id);

// The user's decimal separator, and numbers written with it (7 significant digits for a
// 32-bit float, 15 for a 64-bit float).
char32_t UserDecimal();
QString SngText(float v);
QString DblText(double v);
// A typed number (the program's number rule: the first "," is the decimal point).
double TextValue(const QString& text);

// Twips: the windows' layout unit, 15 to a screen pixel.
inline constexpr int kTwipsPerPixel = 15;

// Pixels per twip for a window laid out in twips: 1/15, enlarged when the user's font is taller
// than the 13-pixel line the layouts were drawn for, so texts keep fitting their controls.
double PixelsPerTwip(const QWidget* window);
// Places a child by a rectangle in twips.
void SetTwipGeometry(QWidget* child, double scale, int left, int top, int width, int height);

// Keeps a window above all others (or takes it out of that band). Returns whether the window
// is top-most afterwards.
bool SetTopMost(QWidget* window, bool bTop_);

// The part of the screen that task bars and panels leave free, in twips, for the screen that
// shows the window (the primary screen when it has none).
struct WorkArea {
    int32_t lLeft = 0, lTop = 0, lWidth = 0, lHeight = 0;
};
WorkArea GetWorkArea(const QWidget* window);

// Three screen pixels in twips: the main window's layout gap.
int16_t InitLayoutMargin();

}  // namespace orpa
