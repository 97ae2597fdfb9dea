#pragma once
// The About box: the program's title and version, a description, the development credit,
// and a button that starts a system-information tool.
//
// The tool is whatever executable the settings store names under "Tools"/"SystemInfo";
// nothing is guessed or searched for. Without one, or when it fails to start, the box says
// "System Information Is Unavailable At This Time".

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace orpa {

class SettingsStore;
class UserDialogs;

inline constexpr const char* kSectionTools = "Tools";
inline constexpr const char* kKeySystemInfo = "SystemInfo";

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    // The box without a system-information tool says so through dialogs.
    frmAbout(SettingsStore& store, UserDialogs& dialogs, QWidget* parent = nullptr);
    void SetCaptions();
    // Starts the system-information tool, or shows that there is none. True when started.
    bool StartSysInfo();

    QLabel *imgVelmor_Logo, *Image2, *lblTitle, *lblVersion, *lblDescription, *lblDisclaimer;
    std::array<QFrame*, 2> Line1;
    QPushButton *cmdOK, *cmdSysInfo;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Places the controls by the design's twips at the window's font, and fits the window.
    void PlaceControls();
    bool built_ = false;  // the controls are made (a font change can come before)
    void ShowTitleAndVersion();
    SettingsStore& store_;
    UserDialogs& dialogs_;
};

}  // namespace orpa
