#pragma once
// Text boxes that commit their input.
//
// A typed value is committed when the Enter key comes up in the box and whenever the box
// loses the focus (to another control or another window), but only when the user typed into
// the box since its last commit: moving the focus through boxes, a dialog taking the focus or
// Enter in an untouched box commits nothing, so it changes no value and marks nothing
// changed. Losing the focus to a popup (a menu, the box's own context menu) does not commit:
// menu commands commit the focused box themselves before they run
// (FrmMain::CommitFocusedInput). Commit() from code always commits.
//
// A commit emits `validate()`; while its handlers run, Kind() tells whether the Enter key
// or the loss of the focus (or code, through Commit()) committed. While a handler of that
// signal runs (it may show a message box, which takes the focus away), a second commit of the
// same box is ignored, so one input never runs its handler twice. Every edit the user makes
// as it is typed is QLineEdit::textEdited (code that sets the text does not emit it).

#include <QLineEdit>
#include <QPlainTextEdit>

namespace orpa {

// What committed a box's input.
enum class CommitKind { kCode, kEnter, kFocusLoss };

class CommitLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CommitLineEdit(QWidget* parent = nullptr);

    // Runs the commit now (the box's Validate): emits validate() unless a commit of this box
    // is already running. The box's text is then a value for the model (HoldsNewValue).
    void Commit(orpa::CommitKind kind = orpa::CommitKind::kCode);
    bool IsCommitting() const { return committing_; }
    // The user typed into the box since it was last committed (or filled by code).
    bool HasUncommittedEdit() const { return edited_; }
    // What runs the current commit (kCode outside a commit).
    orpa::CommitKind Kind() const { return kind_; }
    // The box holds numbers: its width is that of the longest number text the window shows
    // ("-000.00"), at the box's font, also after the font changes.
    void SetNumberBox();
    // The box holds a value the user gave (typed into it, or worked out from what was typed
    // into another box) that the model has not taken yet. Every edit and every commit sets
    // it; the page clears it when the model takes the box's value or the box shows the
    // model's value again. Only such a box is read back into the model: the others show the
    // model's value rounded.
    bool HoldsNewValue() const { return newValue_; }
    void SetHoldsNewValue(bool on) { newValue_ = on; }

  signals:
    void validate();

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FitNumberWidth();

    bool committing_ = false;
    bool numberBox_ = false;
    bool enterDown_ = false;  // an Enter was pressed in this box and has not come up yet
    bool edited_ = false;
    bool newValue_ = false;
    orpa::CommitKind kind_ = orpa::CommitKind::kCode;
};

// The multi-line text box (project comment): commits on focus loss only, as Enter starts a
// new line there. Keeps at most maxLength characters.
class CommitTextEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit CommitTextEdit(QWidget* parent = nullptr);

    void Commit();
    // The user typed into the box since it was last committed (or filled by code).
    bool HasUncommittedEdit() const;
    void SetMaxLength(int n) { maxLength_ = n; }
    int MaxLength() const { return maxLength_; }

  signals:
    void validate();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void TrimToMaxLength();

    bool committing_ = false;
    int maxLength_ = 32767;
};

}  // namespace orpa
