// A generated report read back by Debian's unrtf converter: its texts and its picture.
#include "shell/base/rtf_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "shell/base/shell_test_util.h"

namespace orpa {
namespace {

// Builds a report of four items: a title, a captioned picture, a table and a plain printout. The
// picture is a parameter so that a null image can be passed to provoke a failure.
std::vector<RtfItem> Report(const QImage& picture) {
    std::vector<RtfItem> items(4);
    items[0].sText = "ORPA 2.1.8.\rRTF Document, created 12-24-2026 18:30:00\r\r";
    items[1].sText = "Rigging Display";
    items[1].lType = kRtfTextPictures;
    items[1].atPict.push_back(PictureFromImage(picture, "Front view"));
    items[2].sText = "Weights";
    items[2].lType = kRtfTextTable;
    items[2].tTable.Resize(2, 2);
    items[2].tTable.laColWidth = {2500, 1800};
    // Row 0 is the heading, and the body starts at row 1.
    items[2].tTable.lFirstBodyRow = 1;
    // The contents read as column first, then row: "Cabinet" and "Gewicht (kg)" form the heading,
    // "Größe {A}" and "33" the line below.
    items[2].tTable.Cell(0, 0).sText = "Cabinet";
    items[2].tTable.Cell(1, 0).sText = "Gewicht (kg)";
    // Braces delimit groups in RTF, so they reach the reader only if the writer escapes them. The
    // literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // would become part of \x9F.
    items[2].tTable.Cell(0, 1).sText =
        "Gr\xC3\xB6\xC3\x9F"
        "e {A}";
    items[2].tTable.Cell(1, 1).sText = "33";
    // This text breaks its line with \r\n, while the first item uses \r alone.
    items[3].sText = "Total Weight          : 158 kg\r\nH\xC3\xB6he : 4.2 m";
    items[3].tFont.lSize = 14;
    return items;
}

QImage TestPicture() {
    QImage img(160, 90, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Covers x 20 to 59 and y 10 to 79, so the pixel at (40, 45) read back later lies well inside
    // the blue.
    p.fillRect(20, 10, 40, 70, Qt::blue);
    return img;
}

// A file that cannot be opened gives an empty array, which then fails the comparison with the
// expected text.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RtfReport, UnrtfReadsTextsTableAndPicture) {
    QTemporaryDir dir;
    const QString file = dir.filePath("report.rtf");
    QString error;
    ASSERT_TRUE(CreateRTF(file, Report(TestPicture()), &error)) << error.toStdString();

    // unrtf writes the pictures it finds into its working folder.
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    QProcess unrtf;
    unrtf.setWorkingDirectory(out);
    unrtf.start("unrtf", {"--html", file});
    // Also false when unrtf cannot be started, so the test needs the program installed.
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    ASSERT_EQ(unrtf.exitCode(), 0) << unrtf.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    for (const char* text :
         {"ORPA 2.1.8.", "RTF Document, created 12-24-2026 18:30:00", "Rigging Display",
          "Front view", "Cabinet", "Gewicht (kg)", "Total Weight", "4.2 m"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
    // The converter may write umlauts as HTML entities or as plain UTF-8, and either is accepted.
    EXPECT_TRUE(html.contains("Gr&ouml;&szlig;e {A}") ||
                html.contains(QString::fromUtf8("Größe {A}")));
    EXPECT_TRUE(html.contains("H&ouml;he") || html.contains(QString::fromUtf8("Höhe")));
    EXPECT_TRUE(html.contains("<table"));
    // Texts in order: heading, picture, table, printout.
    EXPECT_LT(html.indexOf("Rigging Display"), html.indexOf("<img"));
    // indexOf gives -1 for a missing text; the check before this one would already fail if there
    // were no picture tag.
    EXPECT_LT(html.indexOf("<img"), html.indexOf("Cabinet"));
    EXPECT_LT(html.indexOf("Cabinet"), html.indexOf("Total Weight"));

    const QStringList pictures = QDir(out).entryList({"pict*"}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1);
    const QImage back(QDir(out).filePath(pictures[0]));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(160, 90));
    // An exact match of colour, so the picture must come through without loss.
    EXPECT_EQ(back.pixelColor(40, 45), QColor(Qt::blue));

    // Nothing but the report was written beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.rtf"});
}

TEST(RtfReport, FailuresLeaveTheExistingFileAsItWas) {
    QTemporaryDir dir;
    const QString file = dir.filePath("report.rtf");
    {
        // The block closes the file, so the earlier text is on disk before CreateRTF runs.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 earlier report}");
    }
    QString error;
    // An image that cannot be read.
    EXPECT_FALSE(CreateRTF(file, Report(QImage()), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(file), "{\\rtf1 earlier report}");
    // A folder that does not exist.
    error.clear();
    EXPECT_FALSE(CreateRTF(dir.filePath("no/such/folder/r.rtf"), Report(TestPicture()), &error));
    EXPECT_FALSE(error.isEmpty());
    // The listing also shows that neither failed call left a partial or temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.rtf"});
}

}  // namespace
}  // namespace orpa
