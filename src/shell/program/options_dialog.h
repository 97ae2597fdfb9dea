#pragma once
// General Options: length unit, auto-correction, air temperature and its unit, SPL map
// resolution, the three grid spacings and the start-up system question.
//
// The dialog edits the settings of an AppState only: Apply and Ok write them at once (and
// rebuild the band tables) and tell the window that opened it (applied: its SPL map grid is
// built anew); the store is written at exit. Cancel and the close box apply nothing, but what
// an earlier Apply did stays.

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orpa {

struct AppState;
class ValidatingEdit;

class frmOptions : public QDialog {
    Q_OBJECT
  public:
    explicit frmOptions(AppState& app, QWidget* parent = nullptr);

    void SetCaptions();

  signals:
    // The settings were written (Apply or Ok): what depends on them must be built anew.
    void applied();

  public:
    // Controls (public so the window can be driven by tests).
    QGroupBox *Frame1, *Frame2, *fraTemp, *Frame3, *fraGrid, *Frame4;
    std::array<QRadioButton*, 2> Meters_opt;  // 0 metres, 1 feet
    QLabel* Label1;
    std::array<QRadioButton*, 2> AutoCor_opt;  // 0 yes, 1 no
    ValidatingEdit* txtTemp;
    std::array<QRadioButton*, 2> optTempUnit;  // 0 Celsius, 1 Fahrenheit
    QLabel* Label2;
    ValidatingEdit* SPLRes_txt;
    QCheckBox* pixelRes_chk;
    QPushButton* cmbLambda;
    std::array<QLabel*, 3> lblGrid;
    std::array<ValidatingEdit*, 3> txtGridSize;
    std::array<QLabel*, 4> lblUnits;  // 0..2 grids, 3 SPL resolution
    QCheckBox* chkShowArrTyp;
    QPushButton *cmdDefault, *Cancel_cmb, *Apply_cmb, *Done_cmb;
    QLabel* imgVelmor_Logo;

  private:
    void Form_Load();
    void UpdateApplyButton();
    void ApplyOptions();
    void Meters_opt_Click();
    void optTempUnit_Click();
    void pixelRes_chk_Click();
    void cmbLambda_Click();
    void cmdDefault_Click();
    void txtTemp_Validate();
    void SPLRes_txt_Validate();
    void txtGridSize_Validate(int i);

    AppState& app_;
    float fSavedSPLRes = 0;
    bool bShownMeters = true;
    bool bShownCelsius = true;
};

}  // namespace orpa
