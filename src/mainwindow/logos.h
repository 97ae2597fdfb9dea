#pragma once
// The maker's logo and the two family logos, drawn from text so that they stay sharp at any
// screen resolution.

#include <QFrame>
#include <QStringList>

namespace orpa {

class LogoWidget : public QFrame {
    Q_OBJECT
  public:
    // lines[0] is drawn large, the other lines small below it.
    LogoWidget(QWidget* parent, const QString& name, QStringList lines, QColor ink, QColor paper);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QFont TitleFont() const;
    QFont SubFont() const;

    QStringList lines_;
    QColor ink_;
    QColor paper_;
};

// fraVelmorLogo with imgVelmor_Logo.
LogoWidget* MakeMakerLogo(QWidget* parent);
// pbxSorvaneLogo(0) (standard system) and pbxSorvaneLogo(1) (compact system); both 150 px wide.
LogoWidget* MakeFamilyLogo(QWidget* parent, int arrayType);

}  // namespace orpa
