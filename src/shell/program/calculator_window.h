#pragma once
// The triangle calculator: three sides in, the deflection between side 2 and side 3 out,
// and the triangle drawn to scale. A small tool window that stays above the others and can
// be left open while working; closing it discards it, the next opening starts afresh.

#include <QWidget>
#include <array>
#include <optional>

#include "shell/core/triangle.h"

class QLabel;

namespace orpa {

class ValidatingEdit;

// The picture of the calculator: the triangle in its user scale, or a message.
class TrianglePictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit TrianglePictureBox(QWidget* parent = nullptr);
    void Clear();
    void ShowMessage(const QString& text);
    void ShowPicture(const TrianglePicture& picture);
    const std::optional<TrianglePicture>& picture() const { return picture_; }
    const QString& message() const { return message_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<TrianglePicture> picture_;
    QString message_;
};

class frmCalc : public QWidget {
    Q_OBJECT
  public:
    // unitsMeters: the length unit shown beside the sides (not updated while open).
    explicit frmCalc(bool unitsMeters, QWidget* parent = nullptr);
    void SetCaptions();
    void CalcTriangle(int field = 0);

    QLabel *Label16, *Label18, *Label20, *Label21;
    ValidatingEdit *txtLength, *txtXone, *txtXtwo, *txtAngle;
    std::array<QLabel*, 3> lblUnits;
    QLabel* lblAngleMeas;
    TrianglePictureBox* Calc_pbx;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Places the controls by the design's twips at the window's font, and fits the window.
    void PlaceControls();
    bool built_ = false;  // the controls are made (a font change can come before)
    void SideValidate(ValidatingEdit* box, int field);
    bool bLoading = false;
};

// Shows the calculator without blocking; a second call brings the open one to the front.
frmCalc* ShowCalculator(bool unitsMeters);

}  // namespace orpa
