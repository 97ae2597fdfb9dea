#pragma once
// The one door through which the main window asks the user something: message boxes, the
// file dialogs and the font dialog. The program uses QtUserDialogs; GUI tests put a scripted
// implementation in its place, so no test ever blocks on a modal dialog.
//
// Message boxes have no icon, the buttons asked for, and the title "ORPA" unless the caller
// names another. A cancelled file or font dialog returns nothing.

#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace orpa {

enum class MsgButtons { kOk, kYesNo, kYesNoCancel };
enum class MsgAnswer { kOk, kYes, kNo, kCancel };

struct FileDialogRequest {
    QString title;
    QString directory;  // folder or file to start in; empty for the current folder
    QString filter;     // e.g. "ORPA project (*.lad)"
};

class UserDialogs {
  public:
    virtual ~UserDialogs() = default;

    virtual MsgAnswer Message(QWidget* parent, const QString& text, MsgButtons buttons,
                              const QString& title) = 0;
    MsgAnswer Message(QWidget* parent, const QString& text, MsgButtons buttons = MsgButtons::kOk);

    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;
};

// The real dialogs: QMessageBox and QFileDialog, QFontDialog.
class QtUserDialogs : public UserDialogs {
  public:
    using UserDialogs::Message;
    MsgAnswer Message(QWidget* parent, const QString& text, MsgButtons buttons,
                      const QString& title) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
};

}  // namespace orpa
