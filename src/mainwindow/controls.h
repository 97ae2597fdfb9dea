#pragma once
// Small factories for the main window's controls. Every control gets its name as object name
// (control arrays as "cmbType(3)"), so captions, tests and later code find it by that name.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"

namespace orpa {

// Name of element i of a control array: "cmbType(3)".
QString IndexedName(const char* base, int i);

// Twips to device-independent pixels of the widget's screen by the program's twips rule
// (TwipsToPixels of model/units.h, at the widget's dpi; 96 dpi without a widget). Fixed
// positions of the window are given in twips.
int TwipsToPixels(int twips, const QWidget* widget);

// Width of the wider of the two unit texts, "m" and "ft": unit labels are sized for either
// unit, so a unit change or the order of setting captions and units moves nothing.
int UnitTextWidth(const QWidget* widget);
// The label is at least as wide as the widest of the texts it may show, plus extra pixels,
// at its font, also after the font changes.
void KeepWidthForTexts(QLabel* label, const QStringList& texts, int extra);
// A unit label, wide enough for "m" and "ft" at any font.
void KeepUnitWidth(QLabel* label);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {});
QCheckBox* MakeCheck(QWidget* parent, const QString& name);
QRadioButton* MakeOption(QWidget* parent, const QString& name);
QComboBox* MakeList(QWidget* parent, const QString& name);
QPushButton* MakeButton(QWidget* parent, const QString& name);
CommitLineEdit* MakeEdit(QWidget* parent, const QString& name, int maxLength = 32767);
// A frame without border and caption (a container).
QFrame* MakeFrame(QWidget* parent, const QString& name);
// A frame with a caption (drawn flat: the caption and a thin line, no box).
QGroupBox* MakeCaptionFrame(QWidget* parent, const QString& name);
// A dividing line, named "LineDivider(i)": horizontal, or vertical when asked.
QFrame* MakeDivider(QWidget* parent, int index, bool vertical = false);
// A drawing picture.
PictureBox* MakePicture(QWidget* parent, const QString& name);

// The width at which the list shows the widest of the texts whole in its field, as its style
// draws it at its present font and height (the arrow's part grows with large fonts).
int ListWidthToShow(const QComboBox* list, const QStringList& texts);

// Height of one list row (the count lists and the cabinet rows): 315 twips, or the list's own
// minimum when the font needs more.
int ListRowHeight(const QWidget* widget);

// Fixed positions of the window's design are given in twips at a list-row height of 315
// twips. DesignToPixels scales them with the actual row height, so that positions given
// relative to the rows (the count lists of the array panel) keep their arrangement when the
// font needs taller lists.
int DesignToPixels(int twips, const QWidget* widget);

}  // namespace orpa
