#include "mainwindow/project_info_frame.h"

#include <QGridLayout>
#include <QLabel>

#include "mainwindow/controls.h"

namespace orpa {

ProjectInfoFrame::ProjectInfoFrame(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Project_fra"));
    setFlat(true);
    pname_lbl = MakeLabel(this, QStringLiteral("pname_lbl"));
    aname_lbl = MakeLabel(this, QStringLiteral("aname_lbl"));
    comnt_lbl = MakeLabel(this, QStringLiteral("comnt_lbl"));
    ProjectName_txt = MakeEdit(this, QStringLiteral("ProjectName_txt"), 50);
    Author_txt = MakeEdit(this, QStringLiteral("Author_txt"), 50);
    Comments_txt = new CommitTextEdit(this);
    Comments_txt->setObjectName(QStringLiteral("Comments_txt"));
    Comments_txt->SetMaxLength(200);
    Comments_txt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const int lineHeight = Comments_txt->fontMetrics().lineSpacing();
    Comments_txt->setFixedHeight(2 * lineHeight + 10);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 3);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->addWidget(pname_lbl, 0, 0);
    grid->addWidget(ProjectName_txt, 0, 1);
    grid->addWidget(aname_lbl, 1, 0);
    grid->addWidget(Author_txt, 1, 1);
    grid->addWidget(comnt_lbl, 2, 0, Qt::AlignTop);
    grid->addWidget(Comments_txt, 2, 1);
    grid->setColumnStretch(1, 1);
}

void ProjectInfoFrame::Design(const PageGrid& grid) {
    setGeometry(grid.left, grid.top, grid.columnWidth, grid.stripHeight);
}

}  // namespace orpa
