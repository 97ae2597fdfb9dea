/*
 * Implements the user questions with modal Qt dialogs. Each call builds its dialog, blocks in a
 * nested event loop until the user answers, and translates the result into the program's own
 * types, with an empty optional for a cancelled file or font choice. Both file dialogs share one
 * helper and differ only in the mode passed to it.
 */
#include "shell/base/user_dialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "orpa_version.h"

namespace orpa {

// Forwards to the virtual overload, so an implementation overrides only the version with a title
// and this one follows it.
MsgAnswer UserDialogs::Message(QWidget* parent, const QString& text, MsgButtons buttons) {
    return Message(parent, text, buttons, QStringLiteral(ORPA_TITLE));
}

MsgAnswer QtUserDialogs::Message(QWidget* parent, const QString& text, MsgButtons buttons,
                                 const QString& title) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    switch (buttons) {
        case MsgButtons::kOk:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::kYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::kYesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // An OK click has no case of its own: it reaches the default branch, where kOk buttons give
    // kOk.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::kYes;
        case QMessageBox::No:
            return MsgAnswer::kNo;
        case QMessageBox::Cancel:
            return MsgAnswer::kCancel;
        default:
            // Closing the box with Esc or its close button: Cancel where it is offered, No
            // for a Yes/No question, OK otherwise.
            if (buttons == MsgButtons::kYesNoCancel) return MsgAnswer::kCancel;
            if (buttons == MsgButtons::kYesNo) return MsgAnswer::kNo;
            return MsgAnswer::kOk;
    }
}

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also accept a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // With the suffix "lad", a typed "plan" comes back as "plan.lad".
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a file name counts as cancelled, so callers never receive an
    // empty path.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace

std::optional<QString> QtUserDialogs::OpenFile(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::SaveFile(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<QFont> QtUserDialogs::ChooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    // On cancel getFont still returns a font, so only the flag tells a cancelled dialog from a
    // confirmed initial font.
    if (!ok) return std::nullopt;
    return font;
}

std::optional<FontChoice> QtUserDialogs::ChooseFontAndColour(QWidget* parent, const QFont& initial,
                                                             const QColor& colour) {
    QDialog dialog(parent);
    // Looked up in Qt's own translation context, so this text follows the installed Qt translation
    // and not the program's string table. The colour button below works the same way.
    dialog.setWindowTitle(QFontDialog::tr("Select Font"));
    // The font part is Qt's own font dialog, shown inside this one without its buttons.
    auto* fonts = new QFontDialog(initial, &dialog);
    // A native font dialog could not be embedded as a child widget, and its own buttons would
    // compete with the OK and Cancel of the outer dialog.
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window by default; this flag makes it an ordinary child that the layout
    // can place.
    fonts->setWindowFlags(Qt::Widget);
    // An invalid colour is replaced by the dialog's text colour. Accepting without picking one
    // therefore returns that colour, not the invalid one passed in.
    QColor chosen = colour.isValid() ? colour : dialog.palette().color(QPalette::WindowText);
    auto* swatch = new QLabel(&dialog);
    swatch->setFixedSize(48, 20);
    // The label fills its background from the palette's Window colour only with this on; without
    // it the swatch would not show the colour.
    swatch->setAutoFillBackground(true);
    // Captures chosen by reference, so each call paints the colour current at that moment.
    auto showColour = [swatch, &chosen] {
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, chosen);
        swatch->setPalette(p);
    };
    showColour();
    auto* pick = new QPushButton(QColorDialog::tr("Select Color"), &dialog);
    // The captured references refer to locals of this function. They stay valid because the dialog
    // runs and ends inside exec below.
    QObject::connect(pick, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(chosen, &dialog);
        // Cancelling the colour dialog returns an invalid colour, and the previous choice then
        // stays.
        if (c.isValid()) {
            chosen = c;
            showColour();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(pick);
    colourRow->addWidget(swatch);
    colourRow->addStretch(1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    // Changing the window flags above leaves the font part hidden, so it has to be shown
    // explicitly before the outer dialog runs.
    fonts->setVisible(true);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The embedded font dialog is never accepted itself, so its current font is read, not its
    // selected one. This must happen before dialog goes out of scope and destroys its children.
    return FontChoice{fonts->currentFont(), chosen};
}

bool QtUserDialogs::OpenDocument(QWidget*, const QString& path) {
    // fromLocalFile makes a file URL from the plain path, so characters such as '#' or a drive
    // letter are not taken for URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace orpa
