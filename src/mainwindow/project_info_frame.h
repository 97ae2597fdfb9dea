#pragma once
// The project fields above the pages: project name, author and comment. The frame owns its
// boxes and their handlers: what the user types goes into the room model's project texts and
// marks the project changed.

#include <QGroupBox>
#include <array>

#include "mainwindow/commit_line_edit.h"
#include "mainwindow/page_grid.h"

class QLabel;

namespace orpa {

class ProjectContext;

class ProjectInfoFrame : public QGroupBox {  // Project_fra
    Q_OBJECT
  public:
    ProjectInfoFrame(ProjectContext& project, QWidget* parent);

    // At the top left of the page area, as wide as the column and as high as the strip.
    void Design(const PageGrid& grid);

    // The three texts as typed into the room model (cut to the lengths the project stores).
    void UpdateProjectInfo();
    // The room model's texts shown, without the blanks the model pads them with.
    void ShowProjectInfo();
    // The project name as typed (file dialogs propose it).
    QString ProjectName() const;
    // The three boxes in tab order: name, author, comment.
    std::array<QWidget*, 3> Fields() const { return {ProjectName_txt, Author_txt, Comments_txt}; }
    // The comment box (its focus sets the tab order).
    QWidget* CommentBox() const { return Comments_txt; }
    // The font the boxes show (the font dialog starts from it).
    QFont BoxFont() const;
    // The frame's captions in the current language.
    void Retranslate();

  private:
    ProjectContext& project_;
    QLabel* pname_lbl;
    QLabel* aname_lbl;
    QLabel* comnt_lbl;
    CommitLineEdit* ProjectName_txt;  // at most 50 characters
    CommitLineEdit* Author_txt;       // at most 50 characters
    CommitTextEdit* Comments_txt;     // at most 200 characters, several lines
};

}  // namespace orpa
