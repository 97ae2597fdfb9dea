/*
 * Creates the window's widgets with their object names and works out sizes that depend on font,
 * style and dpi. The factories hand the new widget to the given parent, which then owns and
 * deletes it, so callers keep plain pointers. Sizes are measured from the widget's font at the
 * time of the call; only labels given to KeepWidthForTexts are measured again when their font
 * changes. TwipsToPixels scales by dpi alone, while DesignToPixels scales by ListRowHeight and so
 * also grows with the font.
 */
#include "mainwindow/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

QString IndexedName(const char* base, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
}

// The horizontal dpi serves for heights too, as in ListRowHeight, so both directions share one
// scale.
int TwipsToPixels(int twips, const QWidget* widget) {
    const double dpi = widget ? widget->logicalDpiX() : 96.0;
    return TwipsToPixels(static_cast<double>(twips), dpi);
}

// Adds the widest text to the part of the list that is not text field. If the style left a field
// of 1975 in a list 2000 wide, the rest would be 25, and a widest text of 80 would give 105.
int ListWidthToShow(const QComboBox* list, const QStringList& texts) {
    int text = 0;
    for (const QString& t : texts) text = std::max(text, list->fontMetrics().horizontalAdvance(t));
    // What the field leaves of a list far wider than any text: the frame and the arrow.
    QStyleOptionComboBox option;
    // initFrom fills in only what all widgets share; editable and frame belong to combo boxes and
    // must be set by hand, or the style would measure a different kind of list.
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    constexpr int kWide = 2000;
    option.rect = QRect(0, 0, kWide, std::max(list->height(), list->sizeHint().height()));
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    return text + (kWide - field.width());
}

int UnitTextWidth(const QWidget* widget) {
    const QFontMetrics fm = widget->fontMetrics();
    return std::max(fm.horizontalAdvance(QString::fromLatin1(UnitLabel(true))),
                    fm.horizontalAdvance(QString::fromLatin1(UnitLabel(false))));
}

namespace {

// Sets the minimum width of the label it watches from its font, now and on every font change.
class TextWidthKeeper : public QObject {
  public:
    TextWidthKeeper(QLabel* label, QStringList texts, int extra)
        : QObject(label), label_(label), texts_(std::move(texts)), extra_(extra) {
        label->installEventFilter(this);
        Fit();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only looks at the event: the base class returns false, so the label still receives it.
        if (watched == label_ && event->type() == QEvent::FontChange) Fit();
        return QObject::eventFilter(watched, event);
    }

  private:
    void Fit() {
        const QFontMetrics fm = label_->fontMetrics();
        int width = 0;
        for (const QString& t : texts_) width = std::max(width, fm.horizontalAdvance(t));
        // This replaces any minimum width set before, so two keepers on one label would overwrite
        // each other.
        label_->setMinimumWidth(width + extra_);
    }

    QLabel* label_;
    QStringList texts_;
    int extra_;
};

}  // namespace

void KeepWidthForTexts(QLabel* label, const QStringList& texts, int extra) {
    // Nothing needs to hold the pointer: the keeper is a child of the label and is deleted with
    // it.
    new TextWidthKeeper(label, texts, extra);
}

void KeepUnitWidth(QLabel* label) {
    KeepWidthForTexts(label, {QStringLiteral("m"), QStringLiteral("ft")}, 2);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* w = new QLabel(text, parent);
    w->setObjectName(name);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as rich text.
    w->setTextFormat(Qt::PlainText);
    return w;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name) {
    auto* w = new QCheckBox(parent);
    w->setObjectName(name);
    return w;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name) {
    auto* w = new QRadioButton(parent);
    w->setObjectName(name);
    return w;
}

QComboBox* MakeList(QWidget* parent, const QString& name) {
    auto* w = new QComboBox(parent);
    w->setObjectName(name);
    w->setMaxVisibleItems(24);
    return w;
}

QPushButton* MakeButton(QWidget* parent, const QString& name) {
    auto* w = new QPushButton(parent);
    w->setObjectName(name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then click
    // one.
    w->setAutoDefault(false);
    return w;
}

CommitLineEdit* MakeEdit(QWidget* parent, const QString& name, int maxLength) {
    auto* w = new CommitLineEdit(parent);
    w->setObjectName(name);
    w->setMaxLength(maxLength);
    return w;
}

QFrame* MakeFrame(QWidget* parent, const QString& name) {
    auto* w = new QFrame(parent);
    w->setObjectName(name);
    w->setFrameShape(QFrame::NoFrame);
    return w;
}

QGroupBox* MakeCaptionFrame(QWidget* parent, const QString& name) {
    auto* w = new QGroupBox(parent);
    w->setObjectName(name);
    w->setFlat(true);
    return w;
}

QFrame* MakeDivider(QWidget* parent, int index, bool vertical) {
    auto* w = new QFrame(parent);
    w->setObjectName(IndexedName("LineDivider", index));
    w->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    w->setFrameShadow(QFrame::Plain);
    w->setLineWidth(1);
    if (vertical) {
        w->setFixedWidth(1);
    } else {
        w->setFixedHeight(1);
    }
    return w;
}

PictureBox* MakePicture(QWidget* parent, const QString& name) {
    auto* w = new PictureBox(parent);
    w->setObjectName(name);
    return w;
}

int ListRowHeight(const QWidget* widget) {
    static const int kRowTwips = 315;
    // A list that is never shown, made anew on each call so that the result follows the widget's
    // present font.
    QComboBox probe;
    probe.setFont(widget->font());
    return std::max(TwipsToPixels(kRowTwips, widget), probe.minimumSizeHint().height());
}

}  // namespace orpa

namespace orpa {

// With rows 21 pixels high, 630 twips give 42 pixels; if a larger font makes the rows 30 high, the
// same 630 twips give 60, still two rows.
int DesignToPixels(int twips, const QWidget* widget) {
    return ToInt32(twips * static_cast<double>(ListRowHeight(widget)) / 315.0);
}

}  // namespace orpa
