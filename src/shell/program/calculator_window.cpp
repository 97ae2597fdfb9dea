/*
 * Works out the angle between two sides of a triangle from three typed lengths and draws the
 * triangle. When a side box validates, its text is rewritten as a plain positive number, then the
 * window's CalcTriangle reads all three sides afresh, runs the maths and gives the picture box a
 * drawing, a message or nothing. The picture box keeps that last outcome and repaints from it,
 * turning user coordinates into pixels. A change of font repeats the placing and then the
 * calculation.
 */
#include "shell/program/calculator_window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "model/units.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/base/window_sheet.h"
#include "shell/program/validating_edit.h"
#include "text/string_ids.h"

namespace orpa {

TrianglePictureBox::TrianglePictureBox(QWidget* parent) : QWidget(parent) {
    setObjectName("Calc_pbx");
    // Qt does not erase the background of an opaque widget, so paintEvent has to cover the whole
    // area itself, which its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A picture and a message are never held together: setting either drops the other, and this drops
// both, leaving the white box with its border.
void TrianglePictureBox::Clear() {
    picture_.reset();
    message_.clear();
    update();
}

void TrianglePictureBox::ShowMessage(const QString& text) {
    picture_.reset();
    message_ = text;
    update();
}

void TrianglePictureBox::ShowPicture(const TrianglePicture& picture) {
    picture_ = picture;
    message_.clear();
    update();
}

void TrianglePictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline is drawn one pixel wider and higher than its rectangle; without the -1
    // the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const double w = width(), h = height();
    p.setPen(Qt::black);
    if (!message_.isEmpty()) {
        // 15 pixels from the left edge, 10 pixels above the middle.
        p.drawText(QRectF(15, h / 2 - 10, w - 15, h / 2 + 10), Qt::AlignLeft | Qt::AlignTop,
                   message_);
        return;
    }
    if (!picture_) return;
    const TrianglePicture& pic = *picture_;
    const UserScale& s = pic.scale;
    // User coordinates to pixels: with left -1, width 10 and a widget 200 pixels wide, x = 4 lands
    // at (4 + 1) / 10 * 200 = 100.
    auto px = [&](double x, double y) {
        return QPointF((x - s.left) / s.width * w, (y - s.top) / s.height * h);
    };
    p.setRenderHint(QPainter::Antialiasing);
    for (const TriangleLine& l : pic.sides) {
        p.setPen(QPen(QColor::fromRgb(l.rgb), 2));
        p.drawLine(px(l.x0, l.y0), px(l.x1, l.y1));
    }
    // Back to black, or the arc and labels would take the last side's colour.
    p.setPen(QPen(Qt::black, 1));
    QFont small = p.font();
    small.setPixelSize(std::max(9, height() / 14));
    p.setFont(small);
    // Scaled by the width alone, so the arc stays part of a circle.
    const double r = pic.arcRadius / s.width * w;
    const QPointF c = px(pic.arcX, pic.arcY);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: an arcEnd of
    // pi/2 becomes 90 * 16 = 1440.
    if (r > 0 && pic.arcEnd > 0)
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0,
                  static_cast<int>(std::lround(pic.arcEnd * 180 / kPi * 16)));
    for (const TriangleLabel& t : pic.labels) {
        const QPointF at = px(t.x, t.y);
        p.drawText(QRectF(at, QSizeF(w, h)), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(t.text));
    }
}

namespace {

ValidatingEdit* SideBox(QWidget* parent, QColor background, const char* name) {
    auto* box = new ValidatingEdit(parent);
    box->setObjectName(name);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, Qt::black);
    box->setPalette(pal);
    return box;
}

}  // namespace

frmCalc::frmCalc(bool unitsMeters, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmCalc");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xAF, 0xC3, 0xE1));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The controls on a sheet of the design's size, which scrolls where the screen is smaller.
    QWidget* sheet = (new WindowSheet(this))->sheet();
    // Side 1 is txtLength, side 2 txtXone and side 3 txtXtwo. Qt's default Tab order follows the
    // order of creation, so moving these lines changes it.
    Label16 = new QLabel(sheet);
    txtLength = SideBox(sheet, QColor(0xFF, 0xC0, 0xFF), "txtLength");
    lblUnits[0] = new QLabel(sheet);
    Label18 = new QLabel(sheet);
    txtXone = SideBox(sheet, QColor(0xFF, 0xC0, 0xC0), "txtXone");
    lblUnits[1] = new QLabel(sheet);
    Label21 = new QLabel(sheet);
    txtXtwo = SideBox(sheet, QColor(0xC0, 0xC0, 0xFF), "txtXtwo");
    lblUnits[2] = new QLabel(sheet);
    Label20 = new QLabel(sheet);
    txtAngle = SideBox(sheet, palette().color(QPalette::Button), "txtAngle");
    lblAngleMeas = new QLabel(sheet);
    lblAngleMeas->setText(QString::fromUtf8("\xC2\xB0"));
    Calc_pbx = new TrianglePictureBox(sheet);
    // Set only once every control exists: a font change before this would make changeEvent place
    // controls through unset pointers.
    built_ = true;
    PlaceControls();

    for (ValidatingEdit* box : {txtXone, txtXtwo, txtLength}) box->setValidateOnEnter(true);
    connect(txtXone, &ValidatingEdit::validate, this, [this] { SideValidate(txtXone, 0); });
    connect(txtXtwo, &ValidatingEdit::validate, this, [this] { SideValidate(txtXtwo, 1); });
    connect(txtLength, &ValidatingEdit::validate, this, [this] { SideValidate(txtLength, 3); });
    // The angle is a result, not an input: a typed value is reformatted, then overwritten from the
    // sides, and stays only if they form no triangle.
    connect(txtAngle, &ValidatingEdit::validate, this, [this] {
        txtAngle->setText(
            QString::fromStdString(DblToStr(StrToNum(txtAngle->text()), UserNumberFormat())));
        if (!bLoading) CalcTriangle(2);
    });
    // Naming this window as the context ends the connection with it, so the longer-lived service
    // never calls a deleted window.
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            [this] { SetCaptions(); });

    SetCaptions();
    for (QLabel* u : lblUnits) u->setText(UnitLabel(unitsMeters));
    SetTopMost(this, true);
    // While this is set the validate handlers skip the calculation, so it runs once, with all
    // boxes filled. Sides 8, 8 and 14 then replace the 0 with about 57.9 degrees.
    bLoading = true;
    txtXone->setText("8");
    txtXtwo->setText("8");
    txtLength->setText("14");
    txtAngle->setText("0");
    bLoading = false;
    CalcTriangle();
}

void frmCalc::PlaceControls() {
    WindowSheet* scroll = WindowSheet::Of(this);
    const double k = FontScaledPixelsPerTwip(this);
    // The fixed size must be set before FitWindow, which reads it and so gives the window a fixed
    // size too.
    scroll->sheet()->setFixedSize(ScaledTwips(2385, k), ScaledTwips(4095, k));
    // The side captions end above their boxes (200 twips: a text line at any font).
    SetTwipGeometry(Label16, k, 120, 156, 492 + 600, 200);
    SetTwipGeometry(txtLength, k, 360, 360, 735, 285);
    SetTwipGeometry(lblUnits[0], k, 1116, 456, 132 + 120, 192);
    SetTwipGeometry(Label18, k, 120, 696, 492 + 600, 200);
    SetTwipGeometry(txtXone, k, 360, 912, 735, 285);
    SetTwipGeometry(lblUnits[1], k, 1116, 996, 132 + 120, 192);
    SetTwipGeometry(Label21, k, 120, 1200, 492 + 600, 200);
    SetTwipGeometry(txtXtwo, k, 360, 1440, 735, 285);
    SetTwipGeometry(lblUnits[2], k, 1116, 1536, 132 + 120, 192);
    SetTwipGeometry(Label20, k, 1440, 360, 612 + 300, 252);
    // A little wider than the 615 twips of the layout, so seven digits show whole.
    SetTwipGeometry(txtAngle, k, 1290, 600, 900, 285);
    SetTwipGeometry(lblAngleMeas, k, 2210, 600, 150, 252);
    SetTwipGeometry(Calc_pbx, k, 120, 1800, 2175, 2175);
    scroll->FitWindow();
}

void frmCalc::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The calculator may stay open while a display font is chosen: it is laid out anew, and
    // its triangle drawn at the picture's new size.
    if (built_ && event->type() == QEvent::FontChange) {
        // Placing comes first because CalcTriangle lays the picture out for the picture box's
        // current width and height.
        PlaceControls();
        CalcTriangle();
    }
}

void frmCalc::SetCaptions() {
    setWindowTitle(Tr(kStrCalculatorTitle));
    Label16->setText(Tr(kStrSide1));
    Label18->setText(Tr(kStrSide2));
    Label20->setText(Tr(kStrAngleHeader));
    Label21->setText(Tr(kStrSide3));
}

// Drops the sign, so -8 becomes 8, and writes the number back in the user's format. The
// calculation reads that text again, so it uses the value as shown.
void frmCalc::SideValidate(ValidatingEdit* box, int field) {
    box->setText(
        QString::fromStdString(DblToStr(std::fabs(StrToNum(box->text())), UserNumberFormat())));
    if (!bLoading) CalcTriangle(field);
}

// The field number has no effect: whichever box changed, all three sides are read.
void frmCalc::CalcTriangle(int) {
    const double a = StrToNum(txtXone->text());
    const double b = StrToNum(txtXtwo->text());
    const double c = StrToNum(txtLength->text());
    // The qualifier is needed, as the member of the same name hides the free function.
    const TriangleResult r = orpa::CalcTriangle(a, b, c);
    if (r.check != TriangleCheck::kOk) {
        // Impossible triangle: the message in the picture, the angle box as it was.
        Calc_pbx->ShowMessage(Tr(r.check == TriangleCheck::kSide1TooLong ? kStrTriangleSide1Greater
                                                                         : kStrTriangleSide1Less));
        return;
    }
    txtAngle->setText(QString::fromStdString(SngToStr(r.fAngle, UserNumberFormat())));
    // Shows the number from its first digit if it is too long for the box.
    txtAngle->setCursorPosition(0);
    const auto picture =
        LayoutTriangle(r, Calc_pbx->width(), Calc_pbx->height(), txtAngle->text().toStdString());
    // A zero side can pass the checks and still give no picture: 8, 0 and 8 satisfy both limits,
    // so the angle is written and the drawing cleared.
    if (picture)
        Calc_pbx->ShowPicture(*picture);
    else
        Calc_pbx->Clear();
}

// Keeps at most one calculator. Closing deletes it and the QPointer turns null, so the next call
// builds a fresh one; callers must not use the returned pointer after that. While one is open,
// unitsMeters is ignored and the window just comes to the front.
frmCalc* ShowCalculator(bool unitsMeters) {
    static QPointer<frmCalc> open;
    if (!open) {
        open = new frmCalc(unitsMeters);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

}  // namespace orpa
