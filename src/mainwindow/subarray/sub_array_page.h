#pragma once
// Page 3, "Sub Array": the delay calculator of a row of ten sub-bass stacks. The page owns its
// boxes, the stack positions in metres (what the project stores) and its handlers; it reaches
// the project through ProjectContext.

#include <QWidget>
#include <array>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/page.h"
#include "mainwindow/page_grid.h"
#include "model/project_file.h"  // kNumSubStacks, SubArrayInputs

class QFrame;
class QLabel;

namespace orpa {

class ProjectContext;

class SubArrayPage : public QWidget, public WindowPage {  // the page and fraBackgr(3)
    Q_OBJECT
  public:
    SubArrayPage(ProjectContext& project, QWidget* parent);

    // ---- what the window asks of every page -------------------------------------------------
    // The page's inputs are its own (the project file's sub array comes through ShowSubArray),
    // not the models': a refresh leaves them. Its boxes take the font as they are; no lock.
    bool ShowFromModels() override { return true; }
    void AfterShowFromModels(bool) override {}
    void Retranslate() override;
    void FitToFont() override {}
    void SetLocked(bool) override {}

    // ---- layout -------------------------------------------------------------------------------
    // The table below the project fields, the picture frame below the table.
    void Design(const PageGrid& grid);
    // Size the table needs.
    QSize TableHint() const;
    // The picture frame M below the table and to the page's right and bottom edges, the
    // picture filling it.
    void Arrange(int tabW, int tabH, int margin);
    // Unit labels: stack positions (lblUnits 25 To 34), virtual distances (35 To 44).
    std::vector<QLabel*> UnitLabels() const;
    QLabel* AngleLabel() const { return lblAngleMeas6; }  // lblAngleMeas(6)

    // ---- the project's sub array --------------------------------------------------------------
    // The stack positions in metres as the project stores them.
    const std::array<float, kNumSubStacks>& SubPositions() const { return gfaSubPos_; }
    // The page's inputs for a save.
    SubArrayInputs SubArrayFromPage() const;
    // A loaded sub array shown (the opening angle brought into 0..270), then CalcSubArray.
    void ShowSubArray(const SubArrayInputs& inputs);
    // The default project's positions (2i - 9 metres) and opening angle; nothing is computed.
    void ShowDefaultSubArray();
    // After a unit change: every position box shows its stored position in the new unit with
    // two decimals, and the read-outs follow (CalcSubArray).
    void ShowPositionsInUnit();
    // Recomputes every virtual distance and delay and redraws the picture.
    void CalcSubArray();

  private:
    void SubArray_txt_Validate(int index);
    void OpenAng_txt_Validate();
    void DrawSubArray();

    ProjectContext& project_;
    std::array<float, kNumSubStacks> gfaSubPos_{};       // stack positions, metres
    std::array<double, kNumSubStacks> virtualMetres_{};  // their virtual distances, metres

    QFrame* subArray_fra;
    QLabel* lblSubArray;  // "Opening Angle:"
    CommitLineEdit* OpenAng_txt;
    QLabel* lblAngleMeas6;
    QLabel* lblSubDist;
    QLabel* lblSubVDist;
    QLabel* lblSubDelay;
    std::array<CommitLineEdit*, kNumSubStacks> SubArray_txt;
    std::array<CommitLineEdit*, kNumSubStacks> VirtDist_txt;  // output
    std::array<CommitLineEdit*, kNumSubStacks> SubDelay_txt;  // output
    std::array<QLabel*, 2 * kNumSubStacks> lblUnitsSub;       // lblUnits(25 To 44)
    std::array<QLabel*, kNumSubStacks> lblMs;
    QFrame* fraSubArray;
    PictureBox* picSubArray;
};

}  // namespace orpa
