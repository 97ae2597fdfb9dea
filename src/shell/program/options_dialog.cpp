/*
 * Edits the general settings held in app_.settings through a set of controls. Form_Load copies the
 * settings into the controls, the click handlers convert the shown numbers when a unit changes,
 * the validate handlers bring typed text into range, and ApplyOptions writes everything back.
 * UpdateApplyButton compares controls and settings to enable Apply. Lengths are stored in the unit
 * shown, the temperature in Celsius whatever is shown. bShownMeters and bShownCelsius record the
 * unit the box texts are in at the moment, which keeps a number from being converted twice.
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
#include <cmath>

#include "model/numeric.h"
#include "model/units.h"
#include "shell/app_state.h"
#include "shell/language_service.h"
#include "shell/program/artwork.h"
#include "shell/ui_util.h"
#include "shell/validating_edit.h"

namespace orpa {

namespace {

// The parent matters: Qt makes radio buttons with the same parent exclusive, so each pair needs a
// group box of its own.
QRadioButton* Radio(QWidget* parent) {
    return new QRadioButton(parent);
}

}  // namespace

frmOptions::frmOptions(AppState& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("frmOptions");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Frame1 = new QGroupBox(this);
    Meters_opt = {Radio(Frame1), Radio(Frame1)};
    auto* l1 = new QHBoxLayout(Frame1);
    l1->addWidget(Meters_opt[0]);
    l1->addWidget(Meters_opt[1]);
    l1->addStretch();

    Frame2 = new QGroupBox(this);
    Label1 = new QLabel(Frame2);
    AutoCor_opt = {Radio(Frame2), Radio(Frame2)};
    auto* l2 = new QHBoxLayout(Frame2);
    l2->addWidget(Label1);
    l2->addWidget(AutoCor_opt[0]);
    l2->addWidget(AutoCor_opt[1]);
    l2->addStretch();

    fraTemp = new QGroupBox(this);
    txtTemp = new ValidatingEdit(fraTemp);
    txtTemp->setObjectName("txtTemp");
    optTempUnit = {Radio(fraTemp), Radio(fraTemp)};
    auto* lt = new QHBoxLayout(fraTemp);
    lt->addWidget(txtTemp);
    lt->addWidget(optTempUnit[0]);
    lt->addWidget(optTempUnit[1]);
    lt->addStretch();

    Frame3 = new QGroupBox(this);
    Label2 = new QLabel(Frame3);
    SPLRes_txt = new ValidatingEdit(Frame3);
    SPLRes_txt->setObjectName("SPLRes_txt");
    pixelRes_chk = new QCheckBox(Frame3);
    cmbLambda = new QPushButton(Frame3);
    // These start as children of the dialog; adding them to the layouts of Frame3 and fraGrid
    // moves them into those boxes.
    for (auto& u : lblUnits) u = new QLabel(this);
    auto* l3 = new QGridLayout(Frame3);
    l3->addWidget(Label2, 0, 0, 1, 4);
    l3->addWidget(SPLRes_txt, 1, 0);
    l3->addWidget(lblUnits[3], 1, 1);
    l3->addWidget(pixelRes_chk, 1, 2);
    l3->addWidget(cmbLambda, 1, 3);
    l3->setColumnStretch(4, 1);

    fraGrid = new QGroupBox(this);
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

    Frame4 = new QGroupBox(this);
    chkShowArrTyp = new QCheckBox(Frame4);
    auto* l4 = new QHBoxLayout(Frame4);
    l4->addWidget(chkShowArrTyp);

    cmdDefault = new QPushButton(this);
    Cancel_cmb = new QPushButton(this);
    Apply_cmb = new QPushButton(this);
    Done_cmb = new QPushButton(this);
    // In a QDialog a push button is auto-default and would take over Enter while it has the focus.
    // With that off, Enter stays with Done_cmb.
    for (QPushButton* b : {cmdDefault, Cancel_cmb, Apply_cmb, Done_cmb, cmbLambda})
        b->setAutoDefault(false);
    Done_cmb->setDefault(true);

    imgVelmor_Logo = new QLabel(this);
    imgVelmor_Logo->setPixmap(MakerLogo(QSize(71, 66)));
    imgVelmor_Logo->setFixedSize(71, 66);

    for (QLineEdit* e : {static_cast<QLineEdit*>(txtTemp), static_cast<QLineEdit*>(SPLRes_txt)})
        e->setFixedWidth(80);
    for (auto* e : txtGridSize) e->setFixedWidth(80);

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
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Option buttons run their handler when they become selected, check boxes when their
    // state changes, as when code sets them.
    for (QRadioButton* b : Meters_opt)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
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

    // Must come last: it sets controls whose signals are already connected and relies on those
    // handlers, for instance to disable the resolution box.
    Form_Load();
}

// Runs at load and again on a language change. It replaces captions only, so numbers typed but not
// yet applied survive.
void frmOptions::SetCaptions() {
    setWindowTitle(Tr(112));
    Frame1->setTitle(Tr(137));
    Meters_opt[0]->setText(Tr(139));
    Meters_opt[1]->setText(Tr(138));
    Frame2->setTitle(Tr(135));
    Label1->setText(Tr(136));
    AutoCor_opt[0]->setText(Tr(79));
    AutoCor_opt[1]->setText(Tr(80));
    fraTemp->setTitle(Tr(125));
    optTempUnit[0]->setText(Tr(127));
    optTempUnit[1]->setText(Tr(126));
    Frame3->setTitle(Tr(128));
    Label2->setText(Tr(131));
    pixelRes_chk->setText(Tr(130));
    cmbLambda->setText(Tr(129));
    fraGrid->setTitle(Tr(122));
    lblGrid[0]->setText(Tr(124));
    lblGrid[1]->setText(Tr(8));
    lblGrid[2]->setText(Tr(123));
    Frame4->setTitle(Tr(268));
    chkShowArrTyp->setText(Tr(269));
    cmdDefault->setText(Tr(121));
    Cancel_cmb->setText(Tr(132));
    Apply_cmb->setText(Tr(133));
    Done_cmb->setText(Tr(134));
    // The placeholder of a pixel resolution follows the language too.
    if (pixelRes_chk->isChecked()) SPLRes_txt->setText(Tr(232));
}

void frmOptions::Form_Load() {
    const Settings& s = app_.settings;
    SetCaptions();
    // Set before the buttons, because checking one runs Meters_opt_Click at once. With the flag
    // already equal to the new state, that handler converts nothing; otherwise it would scale
    // boxes that are not filled yet.
    bShownMeters = s.bUnitsMeters;
    Meters_opt[0]->setChecked(s.bUnitsMeters);
    Meters_opt[1]->setChecked(!s.bUnitsMeters);
    bShownMeters = s.bUnitsMeters;
    // The unit labels, also when the selection did not change.
    for (QLabel* u : lblUnits) u->setText(s.bUnitsMeters ? "m" : "ft");
    AutoCor_opt[0]->setChecked(s.bAutoCorrect);
    AutoCor_opt[1]->setChecked(!s.bAutoCorrect);
    bShownCelsius = s.bCelsius;
    optTempUnit[0]->setChecked(s.bCelsius);
    optTempUnit[1]->setChecked(!s.bCelsius);
    bShownCelsius = s.bCelsius;
    // The setting is in Celsius, so a stored 21 is shown as 21 * 1.8 + 32 = 69.8 in Fahrenheit.
    txtTemp->setText(s.bCelsius ? SngText(s.fTemperature)
                                : DblText(static_cast<double>(s.fTemperature) * 1.8 + 32));
    chkShowArrTyp->setChecked(s.bShowNewQuery);
    SPLRes_txt->setText(SngText(s.fSPLResolution));
    // The number has to be in the box before this tick: pixelRes_chk_Click keeps the box text
    // aside and puts the placeholder there. In the other order the number would overwrite the
    // placeholder.
    pixelRes_chk->setChecked(s.iPixelRes != 0);
    // Without pixel resolution the handler has not run, so the kept value is set here for both
    // cases.
    fSavedSPLRes = s.fSPLResolution;
    txtGridSize[0]->setText(SngText(s.fGridUnitRoom));
    txtGridSize[1]->setText(SngText(s.fGridUnitRigging));
    txtGridSize[2]->setText(SngText(s.fGridUnitArea));
    UpdateApplyButton();
}

// Apply is enabled as soon as one control differs from its setting. Several handlers call this
// while Form_Load is still filling the boxes, so the result counts only after its last call there.
void frmOptions::UpdateApplyButton() {
    const Settings& s = app_.settings;
    bool same = Meters_opt[0]->isChecked() == s.bUnitsMeters &&
                Meters_opt[1]->isChecked() == !s.bUnitsMeters &&
                AutoCor_opt[0]->isChecked() == s.bAutoCorrect &&
                AutoCor_opt[1]->isChecked() == !s.bAutoCorrect &&
                optTempUnit[0]->isChecked() == s.bCelsius &&
                optTempUnit[1]->isChecked() == !s.bCelsius;
    const int pixel = pixelRes_chk->isChecked() ? 1 : 0;
    // Under pixel resolution the box holds the placeholder and not a number, so its text is left
    // out of the comparison.
    same = same && pixel == s.iPixelRes &&
           (pixel == 1 || TextValue(SPLRes_txt->text()) == static_cast<double>(s.fSPLResolution));
    double t = TextValue(txtTemp->text());
    if (optTempUnit[1]->isChecked()) t = (t - 32) / 1.8;
    same = same && t == static_cast<double>(s.fTemperature);
    same = same && TextValue(txtGridSize[0]->text()) == static_cast<double>(s.fGridUnitRoom) &&
           TextValue(txtGridSize[1]->text()) == static_cast<double>(s.fGridUnitRigging) &&
           TextValue(txtGridSize[2]->text()) == static_cast<double>(s.fGridUnitArea);
    same = same && chkShowArrTyp->isChecked() == s.bShowNewQuery;
    Apply_cmb->setEnabled(!same);
}

void frmOptions::ApplyOptions() {
    // A value typed and applied without leaving its box (Enter, an access key) has not been
    // validated yet: bring every box into range first.
    txtTemp_Validate();
    // A disabled box holds the placeholder, which must not be parsed and rewritten as a number. A
    // typed 0 ticks pixelRes_chk here, so the branch further down already sees pixel resolution
    // and the stored length is not overwritten with 0.
    if (SPLRes_txt->isEnabled()) SPLRes_txt_Validate();
    for (int i = 0; i < 3; ++i) txtGridSize_Validate(i);

    Settings& s = app_.settings;
    s.bCelsius = optTempUnit[0]->isChecked();
    double t = TextValue(txtTemp->text());
    if (!s.bCelsius) t = (t - 32) / 1.8;
    s.fTemperature = ToSingle(t);
    // Comes after the temperature is stored. The rebuild runs on each apply, whether or not the
    // temperature changed.
    app_.RebuildBandTables();
    // Has to be read before the next line overwrites the old unit.
    const bool unitChanged = Meters_opt[0]->isChecked() != s.bUnitsMeters;
    s.bUnitsMeters = Meters_opt[0]->isChecked();
    s.bAutoCorrect = AutoCor_opt[0]->isChecked();
    if (!pixelRes_chk->isChecked()) {
        s.fSPLResolution = ToSingle(std::fabs(TextValue(SPLRes_txt->text())));
    } else if (unitChanged) {
        // The resolution kept aside under pixel resolution is held in the display unit: it
        // follows a new unit as the box's kept value does, so unticking the box later gives
        // the same length, not the old number in the new unit.
        const double k = s.bUnitsMeters ? kMetresPerFootF : kFeetPerMetre;
        // bUnitsMeters is already the new unit here, so k leads to it: a stored 0.1 m becomes
        // 0.328 ft.
        s.fSPLResolution = ToSingle(RoundDecimals(static_cast<double>(s.fSPLResolution) * k, 3));
    }
    s.iPixelRes = pixelRes_chk->isChecked() ? 1 : 0;
    app_.InvalidateMapGrid();
    s.bShowNewQuery = chkShowArrTyp->isChecked();
    s.fGridUnitRoom = ToSingle(std::fabs(TextValue(txtGridSize[0]->text())));
    s.fGridUnitRigging = ToSingle(std::fabs(TextValue(txtGridSize[1]->text())));
    s.fGridUnitArea = ToSingle(std::fabs(TextValue(txtGridSize[2]->text())));
    UpdateApplyButton();
}

// Converts the lengths when the unit really changes. The factor goes from the unit in bShownMeters
// to the selected one, so the flag may be updated only after the boxes are converted. Under pixel
// resolution the box shows the placeholder, and fSavedSPLRes is converted in its place.
void frmOptions::Meters_opt_Click() {
    const bool feet = Meters_opt[1]->isChecked();
    const double k = feet ? kFeetPerMetre : kMetresPerFootF;
    for (QLabel* u : lblUnits) u->setText(feet ? "ft" : "m");
    if (bShownMeters != Meters_opt[0]->isChecked()) {
        if (!pixelRes_chk->isChecked())
            SPLRes_txt->setText(DblText(RoundDecimals(TextValue(SPLRes_txt->text()) * k, 3)));
        else
            fSavedSPLRes = ToSingle(RoundDecimals(static_cast<double>(fSavedSPLRes) * k, 3));
        // Two decimals are kept: 5 m becomes 16.4 ft, and switching back gives 4.99872, rounded to
        // 5 again.
        for (ValidatingEdit* g : txtGridSize)
            g->setText(DblText(RoundDecimals(TextValue(g->text()) * k, 2)));
    }
    bShownMeters = Meters_opt[0]->isChecked();
    UpdateApplyButton();
}

// Converts only when the selected unit differs from the one the text is in: 21 becomes 69.8 once,
// and a second call with Fahrenheit still selected leaves it alone.
void frmOptions::optTempUnit_Click() {
    const double v = TextValue(txtTemp->text());
    if (bShownCelsius && optTempUnit[1]->isChecked()) {
        txtTemp->setText(DblText(v * 1.8 + 32));
        bShownCelsius = false;
    } else if (!bShownCelsius && optTempUnit[0]->isChecked()) {
        txtTemp->setText(DblText((v - 32) / 1.8));
        bShownCelsius = true;
    }
    UpdateApplyButton();
}

// Swaps the box between a length and the placeholder. fSavedSPLRes holds the length meanwhile, so
// it must be read before the text is replaced; unticking puts it back.
void frmOptions::pixelRes_chk_Click() {
    if (pixelRes_chk->isChecked()) {
        SPLRes_txt->setEnabled(false);
        fSavedSPLRes = ToSingle(TextValue(SPLRes_txt->text()));
        SPLRes_txt->setText(Tr(232));
    } else {
        SPLRes_txt->setEnabled(true);
        SPLRes_txt->setText(SngText(fSavedSPLRes));
    }
    UpdateApplyButton();
}

// The wavelength at 1 kHz is c / 1000 metres, so an eighth is c / 8000. It is worked out in
// thousandths of the shown unit, rounded to a whole number and divided by 1000. With c = 340 the
// metre branch gives 42.5, which rounds to the even 42, and shows 0.042. Unticking first
// re-enables the box and restores the kept length, which the result then replaces.
void frmOptions::cmbLambda_Click() {
    // One eighth of the wavelength at 1 kHz, at the speed of sound last applied.
    pixelRes_chk->setChecked(false);
    const double c = app_.bands.fSoundSpeed;
    if (Meters_opt[0]->isChecked())
        SPLRes_txt->setText(DblText(RoundHalfEven(c * 1000 / 8000) / 1000));
    else
        SPLRes_txt->setText(DblText(RoundHalfEven(c * 3280.8399200439453 / 8000) / 1000));
}

// Changes the controls only; the settings follow at the next apply. The units come first because
// the numbers below are metres and Celsius, and a later unit switch would convert them. Pixel
// resolution is unticked before the 0.1 is set, since its handler writes the kept length into the
// box.
void frmOptions::cmdDefault_Click() {
    Meters_opt[0]->setChecked(true);
    AutoCor_opt[0]->setChecked(true);
    optTempUnit[0]->setChecked(true);
    txtTemp->setText("21");
    pixelRes_chk->setChecked(false);
    SPLRes_txt->setText(DblText(0.1));
    txtGridSize[0]->setText("5");
    txtGridSize[1]->setText(DblText(0.5));
    txtGridSize[2]->setText("1");
}

// The limits are in Celsius, so a Fahrenheit entry is converted, limited and converted back. Both
// units thus obey the same range.
void frmOptions::txtTemp_Validate() {
    float t = ToSingle(TextValue(txtTemp->text()));
    const bool fahrenheit = !optTempUnit[0]->isChecked();
    if (fahrenheit) t = ToSingle((static_cast<double>(t) - 32) / 1.8);
    if (t > kMaxTemperature) t = kMaxTemperature;
    if (t < kMinTemperature) t = kMinTemperature;
    if (fahrenheit) t = ToSingle(static_cast<double>(t) * 1.8 + 32);
    txtTemp->setText(SngText(t));
}

// Drops the sign, so -0.25 becomes 0.25, and takes 0 as a request for pixel resolution. The tick
// comes after setText because its handler replaces the text with the placeholder.
void frmOptions::SPLRes_txt_Validate() {
    const double v = std::fabs(TextValue(SPLRes_txt->text()));
    SPLRes_txt->setText(DblText(v));
    if (v == 0) pixelRes_chk->setChecked(true);
}

// A spacing is never left at zero: 0 becomes 1 in whichever unit is shown, and -2 becomes 2.
void frmOptions::txtGridSize_Validate(int i) {
    ValidatingEdit* box = txtGridSize[static_cast<size_t>(i)];
    const float v = ToSingle(std::fabs(TextValue(box->text())));
    box->setText(v == 0 ? QString("1") : SngText(v));
    UpdateApplyButton();
}

}  // namespace orpa
