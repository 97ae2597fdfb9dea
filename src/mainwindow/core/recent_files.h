#pragma once
// The recent-files list of the File menu: up to five full paths, newest first, kept in the
// settings under the keys "0" .. "4" ("0" the newest).
//
// Paths compare exactly, letter case included: two names that differ only in case are two
// files here. Entries are never removed, also not when their file has gone; opening such an
// entry reports the missing file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orpa {

inline constexpr int kRecentFilesMax = 5;

class RecentFileList {
  public:
    // Index of the entry holding exactly this path, or -1.
    int FindMRU(const std::string& sFile) const;
    // After a successful save or load: a known path moves to the top, a new one is inserted
    // there.
    void AddMRU(const std::string& sFile);
    // A new path on top; with five entries the oldest falls off.
    void InsertMRU(const std::string& sFile);
    // Entry iPos moves to the top and takes the spelling sFile.
    void MoveMRUToTop(const std::string& sFile, int iPos);

    // Index of the last entry, -1 when the list is empty.
    int32_t Last() const { return static_cast<int32_t>(entries_.size()) - 1; }
    const std::vector<std::string>& Entries() const { return entries_; }
    const std::string& Entry(int i) const { return entries_.at(static_cast<size_t>(i)); }

    // The list as stored: the values of keys "0", "1", ... up to the first missing or empty
    // key, "0" on top. A path stored twice is listed once, at its newer place.
    static RecentFileList FromStored(const std::map<std::string, std::string>& section);
    // Key "i" -> entry i for every entry. Keys beyond the list are not part of it (a store
    // keeps whatever it held there).
    std::map<std::string, std::string> ToStored() const;

  private:
    std::vector<std::string> entries_;
};

}  // namespace orpa
