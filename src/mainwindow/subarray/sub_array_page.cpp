/*
 * Builds the table of sub-bass stacks and the picture below it, and lays both out. The constructor
 * creates the widgets and connects the boxes for typed input to the validate handlers, which
 * recalculate the stacks and redraw the picture. Design sizes the table and sets the left edge of
 * both frames; Arrange then hangs the picture frame below the table, so it relies on Design having
 * run.
 */
#include "mainwindow/subarray/sub_array_page.h"

#include <QGridLayout>
#include <QLabel>

#include "mainwindow/controls.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

SubArrayPage::SubArrayPage(ProjectContext& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    setObjectName(QStringLiteral("fraBackgr(3)"));
    subArray_fra = MakeFrame(this, QStringLiteral("subArray_fra"));
    lblSubArray = MakeLabel(subArray_fra, QStringLiteral("lblSubArray"));
    OpenAng_txt = MakeEdit(subArray_fra, QStringLiteral("OpenAng_txt"));
    lblAngleMeas6 = MakeLabel(subArray_fra, IndexedName("lblAngleMeas", 6), QStringLiteral("°"));
    lblSubDist = MakeLabel(subArray_fra, QStringLiteral("lblSubDist"));
    lblSubVDist = MakeLabel(subArray_fra, QStringLiteral("lblSubVDist"));
    lblSubDelay = MakeLabel(subArray_fra, QStringLiteral("lblSubDelay"));

    auto* g = new QGridLayout(subArray_fra);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(3);
    // One column per stack (box and unit), one row per quantity; the opening angle above.
    g->addWidget(lblSubArray, 0, 0);
    OpenAng_txt->SetNumberBox();
    g->addWidget(OpenAng_txt, 0, 1);
    g->addWidget(lblAngleMeas6, 0, 2);
    g->addWidget(lblSubDist, 1, 0);
    g->addWidget(lblSubVDist, 2, 0);
    g->addWidget(lblSubDelay, 3, 0);
    g->setColumnMinimumWidth(0, 0);
    for (int i = 0; i < kNumSubStacks; ++i) {
        SubArray_txt[i] = MakeEdit(subArray_fra, IndexedName("SubArray_txt", i));
        VirtDist_txt[i] = MakeEdit(subArray_fra, IndexedName("VirtDist_txt", i));
        SubDelay_txt[i] = MakeEdit(subArray_fra, IndexedName("SubDelay_txt", i));
        VirtDist_txt[i]->setReadOnly(true);
        SubDelay_txt[i]->setReadOnly(true);
        // Click focus leaves the result boxes out of the Tab order, so Tab goes from one stack
        // position to the next; a click still reaches a result to copy it.
        VirtDist_txt[i]->setFocusPolicy(Qt::ClickFocus);
        SubDelay_txt[i]->setFocusPolicy(Qt::ClickFocus);
        lblUnitsSub[i] = MakeLabel(subArray_fra, IndexedName("lblUnits", 25 + i));
        // Position units fill the first half of the array, virtual distance units the second: with
        // ten stacks, stack 3 has entries 3 and 13.
        lblUnitsSub[kNumSubStacks + i] = MakeLabel(subArray_fra, IndexedName("lblUnits", 35 + i));
        lblMs[i] = MakeLabel(subArray_fra, IndexedName("lblMs", i), QStringLiteral("ms"));
        // Column 0 holds the captions and each stack takes two columns, box then unit: stack 0
        // uses 1 and 2, stack 9 uses 19 and 20.
        const int col = 1 + 2 * i;
        CommitLineEdit* boxes[3] = {SubArray_txt[i], VirtDist_txt[i], SubDelay_txt[i]};
        QLabel* units[3] = {lblUnitsSub[i], lblUnitsSub[kNumSubStacks + i], lblMs[i]};
        for (int r = 0; r < 3; ++r) {
            boxes[r]->SetNumberBox();
            KeepWidthForTexts(units[r], {QStringLiteral("ms"), QStringLiteral("ft")}, 3);
            g->addWidget(boxes[r], 1 + r, col);
            g->addWidget(units[r], 1 + r, col + 1);
        }
    }
    // The empty column after the last unit takes the spare width, so the boxes stay packed to the
    // left.
    g->setColumnStretch(1 + 2 * kNumSubStacks, 1);

    fraSubArray = MakeFrame(this, QStringLiteral("fraSubArray"));
    picSubArray = MakePicture(fraSubArray, QStringLiteral("picSubArray"));

    for (int i = 0; i < kNumSubStacks; ++i) {
        connect(SubArray_txt[i], &CommitLineEdit::validate, this,
                [this, i] { SubArray_txt_Validate(i); });
    }
    connect(OpenAng_txt, &CommitLineEdit::validate, this, [this] { OpenAng_txt_Validate(); });
}

void SubArrayPage::Design(const PageGrid& grid) {
    const QSize hint = subArray_fra->sizeHint();
    subArray_fra->setGeometry(grid.left, grid.below, hint.width(), hint.height());
    // Only x changes here; y depends on the table's height and the margin, and is set in Arrange.
    fraSubArray->move(grid.left, fraSubArray->y());
}

QSize SubArrayPage::TableHint() const {
    return subArray_fra->sizeHint();
}

void SubArrayPage::Arrange(int tabW, int tabH, int margin) {
    const int M = margin;
    // M to the right of and below the frame, like the other frames of the pages.
    fraSubArray->move(fraSubArray->x(), subArray_fra->y() + subArray_fra->height() + M);
    // Reads the y set by the move above, so the order matters. With x = 10, tabW = 800 and M = 8
    // the width is 782, ending 8 short of the edge.
    fraSubArray->resize(tabW - fraSubArray->x() - M, tabH - fraSubArray->y() - M);
    picSubArray->setGeometry(0, 0, fraSubArray->width(), fraSubArray->height());
}

std::vector<QLabel*> SubArrayPage::UnitLabels() const {
    return std::vector<QLabel*>(lblUnitsSub.begin(), lblUnitsSub.end());
}

// A caption of another length changes the table's size hint, but the frame keeps its size until
// Design runs again.
void SubArrayPage::Retranslate() {
    lblSubArray->setText(Tr(kStrOpeningAngle));
    lblSubDist->setText(Tr(kStrDistanceFromCenter));
    lblSubVDist->setText(Tr(kStrVirtualDistance));
    lblSubDelay->setText(Tr(kStrDelayNeeded));
}

}  // namespace orpa
