#pragma once
// Shared set-up of the main-window tests: a window over a settings value of its own, with
// scripted dialog answers, shown offscreen at a chosen size.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStringList>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

#include "mainwindow/frm_main.h"
#include "mainwindow/user_dialogs.h"
#include "settings/settings.h"
#include "shell/language_service.h"

namespace orpa::test {

// Dialogs that answer from a script and record what was asked.
class ScriptedDialogs : public UserDialogs {
  public:
    using UserDialogs::Message;
    MsgAnswer Message(QWidget*, const QString& text, MsgButtons, const QString& title) override {
        messages.push_back(title + ": " + text);
        if (answers.empty()) return MsgAnswer::kOk;
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
        return nextFile;
    }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
        return nextFile;
    }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override {
        ++fontRequests;
        return nextFont;
    }

    std::deque<MsgAnswer> answers;
    QStringList messages;
    std::optional<QString> nextFile;
    std::optional<QFont> nextFont;
    int fontRequests = 0;
};

struct WindowFixture {
    explicit WindowFixture(int arrayType = 0, const Room* room = nullptr)
        : arrayType_(arrayType), room_(room) {
        settings.bShowNewQuery = false;
        MainWindowEnv env;
        env.settings = &settings;
        env.dialogs = &dialogs;
        env.arrayType = [this] { return arrayType_; };
        env.room = [this] { return room_; };
        env.drawEnv = [this] { return MakeDrawEnv(settings, 343.0f); };
        window = std::make_unique<FrmMain>(std::move(env));
    }
    ~WindowFixture() { LanguageService::instance().setLanguage(9); }

    // Shows the window at the given outer client size and lets the layout settle.
    void ShowAt(int width, int height) {
        window->show();
        window->resize(width, height);
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    Settings settings;
    ScriptedDialogs dialogs;
    int arrayType_;
    const Room* room_;
    std::unique_ptr<FrmMain> window;
};

inline QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORPA_TEST_OUTPUT_DIR));
    return QStringLiteral(ORPA_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
}

}  // namespace orpa::test
