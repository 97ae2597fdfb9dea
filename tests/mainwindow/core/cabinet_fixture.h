#pragma once
// The cabinet list on plain lists, with a window stand-in that records what the rules asked
// of it and, like the window, writes the counts into its line-array counts whenever a check
// ends valid.

#include <array>
#include <string>
#include <vector>

#include "mainwindow/core/cabinet_rules.h"

namespace orpa::test {

class FakeHost : public CabinetListHost {
  public:
    explicit FakeHost(const CabinetLists& lists) : lists_(lists) {}
    int ArrayType() const override { return arrayType; }
    bool AutoCorrect() const override { return autoCorrect; }
    int ModelRowsInUse() const override { return modelRows; }
    void BeginControlsChange() override { ++openChanges; }
    void EndControlsChange() override { --openChanges; }
    bool SettingDefaults() const override { return settingDefaults; }
    InvalidFlags& Invalid() override { return flags; }
    void MarkChanged() override { ++changed; }
    void ShowSetupWarning() override {
        ++warnings;
        // A valid setup goes into the line array: its counts follow the lists.
        if (!AnyInvalid(flags))
            modelRows = lists_.numSpk->Selected() + 1 + lists_.numBass->Selected();
    }
    void CountsChanged() override { ++countChanges; }

    int arrayType = 0;
    bool autoCorrect = true;
    int modelRows = 0;
    int openChanges = 0;  // change scopes begun and not yet ended
    bool settingDefaults = false;
    InvalidFlags flags{};
    int changed = 0;
    int warnings = 0;
    int countChanges = 0;

  private:
    CabinetLists lists_;
};

// Angle texts by index, for readable expectations.
inline const std::string& A(int index) {
    static const std::vector<std::string> angles = LineArray::GSALookupAngles();
    return angles[static_cast<size_t>(index)];
}

struct CabinetFixture {
    CabinetFixture() : host(Lists()), rules(Lists(), host) {}

    CabinetLists Lists() {
        CabinetLists l;
        l.numGer = &numGer;
        l.numSch = &numSch;
        l.numSpk = &numSpk;
        l.numBass = &numBass;
        for (int i = 0; i < kNumPositions; ++i)
            l.type[static_cast<size_t>(i)] = &type[static_cast<size_t>(i)];
        for (int j = 0; j < kNumJoints; ++j)
            l.angle[static_cast<size_t>(j)] = &angle[static_cast<size_t>(j)];
        return l;
    }

    // Type code of a letter: standard S straight, T trapezoid, B bass; compact C mid/high,
    // B bass; '-' no type.
    int Code(char c) const {
        if (c == '-') return -1;
        if (host.arrayType == 0) return c == 'S' ? 0 : (c == 'T' ? 1 : 2);
        return c == 'C' ? 0 : 1;
    }
    char Letter(int code) const {
        if (code < 0) return '-';
        if (host.arrayType == 0) return "STB"[code];
        return "CB"[code];
    }

    // A project into the lists the way a refresh does it: the lists for the system, the
    // counts, the types and the joint texts (angle indices), then no check. The line
    // array's counts are those of the project.
    void Load(int arrayType, const std::string& types, const std::vector<int>& joints) {
        host.arrayType = arrayType;
        rules.SetupArrayControls(nullptr, 0);
        int g = 0, s = 0, b = 0;
        for (char c : types) {
            const int code = Code(c);
            if (arrayType == 0) {
                g += code == 0;
                s += code == 1;
                b += code == 2;
            } else {
                g += code == 0;
                b += code == 1;
            }
        }
        rules.SetCounts(g + s, b, g, s);
        for (size_t i = 0; i < types.size(); ++i)
            rules.SetRowType(static_cast<int>(i), Code(types[i]));
        for (size_t j = 0; j < joints.size(); ++j)
            rules.SetJointAngle(static_cast<int>(j), joints[j]);
        host.modelRows = static_cast<int>(types.size());
    }

    // Types of the used positions as letters.
    std::string Types() const {
        std::string out;
        const int L = numSpk.Selected() + numBass.Selected();
        for (int i = 0; i <= L && i < kNumPositions; ++i)
            out += Letter(type[static_cast<size_t>(i)].Selected());
        return out;
    }
    // Selected texts of joints 0 .. n-1.
    std::vector<std::string> Joints(int n) const {
        std::vector<std::string> out;
        for (int j = 0; j < n; ++j) out.push_back(angle[static_cast<size_t>(j)].SelectedText());
        return out;
    }

    // A user's choice in a list: the entry selected, then its click.
    void ChooseType(int position, char c) {
        type[static_cast<size_t>(position)].Select(Code(c));
        rules.cmbType_Click(position);
    }
    void ChooseAngle(int joint, const std::string& text) {
        PlainList& l = angle[static_cast<size_t>(joint)];
        l.Select(l.Find(text));
        rules.cmbAngle_Click(joint);
    }
    void ChooseMidHigh(int count) {
        numSpk.Select(count - 1);
        rules.cmbNumSpk_Click();
    }
    void ChooseBass(int count) {
        numBass.Select(count);
        rules.cmbNumBass_Click();
    }

    PlainList numGer, numSch, numSpk, numBass;
    std::array<PlainList, kNumPositions> type;
    std::array<PlainList, kNumJoints> angle;
    FakeHost host;
    CabinetListRules rules;
};

}  // namespace orpa::test
