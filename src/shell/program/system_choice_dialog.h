#pragma once
// The start-up question for the loudspeaker system of the first project (standard or
// compact), asked while the main window loads when the settings say so.

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orpa {

struct Settings;

class frmNewCorS : public QDialog {
    Q_OBJECT
  public:
    // OK writes settings.bNewCompact and settings.bShowNewQuery; closing the dialog in any
    // other way leaves both as they were.
    explicit frmNewCorS(Settings& settings, QWidget* parent = nullptr);
    void SetCaptions();

    QGroupBox* fraSel;
    std::array<QRadioButton*, 2> optSystem;  // 0 standard, 1 compact
    QFrame* LineDivider;
    QCheckBox* chkShowOnStartup;
    QPushButton* OKButton;

  private:
    void OKButton_Click();
    Settings& settings_;
};

// Shows the question modally, owned by `owner`.
void ShowSystemChoice(Settings& settings, QWidget* owner);

}  // namespace orpa
