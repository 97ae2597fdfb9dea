#pragma once
// frmOptimize: the modal Setup Optimization window. It holds the search's settings (which
// joints to vary, how far, how many points, which measure), starts, pauses and continues the
// search, shows its progress, lists the three best configurations beside the starting one,
// draws their curves on the main window's area graph and the selected array in its own
// picture, and on Accept hands the chosen angles to the project (see optimizer_host.h for how
// the main window opens it).
//
// Threads. The search runs on threads of its own (OptimizerSearch). While it runs, the window
// reads its progress snapshot on a timer (20 Hz) for the read-outs and the picture; that it
// stopped the window learns from the search's stop callback, which emits searchStopped (handled
// queued on the GUI thread) and emits nothing once the window is on its way out. The window
// never waits for the search except on the ways out (Accept, Cancel, the close box,
// destruction), which stop the search first and wait for its workers.
//
// Files: frm_optimize.cpp (controls, captions, load, settings handlers, steering and
// progress), frm_optimize_results.cpp (list, curves, array picture, Accept and Cancel).

#include <QDialog>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "acoustics/spl_engine.h"
#include "optimizer/optimizer_search.h"
#include "optimizer/optimizer_window_rules.h"
#include "optimizer/ui/optimizer_host.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orpa {

class PictureBox;

class FrmOptimize : public QDialog {
    Q_OBJECT
  public:
    FrmOptimize(OptimizerHost host, QWidget* parent = nullptr);
    // Stops the search and waits for it before anything of the window goes away.
    ~FrmOptimize() override;

    // ---- Inputs of the hand-off: they go to the search (its setters copy them) ----------
    OptimizerSearch& search() { return search_; }
    const OptimizerSearch& search() const { return search_; }
    // The window's load over the inputs handed to search().
    void Form_Load();

    // ---- Controls (named as the window's design names them) ----------------------------
    QGroupBox* Frame2;
    QCheckBox* chkArea;
    QCheckBox* chkNeighbor;
    QLabel* Label2;
    QLineEdit* txtNumPts;
    QGroupBox* fraMeasure;
    std::array<QRadioButton*, 2> optMeasure;  // 0 "Fit to line", 1 "Smooth Area"
    QGroupBox* fraFitLine;
    QLabel* Label9;
    QLabel* lblX1;
    QLabel* Label10;
    QLabel* lblX2;
    QLabel* Label11;
    QLabel* lblDeltadB;
    std::array<QLabel*, 2> lblUnits;
    QGroupBox* Frame1;
    QLabel* Label6;
    QLabel* lblArea;
    QLabel* Label1;
    QLabel* lblToTest;
    QLabel* Label3;
    QLabel* lblTested;
    QLabel* Label7;
    QLabel* lblComp;
    QLabel* Label5;
    QLabel* lblBestRMS;
    QLabel* Label4;
    QLabel* lblConfigNum;
    QPushButton* cmdOptimize;
    QLabel* Label12;
    QComboBox* cmbConfigs;
    QPushButton* cmdCommit;
    QPushButton* cmdCancel;
    QCheckBox* chkShowSetup;
    PictureBox* dbgpbx;
    QLabel* Label8;
    QLabel* lblCurrentRMS;

    // The configuration (0 to 2 best, 3 starting) of each list entry.
    const std::vector<ConfigListEntry>& ListEntries() const { return entries_; }
    // The level curve plotted for configuration m (0 to 3); empty before the first stop.
    const SPLCurve& PlottedCurve(int m) const { return curves_[static_cast<size_t>(m)]; }
    // True while the list is refilled (clicks in the list do nothing then).
    bool Busy() const { return bBusy_; }

  signals:
    // The search stopped (finished, paused, or stopped by a failure of its rating). Emitted
    // on the search's thread; the window handles it queued on its own.
    void searchStopped();

  public slots:
    void SetCaptions();
    void ml_RuntimeSupport_LanguageChanged(int langId);
    void cmdOptimize_Click();
    void cmbConfigs_Click();
    void cmdCommit_Click();
    void cmdCancel_Click();

  protected:
    // The close box and Esc: the search stops, the window unloads without redrawing the
    // main window's curves.
    void reject() override;

  private:
    void BuildControls();
    void chkArea_Click();
    void chkNeighbor_Click();
    void optMeasure_Click();
    void txtNumPts_Validate();
    void ShowNumToTest();
    void UpdateProgress(const SearchProgress& p);
    // The timer while the search runs: the read-outs, and the picture follows the
    // configuration rated last.
    void ShowSearchProgress();
    // A stop of the running search (searchStopped, or a press of the button that comes
    // before that signal is handled): the read-outs, then SearchStopped; nothing when the
    // window shows no running search or the search still runs.
    void HandleSearchStop();
    void ShowFitLineReadouts();
    void SetSearchSettingsEnabled(bool enabled);
    void SearchStopped(const SearchProgress& p);
    void CalcBestConfigsSPL();
    void DrawOptSetup(const LineArray& array);
    void DrawCurves(int s);
    // Stops the search for good and waits for it; from here on nothing is posted.
    void StopForGood();
    // A message over the window through the host's dialogs.
    void Message(const QString& text);
    QString Text(int id) const;

    OptimizerHost host_;
    OptimizerSearch search_;
    QTimer* timer_;
    bool bRunning_ = false;  // the button acts as Pause
    bool bBusy_ = false;
    bool bUnloaded_ = false;
    int32_t lConfigNum_ = 1;
    int64_t lDrawnTested_ = 0;  // configurations tested when the running search was last drawn
    SearchState shownState_ = SearchState::Ready;
    std::vector<ConfigListEntry> entries_;
    std::vector<ConfigRec> listed_;
    std::array<SPLCurve, 4> curves_;
    // Set before the search is stopped for good: its stop callback posts nothing then.
    std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace orpa
