#pragma once
// Page 2, "Rigging": the rigging printout beside the rigging drawing, both made from the
// project's line array whenever the page is laid out.

#include <QImage>
#include <QString>
#include <QWidget>

#include "drawing/qt/picture_box.h"
#include "mainwindow/page.h"
#include "mainwindow/page_grid.h"

class QFrame;
class QPlainTextEdit;
class QScrollBar;

namespace orpa {

class ProjectContext;

class RiggingPage : public QWidget, public WindowPage {  // the page and fraBackgr(2)
    Q_OBJECT
  public:
    RiggingPage(ProjectContext& project, QWidget* parent);

    // ---- what the window asks of every page -------------------------------------------------
    // The page holds nothing of the models: its printout and drawing are made anew from the
    // line array, in the language of that moment, whenever the page is laid out and after
    // every menu command while it is shown. It has no captions of its own and no lock.
    bool ShowFromModels() override { return true; }
    void AfterShowFromModels(bool) override {}
    void Retranslate() override {}
    void FitToFont() override {}
    void SetLocked(bool) override {}

    // The printout below the project fields, the drawing's frame to its right from the top.
    void Design(const PageGrid& grid);
    // Frames to the page's right and bottom edges, the printout box textGap above its frame's
    // bottom; the drawing shown.
    void Arrange(int tabW, int tabH, int margin, int textGap);
    QWidget* Picture() const { return Rigging_pbx; }

    // The printout of the line array into rigText_txt.
    void ShowRigPrintout();
    // The rigging frame and the cabinets, true to scale, with grid and scale note.
    void DrawRigging();
    // What the print version takes: the drawing's image and the printout's text.
    const QImage& RiggingImage() const { return Rigging_pbx->image(); }
    QString PrintoutText() const;

  protected:
    // The printout box's width or font changed: its lines are wrapped again.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The printout wrapped to the characters that fit the box's width.
    void ShowWrappedPrintout();

    // The scroll bars pan the picture inside its frame (nothing shows them).
    void RigHScroll_Change(int value);
    void RigVScroll_Change(int value);

    QScrollBar* RigHScroll;
    QScrollBar* RigVScroll;
    ProjectContext& project_;
    QFrame* Rigging_fra;
    QPlainTextEdit* rigText_txt;
    QString printout_;      // the printout as made (line feeds), as the print version takes it
    int shownColumns_ = 0;  // the width the box's lines were wrapped to
    QFrame* RigPbx_fra;
    PictureBox* Rigging_pbx;
};

}  // namespace orpa
