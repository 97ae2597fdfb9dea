#pragma once
// A line edit with a Validate event: `validate` is emitted when the box loses the focus to
// another control of its window (not when the whole window is deactivated), and, for boxes
// that commit on Enter, when Enter is released in it. A second emission while the first is
// still running (its handler showing a message, say) is dropped.

#include <QLineEdit>

namespace orpa {

class ValidatingEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit ValidatingEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    // Whether Enter (key up) also validates; off by default.
    void setValidateOnEnter(bool on) { validateOnEnter_ = on; }
    // Runs the validation now, as leaving the box would.
    void runValidate();

  signals:
    void validate();
    // Key released in the box (after the text changed), for handlers that follow typing.
    void keyUp(int key);

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    bool validateOnEnter_ = false;
    bool inValidate_ = false;
};

}  // namespace orpa
