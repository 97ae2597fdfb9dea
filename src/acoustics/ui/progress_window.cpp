/*
 * Shows a running map job's phase and percentage and passes the user's wish to stop back to it. A
 * 50 ms timer calls refresh(), which polls the atomics of the shared JobProgress, so the workers
 * never touch a widget. The Abort button, Esc and closing the window all end in requestAbort(),
 * which sets the job's abort flag and remembers the request here. The window does not close itself
 * on an abort; its owner decides when it goes.
 */
#include "acoustics/ui/progress_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "orpa_version.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/base/window_sheet.h"
#include "text/string_ids.h"

namespace orpa {

ProgressWindow::ProgressWindow(QWidget* mainWindow, LanguageService* language)
    : QDialog(mainWindow),
      label1_(new QLabel(this)),
      label2_(new QLabel(this)),
      lblPercent_(new QLabel(QStringLiteral("0%"), this)),
      abort_(new QPushButton(this)),
      bar_(new QProgressBar(this)),
      timer_(new QTimer(this)) {
    setWindowTitle(QStringLiteral(ORPA_TITLE));
    setModal(false);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_->setObjectName(QStringLiteral("Label2"));
    lblPercent_->setObjectName(QStringLiteral("lblPercent"));
    abort_->setObjectName(QStringLiteral("Abort_cmb"));
    bar_->setObjectName(QStringLiteral("pbarPercent"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    // Buttons in a QDialog are auto-default, so without this a stray Enter would abort the job.
    abort_->setAutoDefault(false);

    // The controls on a sheet that scrolls where the screen is smaller than their layout; the
    // window is never smaller than its texts need, and grows with them.
    auto* scroll = new WindowSheet(this);
    auto* grid = new QGridLayout(scroll->sheet());
    grid->addWidget(label1_, 0, 0, 1, 2);
    grid->addWidget(abort_, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(lblPercent_, 1, 1);
    grid->addWidget(bar_, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    scroll->sheet()->setMinimumSize(260, 88);  // 3900 x 1320 twips

    connect(abort_, &QPushButton::clicked, this, &ProgressWindow::requestAbort);
    connect(timer_, &QTimer::timeout, this, &ProgressWindow::refresh);
    if (language) {
        connect(language, &LanguageService::languageChanged, this,
                &ProgressWindow::onLanguageChanged);
    }
    setCaptions();
    // Replaces the shorter prefix that setCaptions() has just put into label1_; it stays until a
    // phase other than Idle is reported.
    label1_->setText(Tr(kStrCalculatingEllipsis));  // "Calculating..."
    // The window must have its final size before it is centred, since the move below uses that
    // size.
    scroll->FitWindow();
    if (mainWindow) {
        const QRect m = mainWindow->frameGeometry();
        move(CentreOn(QRectF(m), QSizeF(frameGeometry().size())).toPoint());
    }
    timer_->start(50);
}

ProgressWindow::~ProgressWindow() = default;

// Works on each axis alone: a main window at left 100 and 800 wide with an own width of 300 gives
// 100 + 400 - 150 = 350. A window larger than the main one gets a position outside its top left
// corner.
QPointF ProgressWindow::CentreOn(const QRectF& main, const QSizeF& own) {
    const float left = static_cast<float>(main.left()) + static_cast<float>(main.width()) / 2.0f -
                       static_cast<float>(own.width()) / 2.0f;
    const float top = static_cast<float>(main.top()) + static_cast<float>(main.height()) / 2.0f -
                      static_cast<float>(own.height()) / 2.0f;
    return {left, top};
}

void ProgressWindow::setCaptions() {
    abort_->setText(Tr(kStrAbort));               // "Abort"
    label1_->setText(Tr(kStrCalculatingPrefix));  // "Calculating "
    label2_->setText(Tr(kStrPercentComplete));    // "Percent complete:"
    shownPhase_ = -1;  // the phase text is shown again at the next refresh
}

void ProgressWindow::onLanguageChanged(int /*langId*/) {
    // The language service has already made the language current for the string lookup.
    setCaptions();
    refresh();
}

void ProgressWindow::setProgress(std::shared_ptr<JobProgress> progress) {
    progress_ = std::move(progress);
    shownPhase_ = -1;
    // An abort asked for before a job was attached is handed on here, and so is one from an
    // earlier job: abortRequested_ is never cleared.
    if (progress_ && abortRequested_) progress_->bAbort = true;
    refresh();
}

bool ProgressWindow::abortRequested() const {
    return abortRequested_ || (progress_ && progress_->Aborted());
}

void ProgressWindow::setPhaseText(const QString& text) {
    label1_->setText(text);
}

void ProgressWindow::setPercent(int percent) {
    percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    lblPercent_->setText(QString::number(percent) + QLatin1Char('%'));
    bar_->setValue(percent);
}

void ProgressWindow::setAbortEnabled(bool enabled) {
    abort_->setEnabled(enabled);
}

void ProgressWindow::refresh() {
    if (!progress_) return;
    const int phase = progress_->iPhase.load();
    // The text is written only when the phase changes, so one set through setPhaseText() is not
    // overwritten at every tick.
    if (phase != shownPhase_ && phase != static_cast<int>(MapPhase::Idle)) {
        label1_->setText(Tr(phase == static_cast<int>(MapPhase::Raw) ? kStrCalculatingRawSPL
                                                                     : kStrCalculatingSummedSPL));
        shownPhase_ = phase;
    }
    // JobProgress::Start() stores the counters before the phase, so a new phase seen above comes
    // with counters already reset for it.
    setPercent(progress_->Percent());
}

void ProgressWindow::requestAbort() {
    // Esc and closing arrive here without the button, so its enabled state has to be tested for
    // them too.
    if (!abort_->isEnabled()) return;  // the map is being drawn and is drawn completely
    abortRequested_ = true;
    if (progress_) progress_->bAbort = true;
    emit abortClicked();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // handled on release, and the dialog must not close
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        requestAbort();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

// QDialog::reject() is deliberately not called: it would hide the window while the job is still
// stopping.
void ProgressWindow::reject() {
    requestAbort();
}

}  // namespace orpa
