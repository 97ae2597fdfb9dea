/*
 * Carries the three project texts between their edit boxes and the room model, in both directions.
 * Typing marks the project as changed at once, but the text reaches the model only when a box
 * emits validate or UpdateProjectInfo is called directly. ShowProjectInfo goes the other way and
 * must do so silently, as filling the boxes is not an edit.
 */
#include "mainwindow/project_info_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "mainwindow/controls.h"
#include "mainwindow/core/venue_inputs.h"
#include "mainwindow/project_context.h"
#include "model/room.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

ProjectInfoFrame::ProjectInfoFrame(ProjectContext& project, QWidget* parent)
    : QGroupBox(parent), project_(project) {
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
    // Room for two lines of text plus 10 pixels: a line spacing of 16 gives 42. Longer comments
    // scroll inside the box.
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
    // The box column takes all the extra width, so the captions stay as narrow as their text.
    grid->setColumnStretch(1, 1);

    // Qt emits textEdited for the user's typing only, not for setText, so these two boxes can be
    // filled by code without marking the project.
    for (CommitLineEdit* e : {ProjectName_txt, Author_txt}) {
        connect(e, &QLineEdit::textEdited, this, [this] { project_.MarkChanged(); });
        connect(e, &CommitLineEdit::validate, this, [this] {
            UpdateProjectInfo();
            project_.MarkChanged();
        });
    }
    // The comment: every change the user types marks the project (code fills it under a
    // signal blocker).
    connect(Comments_txt, &QPlainTextEdit::textChanged, this, [this] { project_.MarkChanged(); });
    connect(Comments_txt, &CommitTextEdit::validate, this, [this] {
        UpdateProjectInfo();
        project_.MarkChanged();
    });
}

void ProjectInfoFrame::Design(const PageGrid& grid) {
    setGeometry(grid.left, grid.top, grid.columnWidth, grid.stripHeight);
}

// All three texts are written whichever box was committed, so one handler serves them all.
void ProjectInfoFrame::UpdateProjectInfo() {
    UpdateProjectTexts(project_.RoomModel(), ProjectName_txt->text().toStdString(),
                       Author_txt->text().toStdString(), Comments_txt->toPlainText().toStdString());
}

void ProjectInfoFrame::ShowProjectInfo() {
    const Room& room = project_.RoomModel();
    auto q = [](const std::string& s) { return QString::fromStdString(TrimmedProjectText(s)); };
    // The blockers must stand before the first text is set and last to the end of the method:
    // setPlainText would otherwise emit textChanged, and a project just opened would count as
    // changed.
    QSignalBlocker name(ProjectName_txt);
    QSignalBlocker author(Author_txt);
    QSignalBlocker comment(Comments_txt);
    ProjectName_txt->setText(q(room.GSGetProjectName()));
    Author_txt->setText(q(room.GSGetAuthorName()));
    Comments_txt->setPlainText(q(room.GSGetComment()));
}

QString ProjectInfoFrame::ProjectName() const {
    return ProjectName_txt->text();
}

QFont ProjectInfoFrame::BoxFont() const {
    return ProjectName_txt->font();
}

void ProjectInfoFrame::Retranslate() {
    setTitle(Tr(kStrProjectInfo));
    pname_lbl->setText(Tr(kStrProject));
    aname_lbl->setText(Tr(kStrAuthor));
    comnt_lbl->setText(Tr(kStrComments));
}

}  // namespace orpa
