// The cabinet list's lists on the combo boxes, the set-up of the array panel's lists, the
// rules' entry points and the warning of an invalid setup.

#include "mainwindow/cabinet_list.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "model/line_array.h"
#include "model/system_data.h"
#include "settings/settings.h"
#include "text/strings.h"

namespace orpa {

namespace {

const QColor kValidBack(0xFF, 0xFF, 0xFF);
const QColor kInvalidBack(0xFF, 0x00, 0x00);
const QColor kWarningText(0xFF, 0x00, 0x00);

}  // namespace

// ---- ComboList ------------------------------------------------------------------------------

ComboList::ComboList(QComboBox* box) : box_(box) {}

int ComboList::Count() const {
    return box_->count();
}

// Qt gives an empty text for an index outside the list, so no range check is needed here.
std::string ComboList::Text(int index) const {
    return box_->itemText(index).toStdString();
}

// Signals stay blocked while the list changes: the pick-hole list has a currentIndexChanged
// handler that marks the project changed, and filling a list is not an edit by the user.
void ComboList::Clear() {
    const QSignalBlocker block(box_);
    box_->clear();
}

// Keeps the selection as it was. Qt selects the first entry added to an empty box, so the index
// goes from -1 to 0 and is set back to -1 here.
void ComboList::Add(const std::string& text) {
    const QSignalBlocker block(box_);
    const int selected = box_->currentIndex();
    box_->addItem(QString::fromStdString(text));
    if (box_->currentIndex() != selected) box_->setCurrentIndex(selected);
}

// Does nothing on an empty list. With five entries and entry 2 selected, entry 4 goes and 2 stays
// selected; with entry 4 selected, the result is -1.
void ComboList::RemoveLast() {
    if (box_->count() == 0) return;
    const QSignalBlocker block(box_);
    // Read before the removal, because Qt moves the selection to another entry when the current
    // one is removed.
    const int selected = box_->currentIndex();
    const int last = box_->count() - 1;
    box_->removeItem(last);
    // The selected entry gone, nothing is selected.
    box_->setCurrentIndex(selected == last ? -1 : selected);
}

int ComboList::Selected() const {
    return box_->currentIndex();
}

// An index outside the list clears the selection instead of being clamped: with three entries, 2
// selects the last one, while 3 and -1 both give no selection. No signal is sent, so the caller
// must start any follow-up work itself.
void ComboList::Select(int index) {
    const QSignalBlocker block(box_);
    box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}

// Every colour but kRed gives the white background. Both palette roles are set because the style
// decides which of them paints a combo box.
void ComboList::SetBackColour(ListColour colour) {
    colour_ = colour;
    QPalette pal = box_->palette();
    const QColor c = colour == ListColour::kRed ? kInvalidBack : kValidBack;
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    box_->setPalette(pal);
}

// ---- the window as the rules see it -----------------------------------------------------------

class CabinetList::Host : public CabinetListHost {
  public:
    // Keeps references only, so the window must outlive the host. The flag is the window's own
    // bIsInCode_, not a copy: when the rules set it, the window's handlers that test it see the
    // change.
    Host(FrmMain& w, bool& inCode) : w_(w), inCode_(inCode) {}
    int ArrayType() const override { return w_.ArrayType(); }
    bool AutoCorrect() const override { return w_.settings().bAutoCorrect; }
    // Counts from the line array, not from the lists, so the two can differ while an edit of the
    // lists has not yet reached the model. Two bass cabinets and six speakers give 8.
    int ModelRowsInUse() const override {
        return w_.Array().GIGetNumBass() + w_.Array().GIGetNumSpeakers();
    }
    // Returned by reference so that the rules can set the flag as well as test it.
    bool& IsInCode() override { return inCode_; }
    bool SettingDefaults() const override { return w_.SettingDefaults(); }
    InvalidFlags& Invalid() override { return w_.Invalid(); }
    void MarkChanged() override { w_.Document().MarkChanged(); }
    void ShowSetupWarning() override { w_.ShowSetupWarning(); }
    void CountsChanged() override {
        w_.ShowSpkRows();
        w_.UpdateSpkScroll();
        w_.ArrangeArrayRows();
    }

  private:
    FrmMain& w_;
    bool& inCode_;
};

// Builds in the order of need: the list wrappers first, then the host, then the rules, which
// receive both. The panel's combo boxes must already exist.
CabinetList::CabinetList(FrmMain& window, bool& inCode) : window_(window) {
    SpeakerPanel* spk = window.setup()->fraSpk;
    // lists_ owns the wrappers, each in its own heap object, so the raw pointers handed to the
    // rules stay valid while lists_ grows.
    auto wrap = [this](QComboBox* box) {
        lists_.push_back(std::make_unique<ComboList>(box));
        return lists_.back().get();
    };
    CabinetLists lists;
    lists.numGer = wrap(spk->cmbNumGer);
    lists.numSch = wrap(spk->cmbNumSch);
    lists.numSpk = wrap(spk->cmbNumSpk);
    lists.numBass = wrap(spk->cmbNumBass);
    for (size_t i = 0; i < lists.type.size(); ++i) lists.type[i] = wrap(spk->cmbType[i]);
    for (size_t j = 0; j < lists.angle.size(); ++j) lists.angle[j] = wrap(spk->cmbAngle[j]);
    // Kept apart from the cabinet lists; the rules get it only as an argument of
    // SetupArrayControls.
    pins_ = std::make_unique<ComboList>(spk->PinNumber_cmb);
    host_ = std::make_unique<Host>(window, inCode);
    rules_ = std::make_unique<CabinetListRules>(lists, *host_);
}

CabinetList::~CabinetList() = default;

// Turns a focus change into a row or joint number by comparing the watched box with each list's
// box. The event is passed on afterwards, so the box still takes the focus.
bool CabinetList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        SpeakerPanel* spk = window_.setup()->fraSpk;
        for (int i = 0; i < kListRows; ++i) {
            if (watched == spk->cmbType[static_cast<size_t>(i)]) window_.cmbType_GotFocus(i);
        }
        for (int j = 0; j < kListJoints; ++j) {
            if (watched == spk->cmbAngle[static_cast<size_t>(j)]) window_.cmbAngle_GotFocus(j);
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- FrmMain: set-up, rules and warning ---------------------------------------------------------

void FrmMain::ConnectCabinetList() {
    // Has to come first: the boxes below install this object as their event filter, and the click
    // handlers return at once while it is null.
    cabinetList_ = std::make_unique<CabinetList>(*this, bIsInCode_);
    SpeakerPanel* spk = setup_->fraSpk;
    // Click: a choice of the user (activated), never a change made by code.
    for (int i = 0; i < kListRows; ++i) {
        QComboBox* box = spk->cmbType[static_cast<size_t>(i)];
        connect(box, &QComboBox::activated, this, [this, i] { cmbType_Click(i); });
        box->installEventFilter(cabinetList_.get());
    }
    for (int j = 0; j < kListJoints; ++j) {
        QComboBox* box = spk->cmbAngle[static_cast<size_t>(j)];
        connect(box, &QComboBox::activated, this, [this, j] { cmbAngle_Click(j); });
        box->installEventFilter(cabinetList_.get());
    }
    connect(spk->cmbNumGer, &QComboBox::activated, this, [this] { cmbNumGer_Click(); });
    connect(spk->cmbNumSch, &QComboBox::activated, this, [this] { cmbNumSch_Click(); });
    connect(spk->cmbNumSpk, &QComboBox::activated, this, [this] { cmbNumSpk_Click(); });
    connect(spk->cmbNumBass, &QComboBox::activated, this, [this] { cmbNumBass_Click(); });
    ConnectCabinetScrolling();
}

// Valid only after ConnectCabinetList, since the pointer is not checked here; the click handlers
// below make that check themselves.
CabinetListRules& FrmMain::CabinetRules() {
    return cabinetList_->Rules();
}

// The guard holds until the function returns, so handlers that test bIsInCode_, such as
// PinNumber_cmb_Click, do not take the refilling of the lists for an edit.
void FrmMain::SetupArrayControls() {
    InCodeGuard inCode(bIsInCode_);
    SpeakerPanel* spk = setup_->fraSpk;
    const int arrayType = ArrayType();
    CabinetRules().SetupArrayControls(&cabinetList_->Pins(), System().cradle.iNumHoles);
    const ArrayPanelTexts texts = ArrayPanelTextsFor(arrayType, MlLoadString);
    spk->lblTotGer->setText(QString::fromStdString(texts.lblTotGer));
    spk->lblTotSch->setText(QString::fromStdString(texts.lblTotSch));
    spk->lblTotSub->setText(QString::fromStdString(texts.lblTotSub));
    spk->lblNumSpk->setText(QString::fromStdString(texts.lblNumSpk));
    spk->lblTotGer->setVisible(texts.straightAndTrapezoid);
    spk->lblTotSch->setVisible(texts.straightAndTrapezoid);
    spk->lblTotSub->show();
    for (QComboBox* t : spk->cmbType) t->setEnabled(true);
    // The joint lists too: a lock over more cabinets than the new project's would otherwise
    // leave the joints past its last cabinet disabled once the user adds cabinets there (the
    // callers clear the lock).
    for (QComboBox* a : spk->cmbAngle) a->setEnabled(true);
    spk->cmbNumBass->show();
    // The same flag as for the labels above, so that a list and its label appear and vanish
    // together.
    spk->cmbNumGer->setVisible(texts.straightAndTrapezoid);
    spk->cmbNumSch->setVisible(texts.straightAndTrapezoid);
}

// Returns whether the counts and all row types were accepted; joint texts do not enter the result.
// The speaker list starts at one cabinet, so its index needs + 1, while the bass index already is
// the count: indexes 5 and 2 mean six speakers and two bass cabinets, 8 rows in use.
bool FrmMain::FillArrayLists(const ArrayInputs& in) {
    CabinetListRules& rules = CabinetRules();
    bool ok = rules.SetCounts(in.numSpkIndex + 1, in.numBassIndex, in.numGerIndex, in.numSchIndex);
    const int used = in.numSpkIndex + 1 + in.numBassIndex;
    // SetRowType stands before "&& ok", so a refused row does not keep the later rows from being
    // filled.
    for (int i = 0; i < used && i < kListRows; ++i)
        ok = rules.SetRowType(i, in.typeIndex[static_cast<size_t>(i)]) && ok;
    // Joint j - 1 lies between rows j - 1 and j, so 8 rows fill joints 0 to 6 and a single row
    // fills none.
    for (int j = 1; j < used && j < kListRows; ++j)
        rules.SetJointText(j - 1, in.jointText[static_cast<size_t>(j - 1)]);
    return ok;
}

void FrmMain::CheckArraySetup(int index) {
    CabinetRules().CheckArraySetup(index);
}

void FrmMain::AutoCorrectNumSpk() {
    CabinetRules().AutoCorrectNumSpk();
}

void FrmMain::AutoCorrectNumBass() {
    CabinetRules().AutoCorrectNumBass();
}

// A click that arrives before ConnectCabinetList has made the list is ignored, here and in the
// handlers below.
void FrmMain::cmbType_Click(int index) {
    if (!cabinetList_) return;
    CabinetRules().cmbType_Click(index);
}

void FrmMain::cmbAngle_Click(int index) {
    if (!cabinetList_) return;
    CabinetRules().cmbAngle_Click(index);
}

void FrmMain::cmbNumGer_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumGer_Click();
}

void FrmMain::cmbNumSch_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumSch_Click();
}

void FrmMain::cmbNumSpk_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumSpk_Click();
}

void FrmMain::cmbNumBass_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumBass_Click();
}

// Switches the page between two states by the invalid flags. An invalid setup shows the warning
// and disables both Calculate buttons, without refreshing the array view here; a valid one hides
// the warning, refreshes the view and enables the buttons again.
void FrmMain::ShowSetupWarning() {
    SetupPage* page = setup_;
    SplControlsPanel* spl = page->fraSPLControls;
    if (AnyInvalid(baInvalid_)) {
        page->Warning_fra->show();
        page->Warning_lbl->setText(
            QString::fromStdString(SetupWarningText(ArrayType(), baInvalid_, MlLoadString)));
        // Changes one role in a copy of the label's palette, so its other colours stay.
        QPalette pal = page->Warning_lbl->palette();
        pal.setColor(QPalette::WindowText, kWarningText);
        page->Warning_lbl->setPalette(pal);
        spl->CalcAll_cmd->setEnabled(false);
        spl->CalcBand_cmd->setEnabled(false);
    } else {
        page->Warning_fra->hide();
        UpdateArrayView();
        // Follows the view update because the labels are worked out from the line array, which
        // must hold the current inputs by then.
        UpdatePinAngleLabels();
        spl->CalcAll_cmd->setEnabled(true);
        spl->CalcBand_cmd->setEnabled(true);
    }
    // Needed in both cases, as the warning frame has just been shown or hidden.
    ArrangeTab();
}

}  // namespace orpa
