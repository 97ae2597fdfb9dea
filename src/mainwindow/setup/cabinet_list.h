#pragma once
// The cabinet list of the Setup page bound to its rules: the 32 type lists, 31 joint lists,
// the four count lists and the pick-hole list seen through ListControl, and the window seen
// through CabinetListHost, so that the rules of mainwindow/core/cabinet_rules.h work on the
// real combo boxes. The array panel (SpeakerPanel) owns one; its members SetupArrayControls,
// CheckArraySetup, the list handlers and the row layout and scrolling (cabinet_list.cpp,
// cabinet_rows.cpp) use it.
//
// Filling the lists from a project (default project, loaded file, optimizer result):
// SpeakerPanel::SetupArrayControls(), then CabinetRules().SetCounts(...), SetRowType(i, code)
// for every used position and SetJointAngle(j, index) for every used joint, then ShowSpkRows,
// UpdateSpkScroll and CheckArraySetup(-2) as the refresh does.

#include <array>
#include <memory>

#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/list_control.h"

class QComboBox;

namespace orpa {

class ProjectContext;
class SetupPanelHost;
class SpeakerPanel;

// A combo box as a ListControl. Code-driven changes raise no signal, and a first insert
// leaves the list without a selection (the combo box would select it).
class ComboList : public ListControl {
  public:
    explicit ComboList(QComboBox* box);

    int Count() const override;
    std::string Text(int index) const override;
    void Clear() override;
    void Add(const std::string& text) override;
    void RemoveLast() override;
    int Selected() const override;
    void Select(int index) override;
    ListColour BackColour() const override { return colour_; }
    void SetBackColour(ListColour colour) override;

    QComboBox* Box() const { return box_; }

  private:
    QComboBox* box_;
    ListColour colour_ = ListColour::kWhite;
};

// The combo boxes of the array panel the rules work on.
struct CabinetListBoxes {
    QComboBox* numGer = nullptr;
    QComboBox* numSch = nullptr;
    QComboBox* numSpk = nullptr;
    QComboBox* numBass = nullptr;
    QComboBox* pins = nullptr;
    std::array<QComboBox*, kNumPositions> types{};
    std::array<QComboBox*, kNumJoints> joints{};
};

class CabinetList {
  public:
    // The rules' changes of the lists are changes of controls made by code (ctx); the
    // warning is the page's, the rows and the scrolling the panel's.
    CabinetList(const CabinetListBoxes& boxes, SpeakerPanel& panel, ProjectContext& ctx,
                SetupPanelHost& page);
    ~CabinetList();
    CabinetList(const CabinetList&) = delete;
    CabinetList& operator=(const CabinetList&) = delete;

    CabinetListRules& Rules() { return *rules_; }
    ComboList& Pins() { return *pins_; }

  private:
    class Host;
    std::vector<std::unique_ptr<ComboList>> lists_;
    std::unique_ptr<ComboList> pins_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<CabinetListRules> rules_;
};

}  // namespace orpa
