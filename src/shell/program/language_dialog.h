#pragma once
// Language choice: the language list (each language under its own name) and whether to ask
// again at the next start. Owns the settings section "MultiLang".

#include <QDialog>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orpa {

class SettingsStore;

class LanguageSelect : public QDialog {
    Q_OBJECT
  public:
    // At start-up (IsStartup true): applies the stored language and asks only when the store
    // says so. From the menu (false): always asks. After the dialog was shown, the language,
    // its name and the start-up choice are written to the store.
    static void ShowDialog(SettingsStore& store, bool IsStartup = true, QWidget* parent = nullptr);

    explicit LanguageSelect(QWidget* parent = nullptr);
    void SetCaptions();
    void FillLanguageList();

    QListWidget* LanguageList;
    QCheckBox* chkShowOnStartup;
    QPushButton* OKButton;
    bool bShowDialog = true;

  private:
    void OKButton_Click();
};

}  // namespace orpa
