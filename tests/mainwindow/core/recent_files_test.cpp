/*
 * Checks the list of recently used project files: its order, its limit of five, its lookup and its
 * stored form. Added() plays a sequence of paths into an empty RecentFileList, oldest first, so an
 * expected menu reads in the opposite direction to its input. The later tests pass such a list
 * through FindMRU() and MoveMRUToTop(), or turn it into a key-to-path map and back with ToStored()
 * and FromStored(). The tests share no state.
 */
#include "mainwindow/core/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orpa {
namespace {

using Paths = std::vector<std::string>;

// The last path added ends at position 0: a, b, c gives the entries c, b, a.
RecentFileList Added(const Paths& paths) {
    RecentFileList list;
    for (const std::string& p : paths) list.AddMRU(p);
    return list;
}

struct AddCase {
    const char* what;
    Paths added;     // in the order of the saves and loads
    Paths expected;  // the menu, newest first
};

TEST(RecentFiles, AddKeepsNewestFirstAndAtMostFive) {
    const AddCase cases[] = {
        {"one file", {"/p/a.lad"}, {"/p/a.lad"}},
        {"newest on top",
         {"/p/a.lad", "/p/b.lad", "/p/c.lad"},
         {"/p/c.lad", "/p/b.lad", "/p/a.lad"}},
        {"six files: the oldest drops off",
         {"/p/1.lad", "/p/2.lad", "/p/3.lad", "/p/4.lad", "/p/5.lad", "/p/6.lad"},
         {"/p/6.lad", "/p/5.lad", "/p/4.lad", "/p/3.lad", "/p/2.lad"}},
        {"a reopened file moves to the top, the others keep their order",
         {"/p/a.lad", "/p/b.lad", "/p/c.lad", "/p/d.lad", "/p/b.lad"},
         {"/p/b.lad", "/p/d.lad", "/p/c.lad", "/p/a.lad"}},
        {"the oldest of five reopened: nothing drops off",
         {"/p/1.lad", "/p/2.lad", "/p/3.lad", "/p/4.lad", "/p/5.lad", "/p/1.lad"},
         {"/p/1.lad", "/p/5.lad", "/p/4.lad", "/p/3.lad", "/p/2.lad"}},
        {"the newest again: no change",
         {"/p/a.lad", "/p/b.lad", "/p/b.lad"},
         {"/p/b.lad", "/p/a.lad"}},
        {"names differing in case are two files",
         {"/p/Hall.lad", "/p/hall.lad"},
         {"/p/hall.lad", "/p/Hall.lad"}},
        {"an empty path is no entry", {"/p/a.lad", ""}, {"/p/a.lad"}},
    };
    for (const AddCase& c : cases) {
        const RecentFileList list = Added(c.added);
        EXPECT_EQ(list.Entries(), c.expected) << c.what;
        // Last() is the highest index, not the count: one entry gives 0, five give 4. The size is
        // cast to a signed type before 1 is taken off, as an unsigned 0 would wrap.
        EXPECT_EQ(list.Last(), static_cast<int32_t>(c.expected.size()) - 1) << c.what;
    }
}

// FindMRU() gives a zero-based position, or -1 when no entry equals the text exactly. Another case
// or a mere beginning of an entry is no match.
TEST(RecentFiles, FindAndMoveTakeTheGivenSpelling) {
    RecentFileList list = Added({"/p/a.lad", "/p/b.lad", "/p/c.lad"});
    EXPECT_EQ(list.FindMRU("/p/a.lad"), 2);
    EXPECT_EQ(list.FindMRU("/p/A.lad"), -1);
    EXPECT_EQ(list.FindMRU("/p/a.la"), -1);
    // Moving an entry replaces its text by the one given (the newer spelling of the file).
    list.MoveMRUToTop("/p/./a.lad", 2);
    // The entry at 2 went to the top under its new text, and the two above it each slid down one
    // place.
    EXPECT_EQ(list.Entries(), (Paths{"/p/./a.lad", "/p/c.lad", "/p/b.lad"}));
    // A position outside the list changes nothing.
    list.MoveMRUToTop("/p/x.lad", 3);
    // -1 is also what a failed FindMRU() returns, so passing that result straight on leaves the
    // list as it was.
    list.MoveMRUToTop("/p/x.lad", -1);
    EXPECT_EQ(list.Entries(), (Paths{"/p/./a.lad", "/p/c.lad", "/p/b.lad"}));
}

struct StoredCase {
    const char* what;
    std::map<std::string, std::string> section;
    Paths expected;
};

// Key 0 is the newest entry. Of a path stored under keys 0 and 2 the one at 0 stays, so /a, /b, /a
// gives /a, /b.
TEST(RecentFiles, ReadFromTheStoredKeys) {
    const StoredCase cases[] = {
        {"nothing stored", {}, {}},
        {"keys 0 to 2 in their order", {{"0", "/a"}, {"1", "/b"}, {"2", "/c"}}, {"/a", "/b", "/c"}},
        {"a missing key 1 stops after key 0", {{"0", "/a"}, {"2", "/c"}, {"3", "/d"}}, {"/a"}},
        {"an empty key stops the reading", {{"0", "/a"}, {"1", ""}, {"2", "/c"}}, {"/a"}},
        {"no key 0: nothing", {{"1", "/b"}}, {}},
        {"keys beyond 4 are not read",
         {{"0", "/0"}, {"1", "/1"}, {"2", "/2"}, {"3", "/3"}, {"4", "/4"}, {"5", "/5"}},
         {"/0", "/1", "/2", "/3", "/4"}},
        {"a path stored twice is listed once, at its newer place",
         {{"0", "/a"}, {"1", "/b"}, {"2", "/a"}},
         {"/a", "/b"}},
        {"keys are decimal text without blanks", {{" 0", "/a"}, {"0 ", "/b"}}, {}},
    };
    for (const StoredCase& c : cases) {
        EXPECT_EQ(RecentFileList::FromStored(c.section).Entries(), c.expected) << c.what;
    }
}

TEST(RecentFiles, StoredKeysReadBack) {
    // Six files leave 6, 5, 4, 3, 2; adding 3 again lifts it to the front: 3, 6, 5, 4, 2.
    const RecentFileList list =
        Added({"/p/1.lad", "/p/2.lad", "/p/3.lad", "/p/4.lad", "/p/5.lad", "/p/6.lad", "/p/3.lad"});
    const std::map<std::string, std::string> stored = list.ToStored();
    EXPECT_EQ(stored, (std::map<std::string, std::string>{{"0", "/p/3.lad"},
                                                          {"1", "/p/6.lad"},
                                                          {"2", "/p/5.lad"},
                                                          {"3", "/p/4.lad"},
                                                          {"4", "/p/2.lad"}}));
    // Reading must not turn the order round, as it would if key 0 were taken for the oldest.
    EXPECT_EQ(RecentFileList::FromStored(stored).Entries(), list.Entries());
}

}  // namespace
}  // namespace orpa
