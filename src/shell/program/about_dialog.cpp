#include "shell/program/about_dialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

#include "orpa_version.h"
#include "shell/base/language_service.h"
#include "shell/base/settings_store.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "shell/base/window_sheet.h"
#include "shell/program/artwork.h"
#include "text/strings.h"

namespace orpa {

namespace {

// The program's name as a small word mark, in place of a bitmap.
QPixmap WordMark(QSize size) {
    // A new pixmap has undefined contents, so it is filled before anything is painted on it.
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setBold(true);
    // The letters are 3 pixels lower than the picture, so a height of 19 gives 16; the floor of 8
    // keeps the size positive, which setPixelSize requires.
    f.setPixelSize(std::max(8, size.height() - 3));
    f.setLetterSpacing(QFont::PercentageSpacing, 130);
    p.setFont(f);
    p.setPen(QColor(0x1F, 0x3A, 0x68));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, ORPA_TITLE);
    return pm;
}

}  // namespace

frmAbout::frmAbout(SettingsStore& store, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs) {
    setObjectName("frmAbout");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xAF, 0xC3, 0xE1));
    setPalette(pal);
    setAutoFillBackground(true);

    // The controls on a sheet of the design's size, which scrolls where the screen is smaller.
    QWidget* sheet = (new WindowSheet(this))->sheet();
    imgVelmor_Logo = new QLabel(sheet);
    Image2 = new QLabel(sheet);
    lblTitle = new QLabel(sheet);
    // The title over two lines and the description wrapped below it.
    lblTitle->setWordWrap(true);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblVersion = new QLabel(sheet);
    lblDescription = new QLabel(sheet);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An etched separator: a grey line with a white one just below it.
    for (int i = 0; i < 2; ++i) {
        Line1[static_cast<size_t>(i)] = new QFrame(sheet);
        QFrame* line = Line1[static_cast<size_t>(i)];
        line->setAutoFillBackground(true);
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, i == 1 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
        line->setPalette(lp);
    }
    lblDisclaimer = new QLabel(sheet);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOK = new QPushButton(sheet);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(sheet);
    cmdSysInfo->setAutoDefault(false);
    built_ = true;
    PlaceControls();

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this, [this] {
        SetCaptions();
        ShowTitleAndVersion();
    });
    SetCaptions();
    ShowTitleAndVersion();
}

void frmAbout::PlaceControls() {
    WindowSheet* scroll = WindowSheet::Of(this);
    const double k = FontScaledPixelsPerTwip(this);
    scroll->sheet()->setFixedSize(ScaledTwips(5730, k), ScaledTwips(3555, k));
    SetTwipGeometry(imgVelmor_Logo, k, 120, 120, 852, 792);
    imgVelmor_Logo->setPixmap(MakerLogo(imgVelmor_Logo->size()));
    SetTwipGeometry(Image2, k, 2265, 210, 2250, 285);
    Image2->setPixmap(WordMark(Image2->size()));
    SetTwipGeometry(lblTitle, k, 1056, 560, 4500, 640);
    SetTwipGeometry(lblVersion, k, 1056, 1240, 3888, 228);
    SetTwipGeometry(lblDescription, k, 1056, 1500, 4500, 804);
    // Just above the credit and the buttons, so no control covers it.
    SetTwipGeometry(Line1[1], k, 112, 2490, 5730 - 2 * 112, 15);
    SetTwipGeometry(Line1[0], k, 131, 2508, 5730 - 2 * 112, 15);
    SetTwipGeometry(lblDisclaimer, k, 255, 2625, 3870, 825);
    SetTwipGeometry(cmdOK, k, 4245, 2625, 1260, 345);
    SetTwipGeometry(cmdSysInfo, k, 4260, 3075, 1245, 345);
    scroll->FitWindow();
}

void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The box is kept once made: a display font chosen since lays it out anew.
    if (built_ && event->type() == QEvent::FontChange) PlaceControls();
}

// The window title, lblTitle and lblVersion get provisional texts here. Code that calls this
// method must call ShowTitleAndVersion afterwards, or those three keep the plain strings.
void frmAbout::SetCaptions() {
    setWindowTitle(Tr(kStrAboutMyApp));
    cmdOK->setText(Tr(kStrOK));
    cmdSysInfo->setText(Tr(kStrSystemInfoButton));
    lblDescription->setText(Tr(kStrAboutDescription));
    lblDisclaimer->setText(Tr(kStrDevelopedByVelmorAudio));
    lblTitle->setText(Tr(kStrAboutLongTitle));
    lblVersion->setText(Tr(kStrVersionWord));
}

void frmAbout::ShowTitleAndVersion() {
    // "About " carries its blank, the German "Info" does not: one blank between the words.
    QString about = Tr(kStrAboutPrefix);
    if (!about.endsWith(QLatin1Char(' '))) about += QLatin1Char(' ');
    setWindowTitle(about + ORPA_TITLE);
    // The version line starts with the literal "Version " in every language.
    lblVersion->setText(QStringLiteral("Version ") + ORPA_VERSION);
    // The second line of the title is looked up in English whatever the current language is,
    // unlike the description and the credit.
    lblTitle->setText(QStringLiteral(ORPA_TITLE "\n") +
                      QString::fromStdString(MlLoadStringIn(kLangEnglish, kStrAboutLongTitle)));
}

// The setting is read at each call, and the conditions run from left to right, so a process is
// started only for a non-empty path to an executable file. A failed start ends in the same message
// as a missing tool.
bool frmAbout::StartSysInfo() {
    const QString path = store_.readText(kSectionTools, kKeySystemInfo).trimmed();
    // A relative path is resolved against the working directory. Starting the absolute path
    // ensures that the file tested is the one that runs, with no search along PATH.
    const QFileInfo tool(path);
    if (!path.isEmpty() && tool.isFile() && tool.isExecutable() &&
        QProcess::startDetached(tool.absoluteFilePath(), {}))
        return true;
    dialogs_.Message(this, QStringLiteral("System Information Is Unavailable At This Time"));
    return false;
}

}  // namespace orpa
