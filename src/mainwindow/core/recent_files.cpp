/*
 * Keeps recent paths in a vector with the newest in front. AddMRU looks a path up and then either
 * inserts it or moves its entry to the front, which keeps the list free of duplicates; FromStored
 * rebuilds a list through the same call.
 */
#include "mainwindow/core/recent_files.h"

#include <algorithm>

namespace orpa {

int RecentFileList::FindMRU(const std::string& sFile) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i] == sFile) return static_cast<int>(i);
    }
    return -1;
}

void RecentFileList::AddMRU(const std::string& sFile) {
    if (sFile.empty()) return;
    const int i = FindMRU(sFile);
    if (i < 0) {
        InsertMRU(sFile);
    } else {
        MoveMRUToTop(sFile, i);
    }
}

void RecentFileList::InsertMRU(const std::string& sFile) {
    // Making room first keeps the size within kRecentFilesMax.
    if (entries_.size() >= static_cast<size_t>(kRecentFilesMax)) entries_.pop_back();
    entries_.insert(entries_.begin(), sFile);
}

void RecentFileList::MoveMRUToTop(const std::string& sFile, int iPos) {
    if (iPos < 0 || iPos > Last()) return;
    // Rotates only the first iPos + 1 entries, so the order of the others is kept: with A B C D
    // and iPos 2 the result is C A B D.
    std::rotate(entries_.begin(), entries_.begin() + iPos, entries_.begin() + iPos + 1);
    entries_.front() = sFile;
}

RecentFileList RecentFileList::FromStored(const std::map<std::string, std::string>& section) {
    std::vector<std::string> stored;
    for (int k = 0; k < kRecentFilesMax; ++k) {
        const auto it = section.find(std::to_string(k));
        if (it == section.end() || it->second.empty()) break;
        stored.push_back(it->second);
    }
    // Oldest first, so that each newer entry goes on top of the older ones.
    RecentFileList list;
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) list.AddMRU(*it);
    return list;
}

std::map<std::string, std::string> RecentFileList::ToStored() const {
    std::map<std::string, std::string> section;
    for (size_t i = 0; i < entries_.size(); ++i) section[std::to_string(i)] = entries_[i];
    return section;
}

}  // namespace orpa
