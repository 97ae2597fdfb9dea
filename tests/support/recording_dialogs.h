#pragma once
// Dialogs of a test that records every message instead of showing a box, answering each with
// one chosen answer. The file and font dialogs are cancelled and no document is opened, so a
// test never blocks on a modal dialog or starts another program.

#include <QStringList>

#include "shell/base/user_dialogs.h"

namespace orpa::test {

class RecordingDialogs : public UserDialogs {
  public:
    explicit RecordingDialogs(MsgAnswer answer = MsgAnswer::kOk) : answer_(answer) {}

    using UserDialogs::Message;
    MsgAnswer Message(QWidget*, const QString& text, MsgButtons, const QString& title) override {
        texts.append(text);
        titles.append(title);
        return answer_;
    }
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    bool OpenDocument(QWidget*, const QString&) override { return false; }

    QStringList texts;   // the messages in the order shown
    QStringList titles;  // their window titles

  private:
    MsgAnswer answer_;
};

}  // namespace orpa::test
