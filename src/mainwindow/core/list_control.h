#pragma once
// A drop-down list as the window's rules see it: its entries (texts), the selected position
// (-1: none) and its back colour. The cabinet list's rules read and write the lists through
// this interface only, so they run on plain lists in tests and on the window's combo boxes
// in the program.
//
// Changing a list through this interface never runs an input handler: the window's binding
// fills and selects without raising the list's click.

#include <string>
#include <vector>

namespace orpa {

enum class ListColour { kWhite, kRed };

class ListControl {
  public:
    virtual ~ListControl() = default;

    virtual int Count() const = 0;
    // Text of entry index (0 .. Count()-1).
    virtual std::string Text(int index) const = 0;
    virtual void Clear() = 0;
    virtual void Add(const std::string& text) = 0;
    virtual void RemoveLast() = 0;
    // Selected position, -1 when nothing is selected.
    virtual int Selected() const = 0;
    // Selects an entry; -1 (or any position outside the list) clears the selection.
    virtual void Select(int index) = 0;
    virtual ListColour BackColour() const = 0;
    virtual void SetBackColour(ListColour colour) = 0;

    // The selected entry's text; "" without a selection.
    std::string SelectedText() const;
    // Position of the first entry whose text is exactly text, -1 if none.
    int Find(const std::string& text) const;
    // Adds an entry and selects it.
    void AddAndSelect(const std::string& text);
    // Clears the list and adds the given texts; nothing is selected.
    void Fill(const std::vector<std::string>& texts);
};

// A list on plain values, for tests and for code that works without a window.
class PlainList : public ListControl {
  public:
    PlainList() = default;
    explicit PlainList(std::vector<std::string> items, int selected = -1)
        : items_(std::move(items)), selected_(selected) {}

    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Text(int index) const override;
    void Clear() override;
    void Add(const std::string& text) override { items_.push_back(text); }
    void RemoveLast() override;
    int Selected() const override { return selected_; }
    void Select(int index) override;
    ListColour BackColour() const override { return colour_; }
    void SetBackColour(ListColour colour) override { colour_ = colour; }

    const std::vector<std::string>& Items() const { return items_; }

  private:
    std::vector<std::string> items_;
    int selected_ = -1;
    ListColour colour_ = ListColour::kWhite;
};

}  // namespace orpa
