#pragma once
// Helpers of the shell's window tests: the scratch settings store, a recorder of message
// boxes, and a way to answer a modal dialog that a call is about to open.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "shell/settings_store.h"
#include "shell/ui_util.h"
#include "support/temp_store.h"

namespace orpa::test {

// Records every message box instead of showing it, answering with `answer`.
class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) {
        old_ = SetMessageHandler([this, answer](QWidget*, const QString& text,
                                                QMessageBox::StandardButtons) {
            texts.append(text);
            return answer;
        });
    }
    ~MessageRecorder() { SetMessageHandler(old_); }
    QStringList texts;

private:
    MessageHandler old_;
};

// Runs `act` on the next modal widget that opens (polling the event loop), e.g. to press
// its buttons; gives up after a few seconds so a missing dialog fails instead of hanging.
inline void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

}  // namespace orpa::test
