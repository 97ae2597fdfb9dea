#pragma once
// The dialogs of a test: every message is recorded instead of shown and answered from a
// script, the file and font dialogs answer from theirs, and opening a document is recorded
// and answered, so a test never blocks on a modal dialog or starts another program.
//
// Message answers, file answers and font answers are queued; an empty queue answers OK, a
// cancelled file dialog and the fallback font answer (nextFont, none unless set).

#include <QColor>
#include <QFont>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "shell/base/user_dialogs.h"

namespace orpa::test {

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
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest& request) override {
        openRequests.push_back(request);
        return NextFile();
    }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return NextFile();
    }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override {
        ++fontRequests;
        return nextFont;
    }
    std::optional<FontChoice> ChooseFontAndColour(QWidget*, const QFont&,
                                                  const QColor& colour) override {
        ++fontRequests;
        if (!nextFont) return std::nullopt;
        return FontChoice{*nextFont, nextColour.isValid() ? nextColour : colour};
    }
    bool OpenDocument(QWidget*, const QString& path) override {
        openedDocuments.push_back(path);
        return openDocumentResult;
    }

    std::deque<MsgAnswer> answers;
    // Each message as "title: text", in the order shown.
    QStringList messages;
    // File dialog answers in order; an empty entry or an empty queue is a cancel.
    std::deque<QString> files;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::optional<QFont> nextFont;
    QColor nextColour;  // invalid: the dialog keeps the colour it was given
    int fontRequests = 0;
    // The documents asked to be opened (none is), and whether the viewer "started".
    QStringList openedDocuments;
    bool openDocumentResult = true;

  private:
    std::optional<QString> NextFile() {
        if (files.empty()) return std::nullopt;
        const QString f = files.front();
        files.pop_front();
        if (f.isEmpty()) return std::nullopt;
        return f;
    }
};

}  // namespace orpa::test
