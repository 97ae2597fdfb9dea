// The rigging printout as the Rigging page shows it: wrapped to its box at every window size
// and display font, so that a label keeps its value and a wrapped line hangs under its start,
// while the print version takes the printout's text unchanged.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <ostream>
#include <string>

#include "drawing/draw_env.h"
#include "fixture.h"
#include "mainwindow/rigging/rigging_page.h"
#include "model/line_array.h"
#include "page_widgets.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

struct PrintoutCase {
    const char* name;
    int width, height;  // the window
    int points;         // the display font
    bool wraps;         // the box is narrower than the printout's longest line
};

void PrintTo(const PrintoutCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " at " << c.points << " pt";
}

const PrintoutCase kCases[] = {
    {"Window1280x800Font9", 1280, 800, 9, true},
    {"Window1280x800Font18", 1280, 800, 18, true},
    {"Window1920x1080Font14", 1920, 1080, 14, true},
    {"SmallestWindowFont18", 1, 1, 18, true},
};

// Puts the program's font back however the test ends.
struct DisplayFontGuard {
    QFont original = QApplication::font();
    ~DisplayFontGuard() { QApplication::setFont(original); }
};

QString NonBlank(QString s) {
    s.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    return s;
}
int IndentOf(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    return i;
}

class RiggingPrintoutBox : public ::testing::TestWithParam<PrintoutCase> {};

TEST_P(RiggingPrintoutBox, WrapsSoThatEachLineKeepsItsPlace) {
    const PrintoutCase& c = GetParam();
    DisplayFontGuard fontGuard;
    WindowFixture f;
    f.ShowAt(c.width, c.height);
    f.window->SetCurrentPage(static_cast<int>(Page::kRigging));
    f.Settle();
    QFont font = fontGuard.original;
    font.setPointSize(c.points);
    f.window->ApplyDisplayFont(font);
    f.Settle();

    // The print version's text is the printout as made.
    LineArray& a = *f.app.gLineArray;
    a.GFACalcCOM(f.app.current);
    const DrawEnv env = f.window->MakeDrawEnv();
    QString printout = QString::fromStdString(a.GSGetPrintout(
        f.app.current, [](int id) { return MlLoadString(id); }, true, env.fmt));
    printout.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(f.window->rigging()->PrintoutText(), printout);

    // The box follows the display font, in a fixed-pitch face.
    QPlainTextEdit* box = RiggingWidgets(f.window.get()).rigText_txt;
    EXPECT_EQ(box->font().pointSize(), c.points);
    const QFontMetricsF metrics(box->font());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('M')));
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);

    // Each line the page shows fits the box as one line of its own.
    QStringList shown;
    const int room = box->viewport()->width();
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        // (The box lays out only the lines in view; asking for a block's height lays it out.)
        box->document()->documentLayout()->blockBoundingRect(b);
        QTextLayout* layout = b.layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->lineCount(), 1) << b.text().toStdString();
        if (layout->lineCount() > 0) {
            EXPECT_LE(layout->lineAt(0).naturalTextWidth(), room);
        }
        shown << b.text();
    }
    // The printout's lines (its last one ends with a line feed).
    const QStringList lines = printout.chopped(1).split(QLatin1Char('\n'));
    EXPECT_EQ(shown.size() > lines.size(), c.wraps) << shown.join('\n').toStdString();

    // Nothing is lost, no line is blank that is not empty in the printout, no label is left
    // without its value, and the joint angles stay indented under the box they follow.
    EXPECT_EQ(NonBlank(shown.join(QString())), NonBlank(printout));
    EXPECT_EQ(shown.count(QString()), lines.count(QString()));
    int boxIndent = -1;
    for (const QString& line : shown) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(line.endsWith(QLatin1Char(':')));
        EXPECT_FALSE(line.endsWith(QLatin1Char(' ')));
        if (line.contains(QStringLiteral("Cradle Angle"))) {
            EXPECT_TRUE(line.endsWith(QStringLiteral("\u00B0"))) << "the angle is not beside it";
        }
        if (line.trimmed().startsWith(QStringLiteral("Box "))) boxIndent = IndentOf(line);
        if (line.trimmed().startsWith(QStringLiteral("Angle :"))) {
            EXPECT_TRUE(line.endsWith(QStringLiteral("\u00B0")));
            EXPECT_GT(IndentOf(line), boxIndent + 1);
        }
    }
    EXPECT_GE(boxIndent, 0);
}

INSTANTIATE_TEST_SUITE_P(SizesAndFonts, RiggingPrintoutBox, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orpa::test
