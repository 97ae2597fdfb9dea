#pragma once
// The one door through which the program's windows ask the user something: message boxes,
// the file dialogs, the font dialog, and opening a document in the user's viewer. The program
// uses QtUserDialogs; GUI tests put a scripted implementation in its place, so no test ever
// blocks on a modal dialog or starts another program.
//
// Message boxes have no icon, the buttons asked for, and the title "ORPA" unless the caller
// names another. A cancelled file or font dialog returns nothing.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace orpa {

enum class MsgButtons { kOk, kYesNo, kYesNoCancel };
enum class MsgAnswer { kOk, kYes, kNo, kCancel };

struct FileDialogRequest {
    QString title;
    QString directory;      // folder or file to start in; empty for the current folder
    QString filter;         // e.g. "ORPA project (*.lad)"
    QString defaultSuffix;  // added to a typed name without one, e.g. "lad"; empty: none
};

// A font and a text colour, as the font dialog returns them.
struct FontChoice {
    QFont font;
    QColor colour;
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
    // The font dialog with a text colour. Without a colour of its own a dialog keeps the
    // initial colour.
    virtual std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const QFont& initial,
                                                          const QColor& colour) {
        const std::optional<QFont> font = ChooseFont(parent, initial);
        if (!font) return std::nullopt;
        return FontChoice{*font, colour};
    }
    // Opens the file in the program the user's desktop associates with it (a printout, the
    // help); false if that could not be started.
    virtual bool OpenDocument(QWidget* parent, const QString& path) = 0;
};

// The real dialogs: QMessageBox, QFileDialog, QFontDialog and the desktop's viewer.
class QtUserDialogs : public UserDialogs {
  public:
    using UserDialogs::Message;
    MsgAnswer Message(QWidget* parent, const QString& text, MsgButtons buttons,
                      const QString& title) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
    // The font dialog with a button for the text colour below it.
    std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const QFont& initial,
                                                  const QColor& colour) override;
    bool OpenDocument(QWidget* parent, const QString& path) override;
};

}  // namespace orpa
