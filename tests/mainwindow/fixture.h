#pragma once
// Shared set-up of the main-window tests: a window over a program state of its own, with
// scripted dialog answers, shown offscreen at a chosen size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "mainwindow/commit_line_edit.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/setup/area_graph.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/speaker_panel.h"
#include "page_widgets.h"
#include "settings/settings.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/user_dialogs.h"
#include "support/scripted_dialogs.h"

namespace orpa::test {

// A widget of a page found by its object name; a failure names it when there is none.
template <class T = QWidget>
T* Child(const QObject* root, const QString& name) {
    T* w = root->findChild<T*>(name);
    if (!w) ADD_FAILURE() << "no widget named " << name.toStdString();
    return w;
}

// The Setup page's array panel, for the tests of its routines.
inline SpeakerPanel& ArrayPanel(const SetupPage* page) {
    return *Child<SpeakerPanel>(page, "fraSpk");
}

// A program state of the test's own (never App()): default settings without the system
// question at load, the built-in system data, the default project of the given system (it is
// what the window's load writes into the line array and the room).
inline void PrepareState(AppState& app, int arrayType = 0) {
    app.settings.bShowNewQuery = false;
    app.settings.bNewCompact = arrayType == 1;
    app.store = MakeBuiltInStore();
    SelectArrayType(app.store, static_cast<int16_t>(arrayType), app.current);
    app.gLineArray = std::make_unique<LineArray>();
    app.gLineArray->GBSetArrayType(static_cast<int16_t>(arrayType));
    app.gRoom = std::make_unique<Room>();
    app.bands = MakeBandTables(app.settings.fTemperature);
}

inline MainWindowEnv TestEnv(AppState& app, UserDialogs& dialogs) {
    MainWindowEnv env;
    env.app = &app;
    env.dialogs = &dialogs;
    return env;
}

// Lets the window finish what its last change started: the queued events are delivered, then a
// page layout it still owes (one waits while code changes controls) has run.
inline void SettleLayout(FrmMain& window) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.LayoutPending(); }, 10000))
        << "the page layout the window owes did not run";
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// Delivers the queued events without waiting for an owed page layout: for steps taken while the
// window is busy (a map job runs), when the layout waits for the job by design.
inline void DeliverPostedEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

struct WindowFixture {
    // A window over a state of its own; a given room is the room before the load, which
    // writes the default project into it. Lengths are shown in metres or in feet.
    explicit WindowFixture(int arrayType = 0, const Room* room = nullptr, bool unitsMeters = true) {
        PrepareState(app, arrayType);
        app.settings.bUnitsMeters = unitsMeters;
        if (room) *app.gRoom = *room;
        window = std::make_unique<FrmMain>(TestEnv(app, dialogs));
    }
    ~WindowFixture() { LanguageService::instance().setLanguage(9); }

    // Shows the window at the given outer client size and lets the layout settle.
    void ShowAt(int width, int height) {
        window->show();
        window->resize(width, height);
        Settle();
    }
    void Settle() { SettleLayout(*window); }

    AppState app;
    Settings& settings = app.settings;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;
};

// Moves through the boxes as a user does without typing: on every page the focus comes into
// every box that Tab reaches, Enter is pressed in a one-line box and Tab takes the focus on;
// `after` runs after each box. Returns the number of boxes visited.
inline int TabThroughEveryBox(WindowFixture& f, const std::function<void(QWidget*)>& after = {}) {
    FrmMain& w = *f.window;
    int visited = 0;
    for (int page = 0; page < 4; ++page) {
        w.SetCurrentPage(page);
        f.Settle();
        std::vector<QWidget*> boxes;
        for (auto* e : w.findChildren<CommitLineEdit*>()) boxes.push_back(e);
        for (auto* e : w.findChildren<CommitTextEdit*>()) boxes.push_back(e);
        for (QWidget* box : boxes) {
            if (!box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::TabFocus))
                continue;
            box->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != box) continue;
            ++visited;
            if (qobject_cast<CommitLineEdit*>(box)) QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Tab);
            if (after) after(box);
        }
    }
    return visited;
}

// Runs `act` on the modal dialog of type D as soon as the command under test shows it.
template <class D, class F>
void WhenShown(F act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(d);
        }
    });
    timer->start();
}

inline QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORPA_TEST_OUTPUT_DIR));
    return QStringLiteral(ORPA_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
}

}  // namespace orpa::test
