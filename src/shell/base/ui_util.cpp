#include "shell/base/ui_util.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "text/strings.h"

namespace orpa {

QString Tr(int id) {
    return QString::fromStdString(MlLoadString(id));
}

NumberFormat UserNumberFormat() {
    const QString sep = QLocale().decimalPoint();
    return NumberFormatFor(sep.isEmpty() ? U'.'
                                         : static_cast<char32_t>(sep.toUcs4().value(0, U'.')));
}

double StrToNum(const QString& text) {
    return StrToNum(std::string_view(text.toStdString()));
}

double FontScaledPixelsPerTwip(const QWidget* window) {
    const int line = window ? window->fontMetrics().height() : 13;
    return std::max(1.0, line / 13.0) / kTwipsPerPixel;
}

void SetTwipGeometry(QWidget* child, double scale, int left, int top, int width, int height) {
    child->setGeometry(static_cast<int>(std::lround(left * scale)),
                       static_cast<int>(std::lround(top * scale)),
                       static_cast<int>(std::lround(width * scale)),
                       static_cast<int>(std::lround(height * scale)));
}

bool SetTopMost(QWidget* window, bool bTop_) {
    if (!window) return false;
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
