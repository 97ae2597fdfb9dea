#include "mainwindow/rigging/rigging_page.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "mainwindow/controls.h"
#include "mainwindow/project_context.h"

namespace orpa {

RiggingPage::RiggingPage(ProjectContext& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    setObjectName(QStringLiteral("fraBackgr(2)"));
    Rigging_fra = MakeFrame(this, QStringLiteral("Rigging_fra"));
    rigText_txt = new QPlainTextEdit(Rigging_fra);
    rigText_txt->setObjectName(QStringLiteral("rigText_txt"));
    rigText_txt->setReadOnly(true);
    // A vertical scroll bar only: the lines wrap at the box's width, so nothing of the
    // printout lies beyond the right edge.
    rigText_txt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    rigText_txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rigText_txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(rigText_txt->font().pointSizeF());
    rigText_txt->setFont(mono);

    RigPbx_fra = MakeFrame(this, QStringLiteral("RigPbx_fra"));
    Rigging_pbx = MakePicture(RigPbx_fra, QStringLiteral("Rigging_pbx"));
    RigHScroll = new QScrollBar(Qt::Horizontal, this);
    RigHScroll->setObjectName(QStringLiteral("RigHScroll"));
    RigVScroll = new QScrollBar(Qt::Vertical, this);
    RigVScroll->setObjectName(QStringLiteral("RigVScroll"));
    // The drawing always fits its frame; the bars exist for panning but are not shown.
    RigHScroll->hide();
    RigVScroll->hide();
    connect(RigHScroll, &QScrollBar::valueChanged, this, &RiggingPage::RigHScroll_Change);
    connect(RigVScroll, &QScrollBar::valueChanged, this, &RiggingPage::RigVScroll_Change);
}

void RiggingPage::Design(const PageGrid& grid) {
    Rigging_fra->setGeometry(grid.left, grid.below, grid.columnWidth, Rigging_fra->height());
    rigText_txt->setGeometry(0, 0, grid.columnWidth, rigText_txt->height());
    RigPbx_fra->move(grid.right, grid.top);
}

void RiggingPage::Arrange(int tabW, int tabH, int margin, int textGap) {
    const int M = margin;
    Rigging_pbx->show();
    RigPbx_fra->resize(tabW - RigPbx_fra->x() - M, tabH - RigPbx_fra->y() - M);
    Rigging_fra->resize(Rigging_fra->width(), tabH - Rigging_fra->y() - M);
    rigText_txt->resize(rigText_txt->width(), Rigging_fra->height() - rigText_txt->y() - textGap);
}

QString RiggingPage::PrintoutText() const {
    return rigText_txt->toPlainText();
}

}  // namespace orpa
