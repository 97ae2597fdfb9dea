#pragma once
// The small modeless window shown while an SPL map is computed: the phase, the percentage
// of rows done as text and as a bar, and an Abort button. Abort and Esc set the abort token
// of the job shown; the workers test it before every row.
//
// The window reads the job's progress with a timer on the GUI thread; it never runs an
// event loop of its own.

#include <QDialog>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>

#include "acoustics/spl_map.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace orpa {

class LanguageService;

class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    // Placed at the centre of mainWindow (when given). The captions follow language, when
    // given.
    explicit ProgressWindow(QWidget* mainWindow = nullptr, LanguageService* language = nullptr);
    ~ProgressWindow() override;

    // The job whose progress is shown and whose abort token Abort and Esc set. The window
    // shows "Calculating..." until the job reports a phase.
    void setProgress(std::shared_ptr<JobProgress> progress);
    std::shared_ptr<JobProgress> progress() const { return progress_; }

    // True once Abort or Esc was used (also when no job is attached).
    bool abortRequested() const;

    // For the colour rendering: its phase text, and the Abort button off while it draws.
    void setPhaseText(const QString& text);
    void setPercent(int percent);
    void setAbortEnabled(bool enabled);

    // Position that centres a window of size `own` on `main` (same units).
    static QPointF CentreOn(const QRectF& main, const QSizeF& own);

  public slots:
    // Re-reads the captions in the current language.
    void setCaptions();
    void onLanguageChanged(int langId);
    // Reads the job's progress into the labels and the bar (the timer calls it).
    void refresh();
    void requestAbort();

  signals:
    void abortClicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void reject() override;  // closing the window aborts the job

  private:
    QLabel* label1_;
    QLabel* label2_;
    QLabel* lblPercent_;
    QPushButton* abort_;
    QProgressBar* bar_;
    QTimer* timer_;
    std::shared_ptr<JobProgress> progress_;
    bool abortRequested_ = false;
    int shownPhase_ = -1;
};

}  // namespace orpa
