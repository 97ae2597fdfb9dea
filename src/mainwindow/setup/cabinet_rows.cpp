// The cabinet list's rows in display order (flown from the frame down, stacked from the
// ground up), the rows in use shown, and the scrolling by whole rows with the scroll bar, the
// two arrows and the focus. The arithmetic is mainwindow/core/cabinet_scroll.h.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "mainwindow/core/cabinet_scroll.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/cabinet_list.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/numeric.h"

namespace orpa {

void SpeakerPanel::ConnectCabinetScrolling() {
    VScroll1->setSingleStep(1);
    // The one path to the sheet for dragging, the arrows and the focus: they change the bar's
    // value, and its signal moves the sheet.
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { VScroll1_Change(value); });
    connect(spkUp_cmd, &QPushButton::clicked, this, [this] { spkUp_cmd_Click(); });
    connect(spkDown_cmd, &QPushButton::clicked, this, [this] { spkDown_cmd_Click(); });
}

int SpeakerPanel::LastUsedCabinet() const {
    return cabinetList_->Rules().LastUsedPosition();
}

// A snapshot of the bar for the scroll arithmetic. Changes to the copy have no effect until the
// caller writes its value back to the bar.
CabinetScroll SpeakerPanel::SpkScroll() const {
    const QScrollBar* bar = VScroll1;
    return CabinetScroll{bar->value(), bar->maximum(), !bar->isHidden()};
}

// The array panel: the controls of the mounting shown, the parts stacked, the rows that fit
// counted and the list window sized to them.
void SpeakerPanel::ArrangeSpkPanel() {
    const ControlsChange change(ctx_);
    const bool stacked = Stacked_chk->isChecked();
    if (!stacked) {
        for (QWidget* w : {static_cast<QWidget*>(box1_lbl), static_cast<QWidget*>(pinangle_fra),
                           static_cast<QWidget*>(PinOrAngle_fra), static_cast<QWidget*>(Angle_fra),
                           static_cast<QWidget*>(Pin_fra), static_cast<QWidget*>(cmdAuto)})
            w->show();
    } else {
        {
            // Checking one radio button can uncheck the other, so both are silenced; otherwise the
            // mode handlers could run in the middle of the arrangement.
            const QSignalBlocker block(PinAngle_opt[1]);
            const QSignalBlocker other(PinAngle_opt[0]);
            PinAngle_opt[1]->setChecked(true);
        }
        for (QWidget* w : {static_cast<QWidget*>(box1_lbl), static_cast<QWidget*>(pinangle_fra),
                           static_cast<QWidget*>(PinOrAngle_fra), static_cast<QWidget*>(cmdAuto)})
            w->show();
        Angle_fra->hide();
        Pin_fra->hide();
    }
    EnableArrayInputs();  // the pin option by the mounting
    ArrangeGeometry(ctx_.LayoutMargin());
    // Comes after the geometry, because it works with the number of rows that fit and the height
    // of the list window.
    UpdateSpkScroll();
}

void SpeakerPanel::ShowSpkRows() {
    if (!cabinetList_) return;
    // Joints show for indexes below n, rows up to and including n. With n = 5, rows 0 to 5 and
    // joints 0 to 4 are visible.
    const int n = LastShownRow(LastUsedCabinet());
    for (int i = 0; i < kNumPositions; ++i) {
        const bool shown = i <= n;
        lblNumber[static_cast<size_t>(i)]->setVisible(shown);
        cmbType[static_cast<size_t>(i)]->setVisible(shown);
        // The last cabinet has no joint after it.
        if (i < kNumJoints) cmbAngle[static_cast<size_t>(i)]->setVisible(i < n);
    }
}

// Places the used rows and their joints from top to bottom in the order of the mounting. Only the
// vertical position changes, and rows past the last used cabinet keep their old place until they
// come into use.
void SpeakerPanel::ArrangeArrayRows() {
    if (!cabinetList_) return;
    const int L = LastUsedCabinet();
    const bool stacked = Stacked();
    const double H = rowHeight_;
    const double M = ctx_.LayoutMargin();
    for (int i = 0; i <= L && i < kNumPositions; ++i) {
        const int top = ToInt32(RowTop(i, L, stacked, H, M));
        QLabel* number = lblNumber[static_cast<size_t>(i)];
        QComboBox* type = cmbType[static_cast<size_t>(i)];
        number->move(number->x(), top);
        type->move(type->x(), top);
        // There is one joint list fewer than positions, so the last position must not index
        // cmbAngle.
        if (i < kNumJoints) {
            QComboBox* joint = cmbAngle[static_cast<size_t>(i)];
            joint->move(joint->x(), ToInt32(JointTop(i, L, stacked, H, M)));
        }
    }
}

void SpeakerPanel::UpdateSpkScroll() {
    if (!cabinetList_) return;
    QScrollBar* bar = VScroll1;
    CabinetScroll s = SpkScroll();
    // The last used cabinet is an index from 0, hence + 1 for the number of rows: index 9 means 10
    // rows.
    s.Update(LastUsedCabinet() + 1, iVisibleRows_, Stacked());
    if (!s.visible) {
        // With nothing to scroll the sheet returns to the top; an offset left from a longer list
        // would otherwise hide its first rows.
        fraArray->move(fraArray->x(), 0);
        for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(spkUp_cmd),
                           static_cast<QWidget*>(spkDown_cmd)})
            w->hide();
    } else {
        // The bar has to be shown before VScroll1_Change is called below, since that method
        // returns at once while the bar is hidden.
        for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(spkUp_cmd),
                           static_cast<QWidget*>(spkDown_cmd)})
            w->show();
        {
            // setRange may clamp the old value and signal it before the new value is in. The range
            // goes first, because setValue clamps to the range in force.
            const QSignalBlocker block(bar);
            bar->setRange(0, s.max);
            bar->setPageStep(std::max<int>(1, iVisibleRows_));
            bar->setValue(s.value);
        }
        // The sheet follows the value also when only the range changed.
        VScroll1_Change(bar->value());
    }
    bar->resize(bar->width(), fraSpkL->height());
}

void SpeakerPanel::VScroll1_Change(int value) {
    if (!cabinetList_) return;
    if (VScroll1->isHidden()) return;
    CabinetScroll s = SpkScroll();
    s.value = value;
    const int top = ToInt32(s.SheetTop(rowHeight_, ctx_.LayoutMargin()));
    fraArray->move(fraArray->x(), top);
}

void SpeakerPanel::spkUp_cmd_Click() {
    CabinetScroll s = SpkScroll();
    // At either end the value does not change, so setValue sends no signal and the sheet stays.
    s.Up();
    VScroll1->setValue(s.value);
}

void SpeakerPanel::spkDown_cmd_Click() {
    CabinetScroll s = SpkScroll();
    s.Down();
    VScroll1->setValue(s.value);
}

void SpeakerPanel::cmbType_GotFocus(int index) {
    if (!cabinetList_) return;
    CabinetScroll s = SpkScroll();
    // The index counts cabinets, while the scrolling counts rows as displayed, and stacking
    // changes that order; VisualRow translates between them.
    s.BringRowIntoView(VisualRow(index, LastUsedCabinet(), Stacked()), iVisibleRows_);
    if (s.value != VScroll1->value()) VScroll1->setValue(s.value);
}

void SpeakerPanel::cmbAngle_GotFocus(int index) {
    if (!cabinetList_) return;
    CabinetScroll s = SpkScroll();
    // The joint index goes in untranslated, together with the last cabinet and the mounting needed
    // to find its displayed place.
    s.BringJointIntoView(index, LastUsedCabinet(), Stacked(), iVisibleRows_);
    if (s.value != VScroll1->value()) VScroll1->setValue(s.value);
}

}  // namespace orpa
