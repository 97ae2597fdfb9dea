#pragma once
// The rules of the cabinet list on the Setup page: which splay angles each joint offers for
// the cabinet types beside it, how the count lists must agree with the types, and what
// happens when an edit breaks a rule: with auto-correction on the list is corrected at once,
// with it off the offending list turns red and a flag names the kind of invalid entry.
//
// The lists are reached through ListControl and the rest of the window through
// CabinetListHost, so the whole rule table runs without widgets.
//
// Positions 0 to 31 are the cabinets from the rigging frame on; type list i holds the types
// in code order, so its selected position is the cabinet's type code. Joint list j (0 to 30)
// is the splay between positions j and j + 1. The used positions are 0 to L with
// L = selected position of the mid/high count + selected position of the bass count.
//
// For the code that fills the lists from a project (default project, loaded file, optimizer
// result): SetupArrayControls empties and fills every list for a system; then SetCounts,
// SetRowType for each used position and SetJointAngle for each used joint put the project's
// values in; CheckArraySetup(kCheckAll) finally narrows the joint lists to their ranges.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/core/controls_change.h"
#include "mainwindow/core/list_control.h"
#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa {

// Arguments of CheckArraySetup besides a position 0..31.
inline constexpr int kCheckCounts = -1;  // a straight or trapezoid count changed
inline constexpr int kCheckAll = -2;     // everything changed

// Indices of the invalid flags (baInvalid).
enum InvalidFlag {
    kInvalidStraight = 0,
    kInvalidTrapezoid = 1,
    kInvalidAngles = 2,
    kInvalidMidHigh = 3,
    kInvalidBass = 4
};
using InvalidFlags = std::array<bool, 5>;

struct CabinetLists {
    ListControl* numGer = nullptr;   // straight count: entry k reads k
    ListControl* numSch = nullptr;   // trapezoid count: entry k reads k
    ListControl* numSpk = nullptr;   // mid/high count: entry k reads k + 1
    ListControl* numBass = nullptr;  // bass count: entry k reads k
    std::array<ListControl*, kNumPositions> type{};
    std::array<ListControl*, kNumJoints> angle{};
};

// What the rules need of the window around the lists.
class CabinetListHost : public ControlsChangeOwner {
  public:
    virtual ~CabinetListHost() = default;
    // System of the current line array: 0 standard, else compact.
    virtual int ArrayType() const = 0;
    // The auto-correction option, read at every call.
    virtual bool AutoCorrect() const = 0;
    // Rows in use before the current change: bass count + mid/high count of the line array.
    virtual int ModelRowsInUse() const = 0;
    // Code is changing the lists (ControlsChange): the window postpones what must wait for the
    // end of such a change (its page layout).
    void BeginControlsChange() override {}
    void EndControlsChange() override {}
    // The default project is being written into the controls: no check runs.
    virtual bool SettingDefaults() const = 0;
    virtual InvalidFlags& Invalid() = 0;
    // The project counts as changed.
    virtual void MarkChanged() = 0;
    // The warning of an invalid setup, or the list into the model and the view refreshed.
    virtual void ShowSetupWarning() = 0;
    // A count changed: show the used rows, update the scroll range, place the rows.
    virtual void CountsChanged() = 0;
};

// Texts of the lists and captions of the array panel for one system.
struct ArrayPanelTexts {
    std::vector<std::string> types;    // type names in code order
    int midHighMax = 0;                // mid/high count list reads "1" to this
    int bassMax = 0;                   // bass count list reads "0" to this
    bool straightAndTrapezoid = true;  // straight and trapezoid counts and captions shown
    std::string lblTotGer, lblTotSch, lblTotSub, lblNumSpk;
};
ArrayPanelTexts ArrayPanelTextsFor(int arrayType,
                                   const std::function<std::string(int)>& loadString);

// The warning line of an invalid setup for the set flags (empty when none is set).
std::string SetupWarningText(int arrayType, const InvalidFlags& flags,
                             const std::function<std::string(int)>& loadString);
bool AnyInvalid(const InvalidFlags& flags);

// Allowed splay indices (lowest, highest) of a joint between type codes t0 and t1 of the
// system; nothing for a pair that matches no rule (a position without a cabinet type).
std::optional<AngleRange> JointRange(int arrayType, int t0, int t1);

class CabinetListRules {
  public:
    CabinetListRules(const CabinetLists& lists, CabinetListHost& host)
        : lists_(lists), host_(host) {}

    // Empties and fills every list for the system: types (first one selected), counts and
    // joints (nothing selected), pick holes "1" to holeCount (hole 1 selected; pins may be
    // null).
    void SetupArrayControls(ListControl* pins, int holeCount);

    // Rebuilds the joints an edit can affect and checks or corrects the counts; iChanged is
    // a position whose type or neighbouring joint changed, kCheckCounts or kCheckAll.
    void CheckArraySetup(int iChanged);
    // With auto-correction on, rows added or removed to match the chosen count. The sum of
    // the two counts is held at 32 positions in both modes.
    void AutoCorrectNumSpk();
    void AutoCorrectNumBass();

    // Click handlers of the lists: a choice the user made. Changes made by the rules and by
    // the fills above raise no click (the lists change without signals).
    void cmbType_Click(int index);
    void cmbAngle_Click(int index);
    void cmbNumGer_Click();
    void cmbNumSch_Click();
    void cmbNumSpk_Click();
    void cmbNumBass_Click();

    // ---- filling from a project ---------------------------------------------------------
    // Selects the counts (mid/high >= 1) and fills the straight and trapezoid lists with "0"
    // to the mid/high count. False when a value lies outside its list (nothing is left
    // half-set for that list).
    bool SetCounts(int midHigh, int bass, int straight, int trapezoid);
    // Type code of a position (the type lists are in code order); false for a code the
    // list does not hold (the selection is then cleared).
    bool SetRowType(int position, int typeCode);
    // Appends the text of splay index angleIndex to joint list joint and selects it; false
    // for an index outside the angle table (nothing added).
    bool SetJointAngle(int joint, int angleIndex);
    // The same with the angle's text; false for a joint outside the list.
    bool SetJointText(int joint, const std::string& text);

    // L: last used position (may be below 0 while the counts have no selection), at most 31.
    int LastUsedPosition() const;

  private:
    void RebuildJoint(int joint, const std::string& oldAngle, int t0, int t1,
                      std::optional<AngleRange>& lastRange, bool autoCorrect, bool& invalidAngle);
    void CheckCount(ListControl* list, int counted, int iChanged, bool& flag);
    // With auto-correction on: cabinets beyond the count lists removed from the rows in use
    // and the whole list checked again (true), or nothing to do (false).
    bool FitRowsToCountLists(int rows, int midHigh, int bass, const TypeCodes& codes);
    void MoveRowsUp(int from, int last);
    // `count` cabinets of a kind removed from rows 0 .. rows - 1, the rows after each moving
    // up: mid/high cabinets from the end of the list, bass cabinets from the frame.
    void RemoveMidHighRows(int count, int rows, const TypeCodes& codes);
    void RemoveBassRows(int count, int rows, const TypeCodes& codes);
    // Type of a mid/high cabinet added at a position.
    int NewMidHighType(int position, const TypeCodes& codes) const;
    int TypeOf(int position) const;
    CabinetLists lists_;
    CabinetListHost& host_;
    bool appendingMidHigh_ = false;  // inside the append of a missing mid/high cabinet
};

}  // namespace orpa
