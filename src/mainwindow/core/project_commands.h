#pragma once
// Rules of the File menu's commands on plain values: the file name a save dialog proposes,
// the suffix a typed name gets, and the save question asked before a command would drop the
// project's changes.

#include <string>
#include <string_view>

namespace orpa {

// ---- File names ---------------------------------------------------------------------------

// The name a save dialog proposes for a project of this name: the name without the
// characters a file name cannot hold on any desktop (path separators, control characters,
// : * ? " < > |), trimmed of blanks, followed by ".<suffix>". A project without a usable name
// proposes nothing for a project file (emptyName "") and ".rtf" alone for a report, so each
// caller says what an empty name gives.
std::string ProposedFileName(std::string_view projectName, std::string_view suffix,
                             std::string_view emptyName);

// The path with ".<suffix>" added when the file name (its last component) has no suffix of
// its own, so a typed "hall" is saved as "hall.lad" and the open dialog's filter shows it.
std::string WithDefaultSuffix(std::string_view path, std::string_view suffix);

// ---- The save question ----------------------------------------------------------------------

// Commands that drop the current project: New, Open and a recent file replace it; Exit and
// closing the window end the program.
enum class DropCommand { kReplace, kExit, kClose };

enum class SaveAnswer { kYes, kNo, kCancel };

// Whether the command asks "Save changes made to current project?" first. Closing does not
// ask again after Exit asked (exitAsked).
bool AsksSaveQuestion(DropCommand command, bool changed, bool exitAsked);

// What follows the answer.
enum class AfterAnswer {
    kGoOn,          // the command goes on without saving
    kStop,          // the command ends, the project stays as it is
    kSaveThenStop,  // save; the command ends either way (the user gives it again)
    kSaveThenGoOn,  // save; the command goes on only if the project is saved afterwards
};
AfterAnswer AfterSaveQuestion(DropCommand command, SaveAnswer answer);

// Whether the command goes on after the question (and the save it asked for): `savedNow`
// is whether the project holds no unsaved change after that save.
bool GoesOnAfter(AfterAnswer after, bool savedNow);

}  // namespace orpa
