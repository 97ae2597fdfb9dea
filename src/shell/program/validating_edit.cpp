/*
 * Funnels focus loss and Enter into one guarded signal, after QLineEdit has handled the event
 * itself.
 */
#include "shell/program/validating_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace orpa {

void ValidatingEdit::runValidate() {
    if (inValidate_) return;
    inValidate_ = true;
    emit validate();
    inValidate_ = false;
}

void ValidatingEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason r = event->reason();
    // A popup such as the context menu borrows the focus only for a while, so the entry is not
    // judged yet.
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) runValidate();
}

void ValidatingEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    const int key = event->key();
    emit keyUp(key);
    if (validateOnEnter_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) runValidate();
}

}  // namespace orpa
