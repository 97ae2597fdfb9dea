/*
 * Shows the general settings in one dialog and writes them back to the shared AppState on Apply or
 * Ok. The constructor builds the controls, connects the handlers and only then calls Form_Load,
 * which fills the boxes. From there the boxes hold text in the unit on display, and bShownMeters
 * and bShownCelsius record which unit that is, so that a handler converts a box only when its unit
 * really changes. The validate methods bring a box into range, and UpdateApplyButton compares the
 * controls with the settings. ApplyOptions validates once more, stores, and emits applied.
 */
#include "shell/program/options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "model/units.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/base/window_sheet.h"
#include "shell/program/artwork.h"
#include "shell/program/validating_edit.h"
#include "text/string_ids.h"

namespace orpa {

namespace {

// Radio buttons with the same parent exclude one another, so each pair must get a group box of its
// own as parent.
QRadioButton* Radio(QWidget* parent) {
    return new QRadioButton(parent);
}

}  // namespace

frmOptions::frmOptions(AppState& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("frmOptions");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    // The controls on a sheet of their layout's size, which scrolls where the screen is
    // smaller.
    auto* scroll = new WindowSheet(this);
    QWidget* sheet = scroll->sheet();
    Frame1 = new QGroupBox(sheet);
    Meters_opt = {Radio(Frame1), Radio(Frame1)};
    auto* l1 = new QHBoxLayout(Frame1);
    l1->addWidget(Meters_opt[0]);
    l1->addWidget(Meters_opt[1]);
    l1->addStretch();

    Frame2 = new QGroupBox(sheet);
    Label1 = new QLabel(Frame2);
    AutoCor_opt = {Radio(Frame2), Radio(Frame2)};
    auto* l2 = new QHBoxLayout(Frame2);
    l2->addWidget(Label1);
    l2->addWidget(AutoCor_opt[0]);
    l2->addWidget(AutoCor_opt[1]);
    l2->addStretch();

    fraTemp = new QGroupBox(sheet);
    txtTemp = new ValidatingEdit(fraTemp);
    txtTemp->setObjectName("txtTemp");
    optTempUnit = {Radio(fraTemp), Radio(fraTemp)};
    auto* lt = new QHBoxLayout(fraTemp);
    lt->addWidget(txtTemp);
    lt->addWidget(optTempUnit[0]);
    lt->addWidget(optTempUnit[1]);
    lt->addStretch();

    Frame3 = new QGroupBox(sheet);
    Label2 = new QLabel(Frame3);
    SPLRes_txt = new ValidatingEdit(Frame3);
    SPLRes_txt->setObjectName("SPLRes_txt");
    pixelRes_chk = new QCheckBox(Frame3);
    cmbLambda = new QPushButton(Frame3);
    // The sheet is only their first parent: adding a label to the layout of Frame3 or fraGrid
    // moves it into that box.
    for (auto& u : lblUnits) u = new QLabel(sheet);
    auto* l3 = new QGridLayout(Frame3);
    l3->addWidget(Label2, 0, 0, 1, 4);
    l3->addWidget(SPLRes_txt, 1, 0);
    l3->addWidget(lblUnits[3], 1, 1);
    l3->addWidget(pixelRes_chk, 1, 2);
    l3->addWidget(cmbLambda, 1, 3);
    l3->setColumnStretch(4, 1);

    fraGrid = new QGroupBox(sheet);
    auto* lg = new QGridLayout(fraGrid);
    for (int i = 0; i < 3; ++i) {
        lblGrid[static_cast<size_t>(i)] = new QLabel(fraGrid);
        txtGridSize[static_cast<size_t>(i)] = new ValidatingEdit(fraGrid);
        txtGridSize[static_cast<size_t>(i)]->setObjectName(QString("txtGridSize%1").arg(i));
        lg->addWidget(lblGrid[static_cast<size_t>(i)], i, 0);
        lg->addWidget(txtGridSize[static_cast<size_t>(i)], i, 1);
        lg->addWidget(lblUnits[static_cast<size_t>(i)], i, 2);
    }
    lg->setColumnStretch(3, 1);

    Frame4 = new QGroupBox(sheet);
    chkShowArrTyp = new QCheckBox(Frame4);
    auto* l4 = new QHBoxLayout(Frame4);
    l4->addWidget(chkShowArrTyp);

    cmdDefault = new QPushButton(sheet);
    Cancel_cmb = new QPushButton(sheet);
    Apply_cmb = new QPushButton(sheet);
    Done_cmb = new QPushButton(sheet);
    // In a dialog a push button is auto-default unless told otherwise and would take over Enter
    // while it has the focus; with that off, Enter stays with Done_cmb.
    for (QPushButton* b : {cmdDefault, Cancel_cmb, Apply_cmb, Done_cmb, cmbLambda})
        b->setAutoDefault(false);
    Done_cmb->setDefault(true);

    imgVelmor_Logo = new QLabel(sheet);
    imgVelmor_Logo->setPixmap(MakerLogo(QSize(71, 66)));
    imgVelmor_Logo->setFixedSize(71, 66);

    // 80 pixels, or at a large display font the width of the longest value a box shows.
    const int boxWidth =
        std::max(80, LineBoxWidthFor(txtTemp, {QStringLiteral("-000.00"), Tr(kStrPixelDot)}));
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtTemp), static_cast<QLineEdit*>(SPLRes_txt)})
        e->setFixedWidth(boxWidth);
    for (auto* e : txtGridSize) e->setFixedWidth(boxWidth);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
    left->addWidget(fraTemp);
    left->addWidget(Frame4);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame3);
    right->addWidget(fraGrid);
    auto* logoRow = new QHBoxLayout;
    logoRow->addStretch();
    logoRow->addWidget(imgVelmor_Logo);
    right->addLayout(logoRow);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefault);
    buttons->addStretch();
    buttons->addWidget(Cancel_cmb);
    buttons->addWidget(Apply_cmb);
    buttons->addWidget(Done_cmb);
    auto* main = new QVBoxLayout(sheet);
    main->addLayout(columns);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    scroll->FitWindow();

    // Option buttons run their handler when they become selected, check boxes when their
    // state changes, as when code sets them.
    for (QRadioButton* b : Meters_opt)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // toggled comes from both buttons of a pair, from one with true and from the other
            // with false; the test makes one change run the handler once.
            if (on) Meters_opt_Click();
        });
    for (QRadioButton* b : optTempUnit)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) optTempUnit_Click();
        });
    for (QRadioButton* b : AutoCor_opt)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) UpdateApplyButton();
        });
    connect(pixelRes_chk, &QCheckBox::toggled, this, [this] { pixelRes_chk_Click(); });
    connect(cmbLambda, &QPushButton::clicked, this, [this] { cmbLambda_Click(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(Apply_cmb, &QPushButton::clicked, this, [this] { ApplyOptions(); });
    connect(Done_cmb, &QPushButton::clicked, this, [this] {
        // Runs even while Apply_cmb is disabled, so Ok emits applied also when nothing was
        // changed.
        ApplyOptions();
        accept();
    });
    connect(Cancel_cmb, &QPushButton::clicked, this, &QDialog::reject);
    connect(SPLRes_txt, &ValidatingEdit::keyUp, this, [this] { UpdateApplyButton(); });
    connect(txtTemp, &ValidatingEdit::keyUp, this, [this] { UpdateApplyButton(); });
    connect(txtTemp, &ValidatingEdit::validate, this, [this] { txtTemp_Validate(); });
    connect(SPLRes_txt, &ValidatingEdit::validate, this, [this] { SPLRes_txt_Validate(); });
    for (int i = 0; i < 3; ++i)
        connect(txtGridSize[static_cast<size_t>(i)], &ValidatingEdit::validate, this,
                [this, i] { txtGridSize_Validate(i); });
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            [this] { SetCaptions(); });

    Form_Load();
}

void frmOptions::SetCaptions() {
    setWindowTitle(Tr(kStrGeneralOptions));
    Frame1->setTitle(Tr(kStrUnits));
    Meters_opt[0]->setText(Tr(kStrMeters));
    Meters_opt[1]->setText(Tr(kStrFeet));
    Frame2->setTitle(Tr(kStrWarningsAndErrors));
    Label1->setText(Tr(kStrAutoCorrectInvalidSetups));
    AutoCor_opt[0]->setText(Tr(kStrYes));
    AutoCor_opt[1]->setText(Tr(kStrNo));
    fraTemp->setTitle(Tr(kStrTemperature));
    optTempUnit[0]->setText(Tr(kStrCelsius));
    optTempUnit[1]->setText(Tr(kStrFahrenheit));
    Frame3->setTitle(Tr(kStrSPL));
    Label2->setText(Tr(kStrSPLMappingResolution));
    pixelRes_chk->setText(Tr(kStrPixel));
    cmbLambda->setText(Tr(kStrLambdaEighth));
    fraGrid->setTitle(Tr(kStrGridSize));
    lblGrid[0]->setText(Tr(kStrRoomOption));
    lblGrid[1]->setText(Tr(kStrRigging));
    lblGrid[2]->setText(Tr(kStrAreaOption));
    Frame4->setTitle(Tr(kStrStartup));
    chkShowArrTyp->setText(Tr(kStrShowSystemSelection));
    cmdDefault->setText(Tr(kStrDefault));
    Cancel_cmb->setText(Tr(kStrCancel));
    Apply_cmb->setText(Tr(kStrApply));
    Done_cmb->setText(Tr(kStrOkMixed));
    // The placeholder of a pixel resolution follows the language too.
    if (pixelRes_chk->isChecked()) SPLRes_txt->setText(Tr(kStrPixelDot));
}

void frmOptions::Form_Load() {
    const Settings& s = app_.settings;
    SetCaptions();
    // Set before the buttons: checking one runs Meters_opt_Click, which would otherwise take the
    // stored unit for a change and convert the boxes. With feet stored, bShownMeters is already
    // false when Meters_opt[1] is checked, so no box is converted.
    bShownMeters = s.bUnitsMeters;
    Meters_opt[0]->setChecked(s.bUnitsMeters);
    Meters_opt[1]->setChecked(!s.bUnitsMeters);
    bShownMeters = s.bUnitsMeters;
    // The unit labels, also when the selection did not change.
    for (QLabel* u : lblUnits) u->setText(UnitLabel(s.bUnitsMeters));
    AutoCor_opt[0]->setChecked(s.bAutoCorrect);
    AutoCor_opt[1]->setChecked(!s.bAutoCorrect);
    // The same guard for the temperature: optTempUnit_Click finds the unit already recorded and
    // leaves the box alone.
    bShownCelsius = s.bCelsius;
    optTempUnit[0]->setChecked(s.bCelsius);
    optTempUnit[1]->setChecked(!s.bCelsius);
    bShownCelsius = s.bCelsius;
    txtTemp->setText(s.bCelsius
                         ? QString::fromStdString(SngToStr(s.fTemperature, UserNumberFormat()))
                         : QString::fromStdString(DblToStr(ShownTemperature(s.fTemperature, false),
                                                           UserNumberFormat())));
    chkShowArrTyp->setChecked(s.bShowNewQuery);
    // The number must be in the box before the check box is set, because ticking it makes
    // pixelRes_chk_Click save the box's number and put the placeholder in its place.
    SPLRes_txt->setText(QString::fromStdString(SngToStr(s.fSPLResolution, UserNumberFormat())));
    pixelRes_chk->setChecked(s.iPixelRes != 0);
    // Replaces what the handler read back from the text by the stored value itself, and supplies
    // it when the box stays unticked and no handler ran.
    fSavedSPLRes = s.fSPLResolution;
    txtGridSize[0]->setText(QString::fromStdString(SngToStr(s.fGridUnitRoom, UserNumberFormat())));
    txtGridSize[1]->setText(
        QString::fromStdString(SngToStr(s.fGridUnitRigging, UserNumberFormat())));
    txtGridSize[2]->setText(QString::fromStdString(SngToStr(s.fGridUnitArea, UserNumberFormat())));
    UpdateApplyButton();
}

void frmOptions::UpdateApplyButton() {
    const Settings& s = app_.settings;
    bool same = Meters_opt[0]->isChecked() == s.bUnitsMeters &&
                Meters_opt[1]->isChecked() == !s.bUnitsMeters &&
                AutoCor_opt[0]->isChecked() == s.bAutoCorrect &&
                AutoCor_opt[1]->isChecked() == !s.bAutoCorrect &&
                optTempUnit[0]->isChecked() == s.bCelsius &&
                optTempUnit[1]->isChecked() == !s.bCelsius;
    const int pixel = pixelRes_chk->isChecked() ? 1 : 0;
    // Under pixel resolution the box holds only the placeholder, so its text is left out of the
    // comparison.
    same = same && pixel == s.iPixelRes &&
           (pixel == 1 || StrToNum(SPLRes_txt->text()) == static_cast<double>(s.fSPLResolution));
    // The setting is in Celsius whatever the display unit, so the typed number is converted before
    // it is compared.
    double t = StrToNum(txtTemp->text());
    t = CelsiusOfTyped(t, !optTempUnit[1]->isChecked());
    same = same && t == static_cast<double>(s.fTemperature);
    same = same && StrToNum(txtGridSize[0]->text()) == static_cast<double>(s.fGridUnitRoom) &&
           StrToNum(txtGridSize[1]->text()) == static_cast<double>(s.fGridUnitRigging) &&
           StrToNum(txtGridSize[2]->text()) == static_cast<double>(s.fGridUnitArea);
    same = same && chkShowArrTyp->isChecked() == s.bShowNewQuery;
    Apply_cmb->setEnabled(!same);
}

void frmOptions::ApplyOptions() {
    // A value typed and applied without leaving its box (Enter, an access key) has not been
    // validated yet: bring every box into range first.
    txtTemp_Validate();
    // Skipped while the box is disabled, since it then shows the placeholder. This has to come
    // before pixelRes_chk is read below: a typed 0 ticks it, so iPixelRes becomes 1 and the 0 is
    // not stored as a resolution.
    if (SPLRes_txt->isEnabled()) SPLRes_txt_Validate();
    for (int i = 0; i < 3; ++i) txtGridSize_Validate(i);

    Settings& s = app_.settings;
    s.bCelsius = optTempUnit[0]->isChecked();
    double t = StrToNum(txtTemp->text());
    t = CelsiusOfTyped(t, s.bCelsius);
    s.fTemperature = ToSingle(t);
    // Needs the new temperature in the settings first, as it works from the state in app_;
    // cmbLambda_Click later takes the speed of sound from there.
    app_.RebuildBandTables();
    // Compared before bUnitsMeters is overwritten on the next line; afterwards the two would
    // always be equal.
    const bool unitChanged = Meters_opt[0]->isChecked() != s.bUnitsMeters;
    s.bUnitsMeters = Meters_opt[0]->isChecked();
    s.bAutoCorrect = AutoCor_opt[0]->isChecked();
    if (!pixelRes_chk->isChecked()) {
        s.fSPLResolution = ToSingle(std::fabs(StrToNum(SPLRes_txt->text())));
    } else if (unitChanged) {
        // The resolution kept aside under pixel resolution is held in the display unit: it
        // follows a new unit as the box's kept value does, so unticking the box later gives
        // the same length, not the old number in the new unit.
        const double k = s.bUnitsMeters ? MetresPerKept(false) : ShownPerMetre(false);
        // k goes from the old unit to the new one. At about 3.28 feet to the metre, a kept 0.1 m
        // becomes 0.328 ft.
        s.fSPLResolution = ToSingle(RoundDecimals(static_cast<double>(s.fSPLResolution) * k, 3));
    }
    s.iPixelRes = pixelRes_chk->isChecked() ? 1 : 0;
    s.bShowNewQuery = chkShowArrTyp->isChecked();
    s.fGridUnitRoom = ToSingle(std::fabs(StrToNum(txtGridSize[0]->text())));
    s.fGridUnitRigging = ToSingle(std::fabs(StrToNum(txtGridSize[1]->text())));
    s.fGridUnitArea = ToSingle(std::fabs(StrToNum(txtGridSize[2]->text())));
    // Emitted after the last setting is stored, so a slot reads a complete set.
    emit applied();
    UpdateApplyButton();
}

void frmOptions::Meters_opt_Click() {
    const bool feet = Meters_opt[1]->isChecked();
    const double k = feet ? ShownPerMetre(false) : MetresPerKept(false);
    for (QLabel* u : lblUnits) u->setText(UnitLabel(!feet));
    // False while Form_Load fills the dialog, so stored numbers are not converted. On a change
    // from metres to feet a room grid of 5 becomes 16.4, and going back gives 5 again at two
    // decimals.
    if (bShownMeters != Meters_opt[0]->isChecked()) {
        // With pixel resolution on, the number to convert is in fSavedSPLRes, as the box shows the
        // placeholder.
        if (!pixelRes_chk->isChecked())
            SPLRes_txt->setText(QString::fromStdString(
                DblToStr(RoundDecimals(StrToNum(SPLRes_txt->text()) * k, 3), UserNumberFormat())));
        else
            fSavedSPLRes = ToSingle(RoundDecimals(static_cast<double>(fSavedSPLRes) * k, 3));
        for (ValidatingEdit* g : txtGridSize)
            g->setText(QString::fromStdString(
                DblToStr(RoundDecimals(StrToNum(g->text()) * k, 2), UserNumberFormat())));
    }
    bShownMeters = Meters_opt[0]->isChecked();
    UpdateApplyButton();
}

void frmOptions::optTempUnit_Click() {
    const double v = StrToNum(txtTemp->text());
    // Converts only when the recorded unit and the chosen one differ: 20 in Celsius becomes 68 in
    // Fahrenheit. Without the record, a second run would convert the 68 again.
    if (bShownCelsius && optTempUnit[1]->isChecked()) {
        txtTemp->setText(
            QString::fromStdString(DblToStr(ShownTemperature(v, false), UserNumberFormat())));
        bShownCelsius = false;
    } else if (!bShownCelsius && optTempUnit[0]->isChecked()) {
        txtTemp->setText(
            QString::fromStdString(DblToStr(CelsiusOfTyped(v, false), UserNumberFormat())));
        bShownCelsius = true;
    }
    UpdateApplyButton();
}

void frmOptions::pixelRes_chk_Click() {
    if (pixelRes_chk->isChecked()) {
        SPLRes_txt->setEnabled(false);
        // Must be read before the placeholder overwrites the text; unticking writes this number
        // back.
        fSavedSPLRes = ToSingle(StrToNum(SPLRes_txt->text()));
        SPLRes_txt->setText(Tr(kStrPixelDot));
    } else {
        SPLRes_txt->setEnabled(true);
        SPLRes_txt->setText(QString::fromStdString(SngToStr(fSavedSPLRes, UserNumberFormat())));
    }
    UpdateApplyButton();
}

void frmOptions::cmbLambda_Click() {
    // One eighth of the wavelength at 1 kHz, at the speed of sound last applied.
    pixelRes_chk->setChecked(false);
    // Unticking has by now enabled the box and put the saved number back, so the result must be
    // written after it.
    const double c = app_.bands.fSoundSpeed;
    // The result is rounded to thousandths of the shown unit, with halves going to the even digit:
    // a speed of 344 gives 43, shown as 0.043 m, and 340 gives 42.5, rounded to 42 and shown as
    // 0.042 m. In feet 344 gives 0.141.
    if (Meters_opt[0]->isChecked())
        SPLRes_txt->setText(QString::fromStdString(
            DblToStr(RoundHalfEven(c * 1000 / 8000) / 1000, UserNumberFormat())));
    else
        SPLRes_txt->setText(QString::fromStdString(DblToStr(
            RoundHalfEven(c * (1000.0 * ShownPerMetre(false)) / 8000) / 1000, UserNumberFormat())));
}

void frmOptions::cmdDefault_Click() {
    // The units come first because switching them converts the boxes: with feet showing, a 5
    // written before this would end as 1.52. Nothing reaches the settings until Apply or Ok.
    Meters_opt[0]->setChecked(true);
    AutoCor_opt[0]->setChecked(true);
    optTempUnit[0]->setChecked(true);
    txtTemp->setText("21");
    // Unticking writes the saved number into the box, so this has to precede the default.
    pixelRes_chk->setChecked(false);
    // Formatted rather than written as a literal, so that the decimal sign is the user's.
    SPLRes_txt->setText(QString::fromStdString(DblToStr(0.1, UserNumberFormat())));
    txtGridSize[0]->setText("5");
    txtGridSize[1]->setText(QString::fromStdString(DblToStr(0.5, UserNumberFormat())));
    txtGridSize[2]->setText("1");
}

void frmOptions::txtTemp_Validate() {
    float t = ToSingle(StrToNum(txtTemp->text()));
    const bool fahrenheit = !optTempUnit[0]->isChecked();
    // The limits are in Celsius, so a Fahrenheit entry is converted, limited and converted back:
    // 68 is tested as 20.
    t = ToSingle(CelsiusOfTyped(t, !fahrenheit));
    if (t > kMaxTemperature) t = kMaxTemperature;
    if (t < kMinTemperature) t = kMinTemperature;
    t = ToSingle(ShownTemperature(t, !fahrenheit));
    txtTemp->setText(QString::fromStdString(SngToStr(t, UserNumberFormat())));
}

void frmOptions::SPLRes_txt_Validate() {
    // A minus sign is dropped: -0.5 becomes 0.5.
    const double v = std::fabs(StrToNum(SPLRes_txt->text()));
    SPLRes_txt->setText(QString::fromStdString(DblToStr(v, UserNumberFormat())));
    // Zero stands for pixel resolution. Ticking the box runs pixelRes_chk_Click, which replaces
    // the 0 just written with the placeholder and disables the box.
    if (v == 0) pixelRes_chk->setChecked(true);
}

void frmOptions::txtGridSize_Validate(int i) {
    ValidatingEdit* box = txtGridSize[static_cast<size_t>(i)];
    const float v = ToSingle(std::fabs(StrToNum(box->text())));
    // A spacing of 0 is not accepted: it becomes 1 in the unit on display, a metre or a foot. The
    // test comes after ToSingle, so a number too small for a float counts as 0 too.
    box->setText(v == 0 ? QString("1") : QString::fromStdString(SngToStr(v, UserNumberFormat())));
    UpdateApplyButton();
}

}  // namespace orpa
