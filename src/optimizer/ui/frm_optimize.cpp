#include "optimizer/ui/frm_optimize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "drawing/qt/picture_box.h"
#include "model/units.h"
#include "optimizer/config_rating.h"
#include "shell/base/language_service.h"
#include "shell/base/user_dialogs.h"
#include "shell/base/window_sheet.h"
#include "text/strings.h"

namespace orpa {

namespace {

// Hands back the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Label and value side by side in a grid row.
void AddRow(QGridLayout* g, int row, QLabel* label, QLabel* value) {
    g->addWidget(label, row, 0);
    g->addWidget(value, row, 1);
}

}  // namespace

FrmOptimize::FrmOptimize(OptimizerHost host, QWidget* parent)
    : QDialog(parent), host_(std::move(host)), timer_(new QTimer(this)) {
    setModal(true);
    BuildControls();
    if (host_.language) {
        connect(host_.language, &LanguageService::languageChanged, this,
                &FrmOptimize::ml_RuntimeSupport_LanguageChanged);
    }
    connect(timer_, &QTimer::timeout, this, &FrmOptimize::ShowSearchProgress);
    connect(this, &FrmOptimize::searchStopped, this, &FrmOptimize::HandleSearchStop,
            Qt::QueuedConnection);
    SetCaptions();
}

// The search has to be stopped in the destructor's body, while all members still exist, because
// its stop callback holds a pointer to this window.
FrmOptimize::~FrmOptimize() {
    StopForGood();
}

QString FrmOptimize::Text(int id) const {
    return QString::fromStdString(host_.drawEnv.Text(id));
}

// Without a dialogs service in the host the message is dropped and the caller goes on as usual.
void FrmOptimize::Message(const QString& text) {
    if (host_.dialogs) host_.dialogs->Message(this, text);
}

void FrmOptimize::BuildControls() {
    // Client area of the design: 10890 x 4875 twips. The controls lie on a sheet that scrolls
    // where the screen is smaller than their layout.
    resize(726, 325);
    auto* scroll = new WindowSheet(this);
    QWidget* sheet = scroll->sheet();

    Frame2 = Named(new QGroupBox(sheet), "Frame2");
    chkArea = Named(new QCheckBox(Frame2), "chkArea");
    chkNeighbor = Named(new QCheckBox(Frame2), "chkNeighbor");
    chkNeighbor->setChecked(true);
    Label2 = Named(new QLabel(Frame2), "Label2");
    txtNumPts = Named(new QLineEdit(QStringLiteral("200"), Frame2), "txtNumPts");
    fraMeasure = Named(new QGroupBox(Frame2), "fraMeasure");
    optMeasure[0] = Named(new QRadioButton(fraMeasure), "optMeasure0");
    optMeasure[1] = Named(new QRadioButton(fraMeasure), "optMeasure1");
    optMeasure[1]->setChecked(true);
    {
        auto* m = new QVBoxLayout(fraMeasure);
        m->addWidget(optMeasure[0]);
        m->addWidget(optMeasure[1]);
        auto* g = new QGridLayout(Frame2);
        g->addWidget(chkArea, 0, 0, 1, 2);
        g->addWidget(chkNeighbor, 1, 0, 1, 2);
        g->addWidget(Label2, 2, 0);
        g->addWidget(txtNumPts, 2, 1);
        g->addWidget(fraMeasure, 3, 0, 1, 2);
    }

    fraFitLine = Named(new QGroupBox(sheet), "fraFitLine");
    Label9 = Named(new QLabel(QStringLiteral("X1:"), fraFitLine), "Label9");
    lblX1 = Named(new QLabel(fraFitLine), "lblX1");
    Label10 = Named(new QLabel(QStringLiteral("X2:"), fraFitLine), "Label10");
    lblX2 = Named(new QLabel(fraFitLine), "lblX2");
    Label11 = Named(new QLabel(fraFitLine), "Label11");
    lblDeltadB = Named(new QLabel(fraFitLine), "lblDeltadB");
    lblUnits[0] = Named(new QLabel(UnitLabel(true), fraFitLine), "lblUnits0");
    lblUnits[1] = Named(new QLabel(UnitLabel(true), fraFitLine), "lblUnits1");
    {
        auto* g = new QGridLayout(fraFitLine);
        AddRow(g, 0, Label9, lblX1);
        g->addWidget(lblUnits[0], 0, 2);
        AddRow(g, 1, Label10, lblX2);
        g->addWidget(lblUnits[1], 1, 2);
        AddRow(g, 2, Label11, lblDeltadB);
    }

    Frame1 = Named(new QGroupBox(sheet), "Frame1");
    Label6 = Named(new QLabel(Frame1), "Label6");
    lblArea = Named(new QLabel(Frame1), "lblArea");
    Label1 = Named(new QLabel(Frame1), "Label1");
    lblToTest = Named(new QLabel(Frame1), "lblToTest");
    Label3 = Named(new QLabel(Frame1), "Label3");
    lblTested = Named(new QLabel(Frame1), "lblTested");
    Label7 = Named(new QLabel(Frame1), "Label7");
    lblComp = Named(new QLabel(Frame1), "lblComp");
    Label5 = Named(new QLabel(Frame1), "Label5");
    lblBestRMS = Named(new QLabel(Frame1), "lblBestRMS");
    Label4 = Named(new QLabel(Frame1), "Label4");
    lblConfigNum = Named(new QLabel(Frame1), "lblConfigNum");
    {
        auto* g = new QGridLayout(Frame1);
        AddRow(g, 0, Label6, lblArea);
        AddRow(g, 1, Label1, lblToTest);
        AddRow(g, 2, Label3, lblTested);
        AddRow(g, 3, Label7, lblComp);
        AddRow(g, 4, Label5, lblBestRMS);
        AddRow(g, 5, Label4, lblConfigNum);
    }

    cmdOptimize = Named(new QPushButton(sheet), "cmdOptimize");
    Label12 = Named(new QLabel(sheet), "Label12");
    cmbConfigs = Named(new QComboBox(sheet), "cmbConfigs");
    cmdCommit = Named(new QPushButton(sheet), "cmdCommit");
    cmdCancel = Named(new QPushButton(sheet), "cmdCancel");
    chkShowSetup = Named(new QCheckBox(sheet), "chkShowSetup");
    chkShowSetup->setChecked(true);
    dbgpbx = Named(new PictureBox(sheet), "dbgpbx");
    dbgpbx->setMinimumSize(300, 240);
    Label8 = Named(new QLabel(sheet), "Label8");
    lblCurrentRMS = Named(new QLabel(sheet), "lblCurrentRMS");
    for (QPushButton* b : {cmdOptimize, cmdCommit, cmdCancel}) b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame2);
    left->addWidget(fraFitLine);
    auto* middle = new QVBoxLayout;
    middle->addWidget(Frame1);
    middle->addWidget(cmdOptimize);
    middle->addWidget(Label12);
    middle->addWidget(cmbConfigs);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCommit);
    buttons->addWidget(cmdCancel);
    middle->addLayout(buttons);
    middle->addWidget(chkShowSetup);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    auto* rms = new QHBoxLayout;
    rms->addStretch();
    rms->addWidget(Label8);
    rms->addWidget(lblCurrentRMS);
    right->addLayout(rms);
    right->addWidget(dbgpbx, 1);
    auto* top = new QHBoxLayout(sheet);
    top->addLayout(left);
    top->addLayout(middle);
    top->addLayout(right, 1);
    scroll->FitWindow();

    connect(chkArea, &QCheckBox::clicked, this, [this] { chkArea_Click(); });
    connect(chkNeighbor, &QCheckBox::clicked, this, [this] { chkNeighbor_Click(); });
    for (QRadioButton* o : optMeasure) {
        connect(o, &QRadioButton::clicked, this, [this] { optMeasure_Click(); });
    }
    connect(txtNumPts, &QLineEdit::editingFinished, this, [this] { txtNumPts_Validate(); });
    connect(cmdOptimize, &QPushButton::clicked, this, &FrmOptimize::cmdOptimize_Click);
    connect(cmbConfigs, &QComboBox::currentIndexChanged, this, &FrmOptimize::cmbConfigs_Click);
    connect(cmdCommit, &QPushButton::clicked, this, &FrmOptimize::cmdCommit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmOptimize::cmdCancel_Click);
}

// Runs from the constructor, on load and after a language change, so it may set only texts that do
// not depend on the search's results. It also puts the window title back to the setup caption.
void FrmOptimize::SetCaptions() {
    setWindowTitle(Text(kStrSetupOptimization));
    Frame2->setTitle(Text(kStrOptimizationSettings));
    chkArea->setText(Text(kStrAreaSpeakersOnly));
    chkNeighbor->setText(Text(kStrNeighboringAnglesOnly));
    Label2->setText(Text(kStrNumberOfPoints));
    fraMeasure->setTitle(Text(kStrMeasure));
    optMeasure[0]->setText(Text(kStrFitToLine));
    optMeasure[1]->setText(Text(kStrSmoothArea));
    fraFitLine->setTitle(Text(kStrFitLine));
    Label11->setText(Text(kStrDeltaDB));
    Label6->setText(Text(kStrAreaColon));
    Label1->setText(Text(kStrNumberOfConfigurationsToTest));
    Label3->setText(Text(kStrTested));
    Label7->setText(Text(kStrPercentCompleteLabel));
    Label5->setText(Text(kStrBestRMSValueSoFar));
    Label4->setText(Text(kStrConfigurationNumber));
    // As the window has always done: the Begin button reads "Begin Calculation" after a
    // language change until its next press.
    cmdOptimize->setText(Text(kStrBeginCalculation));
    Label12->setText(Text(kStrTopConfigurations));
    cmdCommit->setText(Text(kStrAcceptSelected));
    cmdCancel->setText(Text(kStrCancel));
    chkShowSetup->setText(Text(kStrShowSetup));
    Label8->setText(Text(kStrRMS));
}

void FrmOptimize::ml_RuntimeSupport_LanguageChanged(int /*langId*/) {
    // The language service has already made the language current for the string lookup.
    SetCaptions();
}

void FrmOptimize::Form_Load() {
    SetCaptions();
    lblArea->setText(QString::number(search_.AreaNumber()));
    // The search starts from the window's design settings: the aimed joints when there are
    // any, neighbouring angles, "Smooth Area", 200 points.
    search_.Load();
    chkArea->setEnabled(search_.AreaOnlyAvailable());
    chkArea->setChecked(search_.AreaOnly());
    chkNeighbor->setChecked(search_.NeighbourOnly());
    optMeasure[static_cast<size_t>(search_.Measure())]->setChecked(true);
    txtNumPts->setText(QString::number(search_.NumPoints()));
    lConfigNum_ = 1;
    lDrawnTested_ = 0;
    ShowNumToTest();
    UpdateProgress(search_.Progress());
    lblBestRMS->setText(QStringLiteral("_"));
    lblCurrentRMS->clear();
    ShowFitLineReadouts();
    SetSearchSettingsEnabled(true);
    cmdOptimize->setEnabled(true);
    cmdCommit->setEnabled(false);
    cmdCancel->setEnabled(true);
    cmbConfigs->clear();
    entries_.clear();
    listed_.clear();
    for (SPLCurve& c : curves_) c.clear();
    bRunning_ = false;
    bUnloaded_ = false;
    shownState_ = SearchState::Ready;
    closing_->store(false);
    timer_->stop();
    if (host_.mainPicture) {
        // The main window's outer position plus the array picture's position within its
        // container, then 45 twips right and 600 twips down; moved in as far as the window,
        // at the size its texts give it, would leave the screen.
        if (WindowSheet* scroll = WindowSheet::Of(this)) scroll->FitWindow();
        const QWidget* mainWindow = host_.mainPicture->window();
        move(PlaceOnScreen(this, mainWindow->pos() + host_.mainPicture->pos() + QPoint(3, 40)));
    }
}

void FrmOptimize::SetSearchSettingsEnabled(bool enabled) {
    chkNeighbor->setEnabled(enabled);
    txtNumPts->setEnabled(enabled);
    fraMeasure->setEnabled(enabled);
    // The area box needs more than the general release: it stays disabled when the search has no
    // area-only choice to offer.
    chkArea->setEnabled(enabled && search_.AreaOnlyAvailable());
}

// The box is read back from the search, which has the last word on the setting. The number of
// configurations is then shown anew, since it is taken from the search's current settings.
void FrmOptimize::chkArea_Click() {
    search_.SetAreaOnly(chkArea->isChecked());
    chkArea->setChecked(search_.AreaOnly());
    ShowNumToTest();
}

void FrmOptimize::chkNeighbor_Click() {
    search_.SetNeighbourOnly(chkNeighbor->isChecked());
    chkNeighbor->setChecked(search_.NeighbourOnly());
    ShowNumToTest();
}

void FrmOptimize::optMeasure_Click() {
    search_.SetMeasure(optMeasure[0]->isChecked() ? FitMeasure::FitToLine : FitMeasure::SmoothArea);
}

void FrmOptimize::txtNumPts_Validate() {
    // The field reports the end of an edit on losing focus as well as on Enter, so this can arrive
    // once the settings are locked; the text is then neither parsed nor complained about.
    if (search_.SettingsLocked()) return;
    const std::optional<int32_t> n = ParseNumPoints(txtNumPts->text().toStdString());
    if (!n) {
        // Refused: the message, and the number stays as it was.
        txtNumPts->setText(QString::number(search_.NumPoints()));
        // The old number is back in the field before the message opens. If the message takes the
        // focus and the field reports another end of edit, it no longer holds the refused text.
        Message(QString::fromStdString(NumPointsRangeText(GetLangId())));
        return;
    }
    search_.SetNumPoints(*n);
    txtNumPts->setText(QString::number(search_.NumPoints()));
    ShowFitLineReadouts();
}

void FrmOptimize::ShowNumToTest() {
    lblToTest->setText(QString::fromStdString(ConfigCountText(search_.NumConfigs())));
}

void FrmOptimize::ShowFitLineReadouts() {
    const FitLineReadouts r = search_.FitReadouts(host_.settings.bUnitsMeters, host_.drawEnv.fmt);
    lblX1->setText(QString::fromStdString(r.sX1));
    lblX2->setText(QString::fromStdString(r.sX2));
    lblDeltadB->setText(QString::fromStdString(r.sDeltaDb));
    // One unit text serves both lines and replaces the "m" the labels were created with.
    for (QLabel* u : lblUnits) u->setText(QString::fromStdString(r.sUnit));
}

void FrmOptimize::UpdateProgress(const SearchProgress& p) {
    const ProgressTexts t = MakeProgressTexts(p, host_.drawEnv.fmt);
    lblTested->setText(QString::fromStdString(t.sTested));
    lblComp->setText(QString::fromStdString(t.sComplete));
    // While nothing has been rated there is no best value, and the label keeps its placeholder.
    if (!p.best.empty()) lblBestRMS->setText(QString::fromStdString(t.sBestRMS));
    // The RMS just rated is shown from the second configuration on: the first one, rated
    // when the search begins, is shown as the best so far only.
    if (p.lNumTested > 1) lblCurrentRMS->setText(QString::fromStdString(t.sCurrentRMS));
    lblConfigNum->setText(QString::number(lConfigNum_));
}

void FrmOptimize::ShowSearchProgress() {
    if (bUnloaded_ || shownState_ != SearchState::Running) return;
    const SearchProgress p = search_.Progress();
    if (p.state != SearchState::Running) return;  // its stop is handled by searchStopped
    UpdateProgress(p);
    if (p.lNumTested > 0 && p.lNumTested != lDrawnTested_) {
        lDrawnTested_ = p.lNumTested;
        DrawOptSetup(search_.ArrayWithAngles(p.iaCurAngles));
    }
}

void FrmOptimize::HandleSearchStop() {
    if (bUnloaded_ || shownState_ != SearchState::Running) return;
    const SearchProgress p = search_.Progress();
    if (p.state != SearchState::Paused && p.state != SearchState::Finished) return;
    timer_->stop();
    UpdateProgress(p);
    shownState_ = p.state;
    SearchStopped(p);
}

void FrmOptimize::cmdOptimize_Click() {
    // A stop whose signal has not been handled yet is handled before the button acts.
    HandleSearchStop();
    if (bUnloaded_) return;
    if (bRunning_) {
        bRunning_ = false;
        search_.RequestPause();
        cmdOptimize->setText(Text(BeginButtonTextId(false, search_.Progress().lNumTested)));
        cmdCancel->setEnabled(true);
        return;
    }
    // The stop callback runs on the search's thread: it only posts to this window, and not
    // at all once the window is on its way out (which waits for that thread first).
    std::shared_ptr<std::atomic<bool>> closing = closing_;
    auto onStopped = [this, closing] {
        if (closing->load()) return;
        emit searchStopped();
    };
    const bool fresh = search_.Progress().lNumTested == 0;
    RaterFactory rater = host_.makeRater ? host_.makeRater(search_, host_.bands)
                                         : MakeRmsRaterFactory(search_, host_.bands);
    switch (search_.Start(std::move(rater), host_.searchOptions, onStopped)) {
        case StartResult::Started:
            break;
        case StartResult::TooMany:
            // Refused before anything runs; the settings stay open for a smaller search.
            Message(QString::fromStdString(TooManyConfigsText(search_.NumConfigs(), GetLangId())));
            return;
        case StartResult::NothingToTest:  // a joint without an allowed index: nothing runs
        case StartResult::NotAllowed:
            return;
    }
    if (fresh) lConfigNum_ = 1;
    bRunning_ = true;
    shownState_ = SearchState::Running;
    timer_->start(50);
    cmdOptimize->setText(Text(kStrPause));
    SetSearchSettingsEnabled(false);
    cmdCancel->setEnabled(false);
    setWindowTitle(Text(kStrOptimizerCalculating));
}

void FrmOptimize::SearchStopped(const SearchProgress& p) {
    // False when the user's Pause stopped it (the press already set the button's caption).
    const bool stoppedByItself = bRunning_;
    // Cleared only after its old value was kept, and before the message, so that the window no
    // longer counts as running while the message is open.
    bRunning_ = false;
    if (!p.sError.empty()) Message(QString::fromStdString(p.sError));
    // The user may have closed the window while the message was open; the list and curves are then
    // left alone.
    if (bUnloaded_) return;
    if (p.state == SearchState::Finished) {
        // A finished search has nothing to continue, so the button is disabled until the next
        // load.
        cmdOptimize->setEnabled(false);
        setWindowTitle(Text(kStrOptimizerSelect));
        // The list has to be filled before an entry can be selected below.
        CalcBestConfigsSPL();
        chkShowSetup->setChecked(true);
        cmbConfigs->setCurrentIndex(0);  // the selection handler runs
    } else {
        // A pause keeps the caption its press gave the button ("Begin Calculation" when it
        // came before the first rating was in); a stop of the search's own (a failure of the
        // rating) turns the Pause button into Continue.
        if (stoppedByItself) cmdOptimize->setText(Text(BeginButtonTextId(false, p.lNumTested)));
        setWindowTitle(Text(kStrOptimizerInterrupted));
        CalcBestConfigsSPL();
        // Called directly, so the handler runs for whichever entry is current without the
        // selection having to move.
        cmbConfigs_Click();
    }
    // Starting disabled Cancel, and only a press of Pause enables it earlier; a search that
    // stopped by itself needs this line.
    cmdCancel->setEnabled(true);
}

// The order matters. With the flag set first, a stop callback set off by Cancel finds it and posts
// nothing; the timer is halted next, so no tick reads progress afterwards.
void FrmOptimize::StopForGood() {
    closing_->store(true);
    timer_->stop();
    search_.Cancel();
}

}  // namespace orpa
