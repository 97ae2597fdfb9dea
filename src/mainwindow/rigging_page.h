#pragma once
// Page 2, "Rigging": the rigging printout beside the rigging drawing.

#include <QWidget>

#include "drawing/picture_box.h"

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
};

}  // namespace orpa
