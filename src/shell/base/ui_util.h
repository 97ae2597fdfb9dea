#pragma once
// Small services every window of the program uses: translated texts, numbers in the user's
// format, twips, top-most windows and the screen's work area. Messages go through the dialogs
// interface (shell/base/user_dialogs.h).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "model/numeric.h"
#include "model/units.h"

class QLineEdit;
class QLocale;
class QWidget;

namespace orpa {

// Text of a string id in the current language: the one helper of the windows for it.
QString Tr(int id);

// Texts between the models (std::string, UTF-8) and the controls: a model text for a
// control, and the text of a box for the models.
inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QLineEdit* box);

// The user's number format: the locale's decimal separator under the program's one rule
// (NumberFormatFor); the default locale unless a window's own is given. Numbers are written
// with SngToStr / DblToStr in this format.
NumberFormat UserNumberFormat(const QLocale& locale);
NumberFormat UserNumberFormat();
// A typed number of a box (StrToNum of its text).
double StrToNum(const QString& text);

// A font-scaling rule for dialogs laid out in twips, not a screen conversion: pixels per twip
// of 1/kTwipsPerPixel (model/units.h), enlarged when the user's font is taller than the 13-pixel
// line the layouts were drawn for, so texts keep fitting their controls. Twips to pixels of a
// screen is TwipsToPixels (model/units.h).
double FontScaledPixelsPerTwip(const QWidget* window);
// A length in twips in pixels at that scale, rounded to whole pixels with halves to even (the
// program's one twips rule, as TwipsToPixels).
int ScaledTwips(int twips, double scale);
// Places a child by a rectangle in twips (each side through ScaledTwips).
void SetTwipGeometry(QWidget* child, double scale, int left, int top, int width, int height);

// The width at which a one-line box shows the widest of the texts whole at its font: the
// text, two pixels free on either side of it, and the frame.
int LineBoxWidthFor(const QLineEdit* box, const QStringList& texts);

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
