#include "mainwindow/rigging/rigging_page.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "mainwindow/controls.h"
#include "mainwindow/core/printout_wrap.h"
#include "mainwindow/project_context.h"

namespace orpa {

RiggingPage::RiggingPage(ProjectContext& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    setObjectName(QStringLiteral("fraBackgr(2)"));
    Rigging_fra = MakeFrame(this, QStringLiteral("Rigging_fra"));
    rigText_txt = new QPlainTextEdit(Rigging_fra);
    rigText_txt->setObjectName(QStringLiteral("rigText_txt"));
    rigText_txt->setReadOnly(true);
    // A vertical scroll bar only: the page wraps the lines to the box's width itself (so that
    // a label keeps its value); the box's own wrapping is kept as a safety net, so nothing of
    // the printout lies beyond the right edge.
    rigText_txt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    rigText_txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rigText_txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed-pitch face at the display font's size: only the family is set here, so the box
    // follows a change of the display font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont mono;
    mono.setFamilies(fixed.families());
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    rigText_txt->setFont(mono);
    rigText_txt->installEventFilter(this);
    rigText_txt->viewport()->installEventFilter(this);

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
    return printout_;
}

bool RiggingPage::eventFilter(QObject* watched, QEvent* event) {
    const bool resized = watched == rigText_txt->viewport() && event->type() == QEvent::Resize;
    const bool newFont = watched == rigText_txt && event->type() == QEvent::FontChange;
    if (resized || newFont) ShowWrappedPrintout();
    return QWidget::eventFilter(watched, event);
}

void RiggingPage::ShowWrappedPrintout() {
    // The widest character of the printout decides, should a glyph come from a wider face.
    const QFontMetricsF metrics(rigText_txt->font());
    qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    for (const QChar c : std::as_const(printout_)) {
        if (c != QLatin1Char('\n')) advance = std::max(advance, metrics.horizontalAdvance(c));
    }
    const qreal room =
        rigText_txt->viewport()->width() - 2 * rigText_txt->document()->documentMargin() - 1;
    const int columns = std::max(1, static_cast<int>(room / advance));
    if (columns == shownColumns_) return;
    shownColumns_ = columns;
    QStringList lines;
    for (const std::string& line : WrapPrintout(printout_.toStdString(), columns))
        lines << QString::fromStdString(line);
    rigText_txt->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace orpa
