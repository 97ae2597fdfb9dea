/*
 * Paints a logo as centred lines of text, the first one large and bold, with an optional rounded
 * box behind them. The size hint and the painting derive their fonts from the widget's current
 * font on each call and add up the same line heights, so a change to one must be made in the
 * other. Two factory functions supply names, texts and colours.
 */
#include "mainwindow/logos.h"

#include <QPainter>

#include "mainwindow/controls.h"

namespace orpa {

LogoWidget::LogoWidget(QWidget* parent, const QString& name, QStringList lines, QColor ink,
                       QColor paper)
    : QFrame(parent), lines_(std::move(lines)), ink_(ink), paper_(paper) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

QFont LogoWidget::TitleFont() const {
    QFont f = font();
    f.setBold(true);
    // Scales the point size, so the widget font must be set in points, not pixels. A 10 point font
    // gives a 13.5 point title, and 8.5 points in SubFont.
    f.setPointSizeF(f.pointSizeF() * 1.35);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    return f;
}

QFont LogoWidget::SubFont() const {
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    return f;
}

// The width is that of the widest line, plus 8 pixels on each side; the height gets 4 above and
// below. An empty list counts as one empty title line, because value(0) does not fail.
QSize LogoWidget::sizeHint() const {
    const QFontMetrics title(TitleFont());
    const QFontMetrics sub(SubFont());
    int w = title.horizontalAdvance(lines_.value(0));
    int h = title.height();
    for (int i = 1; i < lines_.size(); ++i) {
        w = std::max(w, sub.horizontalAdvance(lines_[i]));
        h += sub.height();
    }
    return {w + 16, h + 8};
}

void LogoWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (paper_.alpha() > 0) {
        p.setPen(QPen(ink_, 1));
        p.setBrush(paper_);
        // The half-pixel inset centres the one-pixel pen on whole pixels, which keeps the
        // antialiased border sharp and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    p.setPen(ink_);
    const QFontMetrics title(TitleFont());
    const QFontMetrics sub(SubFont());
    int contentHeight = title.height();
    for (int i = 1; i < lines_.size(); ++i) contentHeight += sub.height();
    // Centres the block vertically: a height of 50 with 36 of text starts at 7.
    int y = (height() - contentHeight) / 2;
    p.setFont(TitleFont());
    p.drawText(QRect(0, y, width(), title.height()), Qt::AlignCenter, lines_.value(0));
    y += title.height();
    p.setFont(SubFont());
    for (int i = 1; i < lines_.size(); ++i) {
        p.drawText(QRect(0, y, width(), sub.height()), Qt::AlignCenter, lines_[i]);
        y += sub.height();
    }
}

LogoWidget* MakeMakerLogo(QWidget* parent) {
    auto* logo = new LogoWidget(parent, QStringLiteral("fraVelmorLogo"),
                                {QStringLiteral("VELMOR"), QStringLiteral("AUDIO")},
                                QColor(0x00, 0x66, 0x99), Qt::transparent);
    return logo;
}

LogoWidget* MakeFamilyLogo(QWidget* parent, int arrayType) {
    const bool compact = arrayType == 1;
    auto* logo =
        new LogoWidget(parent, IndexedName("pbxSorvaneLogo", arrayType),
                       {QStringLiteral("Sorvane"), compact ? QStringLiteral("Compact TVL 4")
                                                           : QStringLiteral("TVL 6 S · TVL 6 T")},
                       QColor(0x00, 0x33, 0x66), QColor(255, 255, 255, 230));
    // The width is fixed whatever the text needs, while the height follows the hint for the font
    // the logo has now.
    logo->setFixedWidth(150);
    logo->setFixedHeight(logo->sizeHint().height());
    return logo;
}

}  // namespace orpa
