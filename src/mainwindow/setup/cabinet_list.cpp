// The cabinet list's lists on the combo boxes, the set-up of the array panel's lists, the
// rules' entry points and the warning of an invalid setup.

#include "mainwindow/setup/cabinet_list.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panel_host.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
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

std::string ComboList::Text(int index) const {
    return box_->itemText(index).toStdString();
}

void ComboList::Clear() {
    // Clearing also changes the current index, which would reach the index-change handlers as if
    // the selection had been altered.
    const QSignalBlocker block(box_);
    box_->clear();
}

// Appends an entry and keeps the selection. On an empty list the index is -1, addItem moves it to
// 0, and the saved -1 is then put back; on a filled list the index does not move and the last line
// does nothing.
void ComboList::Add(const std::string& text) {
    const QSignalBlocker block(box_);
    const int selected = box_->currentIndex();
    box_->addItem(QString::fromStdString(text));
    if (box_->currentIndex() != selected) box_->setCurrentIndex(selected);
}

// Drops the last entry without letting the combo box choose a neighbour in its place. With five
// entries and index 4 selected the result is -1; with index 2 selected it stays 2. An empty list
// is left alone.
void ComboList::RemoveLast() {
    if (box_->count() == 0) return;
    const QSignalBlocker block(box_);
    // Read before the removal, since removeItem may move the current index itself.
    const int selected = box_->currentIndex();
    const int last = box_->count() - 1;
    box_->removeItem(last);
    // The selected entry gone, nothing is selected.
    box_->setCurrentIndex(selected == last ? -1 : selected);
}

int ComboList::Selected() const {
    return box_->currentIndex();
}

// An index outside the list, negative or past the end, clears the selection instead of being
// ignored. With three entries, 0 to 2 select and 3 gives -1.
void ComboList::Select(int index) {
    const QSignalBlocker block(box_);
    box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}

// The colour is kept in colour_ as well, because BackColour() answers from there and not from the
// palette. Any value other than kRed paints the list white.
void ComboList::SetBackColour(ListColour colour) {
    colour_ = colour;
    QPalette pal = box_->palette();
    const QColor c = colour == ListColour::kRed ? kInvalidBack : kValidBack;
    // Both roles are set because a widget style may paint a combo box from either Base or Button.
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    box_->setPalette(pal);
}

// ---- the window as the rules see it -----------------------------------------------------------

class CabinetList::Host : public CabinetListHost {
  public:
    // Holds references only, so the panel, the context and the page must outlive the cabinet list
    // that owns this host.
    Host(SpeakerPanel& panel, ProjectContext& ctx, SetupPanelHost& page)
        : panel_(panel), ctx_(ctx), page_(page) {}
    int ArrayType() const override { return ctx_.ArrayType(); }
    bool AutoCorrect() const override { return ctx_.settings().bAutoCorrect; }
    int ModelRowsInUse() const override {
        // Counted from the line array in the model, not from the count lists, which can already
        // show a choice the model has not taken over.
        return ctx_.Array().GIGetNumBass() + ctx_.Array().GIGetNumSpeakers();
    }
    void BeginControlsChange() override { ctx_.BeginControlsChange(); }
    void EndControlsChange() override { ctx_.EndControlsChange(); }
    bool SettingDefaults() const override { return panel_.SettingDefaults().Active(); }
    InvalidFlags& Invalid() override { return panel_.Invalid(); }
    void MarkChanged() override { ctx_.MarkChanged(); }
    void ShowSetupWarning() override { page_.ShowSetupWarning(); }
    // The rows shown, the scroll range and the row positions all derive from the last used
    // cabinet, so a new count has to refresh all three. Leaving out the last would keep stacked
    // rows at the places of the old count.
    void CountsChanged() override {
        panel_.ShowSpkRows();
        panel_.UpdateSpkScroll();
        panel_.ArrangeArrayRows();
    }

  private:
    SpeakerPanel& panel_;
    ProjectContext& ctx_;
    SetupPanelHost& page_;
};

CabinetList::CabinetList(const CabinetListBoxes& boxes, SpeakerPanel& panel, ProjectContext& ctx,
                         SetupPanelHost& page) {
    // Wraps one combo box and returns a plain pointer to the wrapper, which lists_ owns. The
    // vector may move its unique_ptrs when it grows, but the ComboList objects stay where they
    // are, so pointers handed out earlier remain good.
    auto wrap = [this](QComboBox* box) {
        lists_.push_back(std::make_unique<ComboList>(box));
        return lists_.back().get();
    };
    CabinetLists lists;
    lists.numGer = wrap(boxes.numGer);
    lists.numSch = wrap(boxes.numSch);
    lists.numSpk = wrap(boxes.numSpk);
    lists.numBass = wrap(boxes.numBass);
    for (size_t i = 0; i < lists.type.size(); ++i) lists.type[i] = wrap(boxes.types[i]);
    for (size_t j = 0; j < lists.angle.size(); ++j) lists.angle[j] = wrap(boxes.joints[j]);
    // The pick-hole list is not part of CabinetLists; SetupArrayControls passes it to the rules
    // through Pins().
    pins_ = std::make_unique<ComboList>(boxes.pins);
    host_ = std::make_unique<Host>(panel, ctx, page);
    // The rules work through the wrappers and the host, so both are made first. The members are
    // destroyed in reverse order of declaration, which removes rules_ before host_ and lists_.
    rules_ = std::make_unique<CabinetListRules>(lists, *host_);
}

// Defined here because deleting host_ needs the complete Host class, which the header only
// declares.
CabinetList::~CabinetList() = default;

// Scrolls the row or joint that takes the keyboard focus into view. The event is not consumed: the
// base class gets it last, so the combo box still handles its focus normally.
bool SpeakerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < kNumPositions; ++i) {
            if (watched == cmbType[static_cast<size_t>(i)]) cmbType_GotFocus(i);
        }
        for (int j = 0; j < kNumJoints; ++j) {
            if (watched == cmbAngle[static_cast<size_t>(j)]) cmbAngle_GotFocus(j);
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---- the array panel: set-up and rules ----------------------------------------------------------

void SpeakerPanel::ConnectCabinetList() {
    // The handlers, the row layout and the scrolling return early while cabinetList_ is null, so
    // they do nothing until this object exists.
    cabinetList_ =
        std::make_unique<CabinetList>(CabinetListBoxes{cmbNumGer, cmbNumSch, cmbNumSpk, cmbNumBass,
                                                       PinNumber_cmb, cmbType, cmbAngle},
                                      *this, ctx_, page_);
    // Click: a choice of the user (activated), never a change made by code.
    for (int i = 0; i < kNumPositions; ++i) {
        QComboBox* box = cmbType[static_cast<size_t>(i)];
        connect(box, &QComboBox::activated, this, [this, i] { cmbType_Click(i); });
        // The panel's eventFilter sees only objects it is installed on; without this, tabbing to a
        // type list outside the window would not scroll to it.
        box->installEventFilter(this);
    }
    for (int j = 0; j < kNumJoints; ++j) {
        QComboBox* box = cmbAngle[static_cast<size_t>(j)];
        connect(box, &QComboBox::activated, this, [this, j] { cmbAngle_Click(j); });
        box->installEventFilter(this);
    }
    connect(cmbNumGer, &QComboBox::activated, this, [this] { cmbNumGer_Click(); });
    connect(cmbNumSch, &QComboBox::activated, this, [this] { cmbNumSch_Click(); });
    connect(cmbNumSpk, &QComboBox::activated, this, [this] { cmbNumSpk_Click(); });
    connect(cmbNumBass, &QComboBox::activated, this, [this] { cmbNumBass_Click(); });
    ConnectCabinetScrolling();
}

CabinetListRules& SpeakerPanel::CabinetRules() {
    return cabinetList_->Rules();
}

void SpeakerPanel::SetupArrayControls() {
    // Stays in force until the method returns, so that the whole refill counts as a change made by
    // code and not as user input.
    const ControlsChange change(ctx_);
    // The lists start anew: nothing in them is invalid until the next check.
    baInvalid_.fill(false);
    const int arrayType = ctx_.ArrayType();
    CabinetRules().SetupArrayControls(&cabinetList_->Pins(), ctx_.System().cradle.iNumHoles);
    const ArrayPanelTexts texts = ArrayPanelTextsFor(arrayType, MlLoadString);
    lblTotGer->setText(QString::fromStdString(texts.lblTotGer));
    lblTotSch->setText(QString::fromStdString(texts.lblTotSch));
    lblTotSub->setText(QString::fromStdString(texts.lblTotSub));
    lblNumSpk->setText(QString::fromStdString(texts.lblNumSpk));
    lblTotGer->setVisible(texts.straightAndTrapezoid);
    lblTotSch->setVisible(texts.straightAndTrapezoid);
    lblTotSub->show();
    // Every type and joint list by the lock: a lock over more cabinets than the new project's
    // would otherwise leave the joints past its last cabinet disabled once the user adds
    // cabinets there (the callers clear the lock, which enables them all).
    EnableArrayInputs();
    cmbNumBass->show();
    cmbNumGer->setVisible(texts.straightAndTrapezoid);
    cmbNumSch->setVisible(texts.straightAndTrapezoid);
}

// Fills the lists from one set of inputs and tells whether the counts and all row types were
// accepted. A refusal does not stop the work: the remaining rows and joints are still filled. The
// joint texts have no part in the result.
bool SpeakerPanel::FillArrayLists(const ArrayInputs& in) {
    CabinetListRules& rules = CabinetRules();
    // The speaker list's index is one less than its count, while the bass index is the count
    // itself. Speaker index 7 and bass index 2 mean 8 + 2 = 10 rows.
    bool ok = rules.SetCounts(in.numSpkIndex + 1, in.numBassIndex, in.numGerIndex, in.numSchIndex);
    const int used = in.numSpkIndex + 1 + in.numBassIndex;
    // The call stands before "&& ok" in the next statement so that it runs even after an earlier
    // row was refused.
    for (int i = 0; i < used && i < kNumPositions; ++i)
        ok = rules.SetRowType(i, in.typeIndex[static_cast<size_t>(i)]) && ok;
    // Joint j - 1 hangs between rows j - 1 and j, so 10 used rows take joints 0 to 8, and a single
    // row takes none.
    for (int j = 1; j < used && j < kNumPositions; ++j)
        rules.SetJointText(j - 1, in.jointText[static_cast<size_t>(j - 1)]);
    return ok;
}

void SpeakerPanel::CheckArraySetup(int index) {
    CabinetRules().CheckArraySetup(index);
}

void SpeakerPanel::cmbType_Click(int index) {
    // The list object is made in ConnectCabinetList; before that there are no rules to pass the
    // choice to. The other list handlers check the same.
    if (!cabinetList_) return;
    CabinetRules().cmbType_Click(index);
}

void SpeakerPanel::cmbAngle_Click(int index) {
    if (!cabinetList_) return;
    CabinetRules().cmbAngle_Click(index);
}

void SpeakerPanel::cmbNumGer_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumGer_Click();
}

void SpeakerPanel::cmbNumSch_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumSch_Click();
}

void SpeakerPanel::cmbNumSpk_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumSpk_Click();
}

void SpeakerPanel::cmbNumBass_Click() {
    if (!cabinetList_) return;
    CabinetRules().cmbNumBass_Click();
}

// ---- the page: the warning ---------------------------------------------------------------------

void SetupPage::ShowSetupWarning() {
    // Shows or hides the warning by the invalid flags, lets the page rearrange if that changed the
    // frame, and then redraws. Only a valid setup goes through UpdateArrayView and so into the
    // line array; an invalid one blocks Calculate and leaves the model alone.
    const InvalidFlags& flags = fraSpk->Invalid();
    const bool invalid = AnyInvalid(flags);
    // isHidden() reports the frame's own state even while the whole page is off screen, where
    // isVisible() would be false in either case and a change would be missed.
    const bool frameWasShown = !Warning_fra->isHidden();
    if (invalid) {
        Warning_fra->show();
        Warning_lbl->setText(
            QString::fromStdString(SetupWarningText(ctx_.ArrayType(), flags, MlLoadString)));
        QPalette pal = Warning_lbl->palette();
        pal.setColor(QPalette::WindowText, kWarningText);
        Warning_lbl->setPalette(pal);
        fraSPLControls->SetCalculateEnabled(false);
    } else {
        Warning_fra->hide();
    }
    // The frame moves the array view: the view takes its new size before it is drawn on.
    const bool frameChanged = frameWasShown != !Warning_fra->isHidden();
    // Emitted ahead of the drawing below, which uses the picture's width and height at that
    // moment.
    if (frameChanged) emit arrangeRequested();
    if (!invalid) {
        UpdateArrayView();
        fraSpk->UpdatePinAngleLabels();
        // Undoes the block set by an earlier invalid check, once the model has been brought up to
        // date.
        fraSPLControls->SetCalculateEnabled(true);
    } else if (frameChanged && IsCurrentPage()) {
        // The model keeps the last valid array: its view, at the picture's new size.
        DrawArrayView();
    }
    emit arrangeRequested();
}

}  // namespace orpa
