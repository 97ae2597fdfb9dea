#pragma once
// The splash window: white, borderless, above all others, showing the program's title and
// version while the system data load. Its timer (500 ms) runs the loader on the first tick
// and closes the splash on the fourth, so it stays up for the load and 1.5 s more.

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;

namespace orpa {

class frmSplashScreen : public QDialog {
    Q_OBJECT
  public:
    // load runs on the first tick; when it returns false the splash closes at once
    // (rejected), so that the caller can report the failure with nothing covering it.
    explicit frmSplashScreen(std::function<bool()> load, int intervalMs = 500,
                             QWidget* parent = nullptr);
    void SetCaptions();
    // Esc and the window manager's close do not end the splash: only its timer does.
    void reject() override {}

    QLabel *Image1, *imgSplash, *lblTitle;
    QTimer SplashTimer;
    int16_t iSplashTick = 0;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void SplashTimer_Timer();
    std::function<bool()> load_;
};

}  // namespace orpa
