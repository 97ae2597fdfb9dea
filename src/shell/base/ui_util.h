#pragma once
// Small services every window of the program uses: translated texts, numbers in the user's
// format, twips, top-most windows and the screen's work area. Messages go through the dialogs
// interface (shell/base/user_dialogs.h).

#include <QString>
#include <cstdint>

#include "model/numeric.h"
#include "model/units.h"

class QWidget;

namespace orpa {

// Text of a string id in the current language: the one helper of the windows for it.
QString Tr(int id);

// The user's number format: the locale's decimal separator under the program's one rule
// (NumberFormatFor). Numbers are written with SngToStr / DblToStr in this format.
NumberFormat UserNumberFormat();
// A typed number of a box (StrToNum of its text).
double StrToNum(const QString& text);

// A font-scaling rule for dialogs laid out in twips, not a screen conversion: pixels per twip
// of 1/kTwipsPerPixel (model/units.h), enlarged when the user's font is taller than the 13-pixel
// line the layouts were drawn for, so texts keep fitting their controls. Twips to pixels of a
// screen is TwipsToPixels (model/units.h).
double FontScaledPixelsPerTwip(const QWidget* window);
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
