/*
 * Supplies the list operations that need only the basic interface, plus a list held in memory.
 * PlainList keeps its selection at -1 or at an existing entry whenever entries are removed or
 * selected.
 */
#include "mainwindow/core/list_control.h"

namespace orpa {

std::string ListControl::SelectedText() const {
    const int s = Selected();
    return (s >= 0 && s < Count()) ? Text(s) : std::string();
}

int ListControl::Find(const std::string& text) const {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (Text(i) == text) return i;
    }
    return -1;
}

void ListControl::AddAndSelect(const std::string& text) {
    Add(text);
    // Relies on Add putting the new entry at the end.
    Select(Count() - 1);
}

void ListControl::Fill(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& t : texts) Add(t);
}

std::string PlainList::Text(int index) const {
    return (index >= 0 && index < Count()) ? items_[static_cast<size_t>(index)] : std::string();
}

void PlainList::Clear() {
    items_.clear();
    selected_ = -1;
}

void PlainList::RemoveLast() {
    if (items_.empty()) return;
    items_.pop_back();
    // Only a selection on the removed entry is lost; earlier ones keep their index.
    if (selected_ >= Count()) selected_ = -1;
}

void PlainList::Select(int index) {
    selected_ = (index >= 0 && index < Count()) ? index : -1;
}

}  // namespace orpa
