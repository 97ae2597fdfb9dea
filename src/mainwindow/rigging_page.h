#pragma once
// Page 2, "Rigging": the rigging printout beside the rigging drawing.

#include <QWidget>

#include "drawing/qt/picture_box.h"
#include "mainwindow/page_grid.h"

class QFrame;
class QPlainTextEdit;
class QScrollBar;

namespace orpa {

class RiggingPage : public QWidget {  // the page and its background fraBackgr(2)
    Q_OBJECT
  public:
    explicit RiggingPage(QWidget* parent);

    QFrame* Rigging_fra;
    QPlainTextEdit* rigText_txt;
    QFrame* RigPbx_fra;
    PictureBox* Rigging_pbx;
    QScrollBar* RigHScroll;
    QScrollBar* RigVScroll;

    // The printout below the project fields, the drawing's frame to its right from the top.
    void Design(const PageGrid& grid);
    // Frames to the page's right and bottom edges, the printout box textGap above its frame's
    // bottom; the drawing shown.
    void Arrange(int tabW, int tabH, int margin, int textGap);
};

}  // namespace orpa
