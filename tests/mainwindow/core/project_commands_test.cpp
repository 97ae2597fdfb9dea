#include "mainwindow/core/project_commands.h"

#include <gtest/gtest.h>

namespace orpa {
namespace {

struct NameCase {
    const char* projectName;
    const char* suffix;
    const char* emptyName;
    const char* expected;
};

TEST(ProjectCommands, ProposedFileName) {
    const NameCase cases[] = {
        {"Hall", "lad", "", "Hall.lad"},
        {"  Town Hall 2 ", "lad", "", "Town Hall 2.lad"},
        {"", "lad", "", ""},
        {"   ", "lad", "", ""},
        {"", "rtf", ".rtf", ".rtf"},
        {" \t", "rtf", ".rtf", ".rtf"},
        {" Arena ", "rtf", ".rtf", "Arena.rtf"},
        // Characters no file name can hold are left out; what stays is trimmed again.
        {"AC/DC: live?", "lad", "", "ACDC live.lad"},
        {"a\\b*c\"d<e>f|g", "lad", "", "abcdefg.lad"},
        {"line\nbreak\ttab", "lad", "", "linebreaktab.lad"},
        {" / ", "lad", "", ""},
        {"//", "rtf", ".rtf", ".rtf"},
        // Letters beyond ASCII stay as they are (UTF-8 bytes untouched).
        {"Stadthalle M\xC3\xBCnchen", "lad", "", "Stadthalle M\xC3\xBCnchen.lad"},
        {"Hall 2.0", "lad", "", "Hall 2.0.lad"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ProposedFileName(c.projectName, c.suffix, c.emptyName), c.expected)
            << "'" << c.projectName << "'";
    }
}

TEST(ProjectCommands, DefaultSuffix) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/home/u/hall", "/home/u/hall.lad"},
        {"/home/u/hall.lad", "/home/u/hall.lad"},
        {"/home/u/hall.LAD", "/home/u/hall.LAD"},
        {"/home/u/hall.", "/home/u/hall.lad"},
        {"/home/u/my.project", "/home/u/my.project"},
        {"/home/u.d/hall", "/home/u.d/hall.lad"},  // a dot in a folder name is no suffix
        {"hall", "hall.lad"},
        {"", ""},
        {"/home/u/", "/home/u/"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultSuffix(c.path, "lad"), c.expected) << c.path;
    EXPECT_EQ(WithDefaultSuffix("/tmp/report", "rtf"), "/tmp/report.rtf");
}

TEST(ProjectCommands, WhenTheSaveQuestionIsAsked) {
    const struct {
        DropCommand command;
        bool changed, exitAsked, asks;
    } cases[] = {
        {DropCommand::kReplace, false, false, false},
        {DropCommand::kReplace, true, false, true},
        {DropCommand::kExit, false, false, false},
        {DropCommand::kExit, true, false, true},
        {DropCommand::kClose, true, false, true},
        {DropCommand::kClose, false, false, false},
        // Exit asked already: closing the window does not ask a second time.
        {DropCommand::kClose, true, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AsksSaveQuestion(c.command, c.changed, c.exitAsked), c.asks)
            << static_cast<int>(c.command) << " changed " << c.changed << " asked " << c.exitAsked;
    }
}

TEST(ProjectCommands, WhatFollowsTheAnswer) {
    const struct {
        DropCommand command;
        SaveAnswer answer;
        bool savedNow;  // the project has no unsaved change after the save the answer asked for
        bool goesOn;
    } cases[] = {
        // New, Open, a recent file: Yes saves and ends the command; No goes on; Cancel ends.
        {DropCommand::kReplace, SaveAnswer::kYes, true, false},
        {DropCommand::kReplace, SaveAnswer::kYes, false, false},
        {DropCommand::kReplace, SaveAnswer::kNo, false, true},
        {DropCommand::kReplace, SaveAnswer::kCancel, false, false},
        // Exit and closing the window end the program only when nothing can be lost.
        {DropCommand::kExit, SaveAnswer::kYes, true, true},
        {DropCommand::kExit, SaveAnswer::kYes, false, false},
        {DropCommand::kExit, SaveAnswer::kNo, false, true},
        {DropCommand::kExit, SaveAnswer::kCancel, false, false},
        {DropCommand::kClose, SaveAnswer::kYes, true, true},
        {DropCommand::kClose, SaveAnswer::kYes, false, false},
        {DropCommand::kClose, SaveAnswer::kNo, false, true},
        {DropCommand::kClose, SaveAnswer::kCancel, false, false},
    };
    for (const auto& c : cases) {
        const AfterAnswer after = AfterSaveQuestion(c.command, c.answer);
        EXPECT_EQ(GoesOnAfter(after, c.savedNow), c.goesOn)
            << static_cast<int>(c.command) << " answer " << static_cast<int>(c.answer) << " saved "
            << c.savedNow;
        const bool saves =
            after == AfterAnswer::kSaveThenStop || after == AfterAnswer::kSaveThenGoOn;
        EXPECT_EQ(saves, c.answer == SaveAnswer::kYes);
    }
}

}  // namespace
}  // namespace orpa
