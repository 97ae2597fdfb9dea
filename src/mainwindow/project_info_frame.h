#pragma once
// The project fields above the pages: project name, author and comment.

#include <QGroupBox>

#include "mainwindow/commit_line_edit.h"
#include "mainwindow/page_grid.h"

class QLabel;

namespace orpa {

class ProjectInfoFrame : public QGroupBox {  // Project_fra
    Q_OBJECT
  public:
    explicit ProjectInfoFrame(QWidget* parent);

    QLabel* pname_lbl;
    QLabel* aname_lbl;
    QLabel* comnt_lbl;
    CommitLineEdit* ProjectName_txt;  // at most 50 characters
    CommitLineEdit* Author_txt;       // at most 50 characters
    CommitTextEdit* Comments_txt;     // at most 200 characters, several lines

    // At the top left of the page area, as wide as the column and as high as the strip.
    void Design(const PageGrid& grid);
};

}  // namespace orpa
