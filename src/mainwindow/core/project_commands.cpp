/*
 * Builds file names from project names and typed paths, and decides how a command that would drop
 * the project proceeds around the save question. The question functions keep no state and form a
 * chain: AsksSaveQuestion says whether to ask, AfterSaveQuestion maps the answer to an outcome,
 * and GoesOnAfter turns that outcome and the result of the save into go on or stop.
 */
#include "mainwindow/core/project_commands.h"

#include <string_view>

namespace orpa {

namespace {

// Takes an unsigned char because bytes of non-ASCII UTF-8 text are negative in a signed char; they
// would pass the < 0x20 test and be dropped.
bool IsForbiddenInFileName(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    constexpr std::string_view kForbidden = "/\\:*?\"<>|";
    return kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string ProposedFileName(std::string_view projectName, std::string_view suffix,
                             std::string_view emptyName) {
    std::string name;
    name.reserve(projectName.size());
    for (char c : projectName) {
        if (!IsForbiddenInFileName(static_cast<unsigned char>(c))) name.push_back(c);
    }
    // Trimming comes after the filter, since a removed character can expose a blank: "? Hall"
    // becomes " Hall" and then "Hall".
    size_t first = 0;
    while (first < name.size() && IsBlank(name[first])) ++first;
    size_t end = name.size();
    while (end > first && IsBlank(name[end - 1])) --end;
    name = name.substr(first, end - first);
    if (name.empty()) return std::string(emptyName);
    name += '.';
    name += suffix;
    return name;
}

std::string WithDefaultSuffix(std::string_view path, std::string_view suffix) {
    std::string result(path);
    if (path.empty() || suffix.empty()) return result;
    const size_t slash = path.find_last_of('/');
    const std::string_view fileName =
        slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (fileName.empty()) return result;  // a folder, not a file name
    // Text after the last dot is a suffix; a name ending in a dot gets the suffix after it.
    const size_t dot = fileName.find_last_of('.');
    if (dot != std::string_view::npos && dot + 1 < fileName.size()) return result;
    // The typed dot goes so that the one added below is not doubled: "hall." gives "hall.lad".
    if (fileName.back() == '.') result.pop_back();
    result += '.';
    result += suffix;
    return result;
}

bool AsksSaveQuestion(DropCommand command, bool changed, bool exitAsked) {
    if (!changed) return false;
    return command != DropCommand::kClose || !exitAsked;
}

AfterAnswer AfterSaveQuestion(DropCommand command, SaveAnswer answer) {
    switch (answer) {
        case SaveAnswer::kNo:
            return AfterAnswer::kGoOn;
        case SaveAnswer::kCancel:
            return AfterAnswer::kStop;
        case SaveAnswer::kYes:
            break;
    }
    // Only kYes gets here. Replacing stops even after a successful save; exit and close may go on.
    return command == DropCommand::kReplace ? AfterAnswer::kSaveThenStop
                                            : AfterAnswer::kSaveThenGoOn;
}

bool GoesOnAfter(AfterAnswer after, bool savedNow) {
    switch (after) {
        case AfterAnswer::kGoOn:
            return true;
        case AfterAnswer::kSaveThenGoOn:
            return savedNow;
        case AfterAnswer::kStop:
        case AfterAnswer::kSaveThenStop:
            break;
    }
    return false;
}

}  // namespace orpa
