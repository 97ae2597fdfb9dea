#pragma once
// Helpers of the shell's window tests: the scratch settings store, dialogs that record the
// messages, and a way to answer a modal dialog that a call is about to open.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "shell/base/settings_store.h"
#include "support/scripted_dialogs.h"
#include "support/temp_store.h"

namespace orpa::test {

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
