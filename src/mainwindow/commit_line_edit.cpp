#include "mainwindow/commit_line_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include "shell/base/ui_util.h"

namespace orpa {

namespace {

bool CommitsOnFocusLoss(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason;
}

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

CommitLineEdit::CommitLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        edited_ = true;
        newValue_ = true;
    });
}

void CommitLineEdit::SetNumberBox() {
    numberBox_ = true;
    FitNumberWidth();
}

void CommitLineEdit::FitNumberWidth() {
    setFixedWidth(LineBoxWidthFor(this, {QStringLiteral("-000.00")}));
}

void CommitLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (numberBox_ && event->type() == QEvent::FontChange) FitNumberWidth();
}

void CommitLineEdit::Commit(orpa::CommitKind kind) {
    if (committing_) return;
    committing_ = true;
    edited_ = false;
    newValue_ = true;  // what the box holds now is what it commits
    kind_ = kind;
    struct Reset {
        bool& f;
        orpa::CommitKind& k;
        ~Reset() {
            f = false;
            k = orpa::CommitKind::kCode;
        }
    } reset{committing_, kind_};
    emit validate();
}

void CommitLineEdit::keyPressEvent(QKeyEvent* event) {
    // Enter commits when the key comes up; the press itself must not reach a default button.
    if (IsEnter(event)) {
        if (!event->isAutoRepeat()) enterDown_ = true;
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CommitLineEdit::keyReleaseEvent(QKeyEvent* event) {
    if (IsEnter(event) && !event->isAutoRepeat()) {
        event->accept();
        // Only an Enter pressed in this box commits it: the release of the Enter that
        // accepted a dialog arrives here once the dialog has closed, and is no edit. An Enter
        // in a box nobody typed into since its last commit changes nothing.
        if (enterDown_) {
            enterDown_ = false;
            if (edited_) Commit(orpa::CommitKind::kEnter);
        }
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void CommitLineEdit::focusOutEvent(QFocusEvent* event) {
    enterDown_ = false;
    QLineEdit::focusOutEvent(event);
    // Moving through boxes is no edit: only what was typed since the last commit is committed
    // (a box shows its value rounded, and committing that would change the value).
    if (CommitsOnFocusLoss(event->reason()) && edited_) Commit(orpa::CommitKind::kFocusLoss);
}

CommitTextEdit::CommitTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &CommitTextEdit::TrimToMaxLength);
}

bool CommitTextEdit::HasUncommittedEdit() const {
    return document()->isModified();
}

void CommitTextEdit::Commit() {
    if (committing_) return;
    committing_ = true;
    document()->setModified(false);
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{committing_};
    emit validate();
}

void CommitTextEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (CommitsOnFocusLoss(event->reason()) && HasUncommittedEdit()) Commit();
}

void CommitTextEdit::TrimToMaxLength() {
    const QString text = toPlainText();
    if (text.size() <= maxLength_) return;
    QSignalBlocker block(this);
    QTextCursor cursor = textCursor();
    const int pos = cursor.position();
    setPlainText(text.left(maxLength_));
    document()->setModified(true);  // still the user's edit, only cut to length
    cursor = textCursor();
    cursor.setPosition(qMin(pos, maxLength_));
    setTextCursor(cursor);
}

}  // namespace orpa
