// File > Create Print Version: the Rigging page's picture and printout as an RTF document,
// opened in the viewer the desktop associates with RTF files.

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include "mainwindow/core/project_commands.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "orpa_version.h"
#include "shell/base/rtf_report.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

namespace {

// The report's heading: program and version, then the creation date and time in a fixed
// form (mm-dd-yyyy hh:mm:ss) whatever the user's locale and language.
std::string ReportHeading(const QDateTime& now) {
    const QString text = QStringLiteral("ORPA %1.%2.%3.\rRTF Document, created %4 %5\r\r")
                             .arg(ORPA_VERSION_MAJOR)
                             .arg(ORPA_VERSION_MINOR)
                             .arg(ORPA_VERSION_PATCH)
                             .arg(now.toString(QStringLiteral("MM-dd-yyyy")),
                                  now.toString(QStringLiteral("HH:mm:ss")));
    return text.toStdString();
}

RtfItem TextItem(std::string text, int32_t size, int32_t type) {
    RtfItem item;
    item.sText = std::move(text);
    item.tFont.sName = "Times New Roman";
    item.tFont.lSize = size;
    item.tFont.lStyle = 0;
    item.tFont.lColor = 0;
    item.lType = type;
    return item;
}

}  // namespace

void FrmMain::mnuPrint_Click() {
    // The page change draws the rigging picture and printout afresh.
    SetCurrentPage(static_cast<int>(Page::kRigging));
    SaveRTFFile(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void FrmMain::SaveRTFFile(const QString& sPict) {
    FileDialogRequest request;
    request.title = Tr(kStrSaveProjectToRTF);
    request.filter = QString::fromLatin1(kReportFilter);
    request.defaultSuffix = QStringLiteral("rtf");
    // An unnamed project proposes no name (".rtf" alone would be a hidden file), as Save As.
    const QString name = QString::fromStdString(
        ProposedFileName(Project_fra_->ProjectName().toStdString(), "rtf", ""));
    const QString dialogPath = document_.DialogPath();
    request.directory = dialogPath.isEmpty()
                            ? name
                            : QFileInfo(dialogPath).absolutePath() + QLatin1Char('/') + name;
    const std::optional<QString> chosen = dialogs().SaveFile(this, request);
    if (!chosen) return;  // cancelled: nothing written, no message
    CreatePrintVersion(sPict,
                       QString::fromStdString(WithDefaultSuffix(chosen->toStdString(), "rtf")));
}

bool FrmMain::CreatePrintVersion(const QString&, const QString& sFile) {
    std::vector<RtfItem> items;
    items.push_back(TextItem(ReportHeading(QDateTime::currentDateTime()), 10, kRtfTextOnly));
    // The picture goes into the document from memory: no temporary file is left anywhere.
    RtfItem picture = TextItem("Rigging Display", 10, kRtfTextPictures);
    rigging_->DrawRigging();
    picture.atPict.push_back(PictureFromImage(rigging_->RiggingImage()));
    items.push_back(std::move(picture));
    items.push_back(TextItem(rigging_->PrintoutText().toStdString(), 14, kRtfTextOnly));

    if (!CreateRTF(sFile, items)) {
        dialogs().Message(this, Tr(kStrRtfCreateFailed));
        return false;
    }
    if (!dialogs().OpenDocument(this, sFile)) {
        dialogs().Message(this, Tr(kStrViewerFailed).arg(sFile));
        return false;
    }
    return true;
}

}  // namespace orpa
