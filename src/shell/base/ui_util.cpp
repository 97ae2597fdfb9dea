/*
 * Connects the widgets with the toolkit-free model code: it converts texts and numbers, lays out
 * dialogs given in twips, and reports screen space in twips. Layout code gets one scale from
 * FontScaledPixelsPerTwip and passes it to each SetTwipGeometry call, so a whole dialog grows
 * evenly.
 */
#include "shell/base/ui_util.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "model/numeric.h"
#include "text/strings.h"

namespace orpa {

QString Tr(int id) {
    return QString::fromStdString(MlLoadString(id));
}

std::string S(const QLineEdit* box) {
    return box->text().toStdString();
}

NumberFormat UserNumberFormat(const QLocale& locale) {
    const QString sep = locale.decimalPoint();
    // Only the first code point of the separator counts, and a point stands in when the locale has
    // none.
    return NumberFormatFor(sep.isEmpty() ? U'.'
                                         : static_cast<char32_t>(sep.toUcs4().value(0, U'.')));
}

NumberFormat UserNumberFormat() {
    return UserNumberFormat(QLocale());
}

double StrToNum(const QString& text) {
    return StrToNum(std::string_view(text.toStdString()));
}

double FontScaledPixelsPerTwip(const QWidget* window) {
    const int line = window ? window->fontMetrics().height() : 13;
    // A 26-pixel line doubles the scale, while a 10-pixel line keeps the plain one, since max
    // never lets a layout shrink. Without a window the line counts as 13 pixels, giving factor 1.
    return std::max(1.0, line / 13.0) / kTwipsPerPixel;
}

int ScaledTwips(int twips, double scale) {
    return ToInt32(twips * scale);
}

int LineBoxWidthFor(const QLineEdit* box, const QStringList& texts) {
    int text = 0;
    for (const QString& t : texts) text = std::max(text, box->fontMetrics().horizontalAdvance(t));
    const int frame = 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // With a widest text of 50 pixels and a 2-pixel frame the width is 50 + 4 + 4 + 2 = 60.
    return text + 4 + frame + 2;
}

void SetTwipGeometry(QWidget* child, double scale, int left, int top, int width, int height) {
    // Position and size are rounded separately, so the right edge can differ by a pixel from the
    // rounded sum of left and width.
    child->setGeometry(ScaledTwips(left, scale), ScaledTwips(top, scale), ScaledTwips(width, scale),
                       ScaledTwips(height, scale));
}

bool SetTopMost(QWidget* window, bool bTop_) {
    if (!window) return false;
    // Must be read before the flag changes, because that change hides the window. A window that
    // was hidden stays hidden.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, bTop_);
    // Changing a window flag hides the window; show it again where it was.
    if (visible) window->show();
    return bTop_;
}

WorkArea GetWorkArea(const QWidget* window) {
    QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    WorkArea area;
    // Without any screen the area stays all zero.
    if (!screen) return area;
    const QRect r = screen->availableGeometry();
    area.lLeft = r.x() * kTwipsPerPixel;
    area.lTop = r.y() * kTwipsPerPixel;
    area.lWidth = r.width() * kTwipsPerPixel;
    area.lHeight = r.height() * kTwipsPerPixel;
    return area;
}

int16_t InitLayoutMargin() {
    return ToInt16(kTwipsPerPixel * 3.0);
}

}  // namespace orpa
