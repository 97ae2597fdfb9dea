// The cabinet list's rules on plain lists: allowed splay angles per cabinet pair and system,
// the corrections and red markings of joints and counts, the rows that move when a count
// changes, the clamps, and the warning texts.

#include <gtest/gtest.h>

#include <algorithm>

#include "cabinet_fixture.h"
#include "count_cases.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

using Texts = std::vector<std::string>;

// ---- allowed angles -------------------------------------------------------------------------

TEST(CabinetRules, EachCabinetPairOffersItsAngles) {
    struct Case {
        int system;
        const char* pair;
        Texts offered;
    };
    const Texts all = {A(0), A(1), A(2), A(3), A(4), A(5), A(6)};
    const Case cases[] = {
        {0, "SS", {A(0)}},
        {0, "ST", {A(0), A(1), A(2), A(3)}},
        {0, "TS", {A(0), A(1), A(2), A(3)}},
        {0, "TT", {A(3), A(4), A(5), A(6)}},
        {0, "BS", {A(0), A(1)}},
        {0, "SB", {A(0), A(1)}},
        {0, "BT", {A(3), A(4)}},
        {0, "TB", {A(3), A(4)}},
        {0, "BB", {A(0)}},
        {1, "CC", all},
        {1, "CB", {A(0)}},
        {1, "BC", {A(0)}},
        {1, "BB", {A(0)}},
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.Load(c.system, c.pair, {0});
        f.rules.CheckArraySetup(kCheckAll);
        EXPECT_EQ(f.angle[0].Items(), c.offered) << c.system << " " << c.pair;
        // The list model's own bounds agree with the list.
        const auto range = JointRange(c.system, f.Code(c.pair[0]), f.Code(c.pair[1]));
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(A((*range)[0]), c.offered.front());
        EXPECT_EQ(A((*range)[1]), c.offered.back());
    }
}

TEST(CabinetRules, JointWithoutTypesTakesThePreviousRebuiltRangeOrTheFirstAngle) {
    CabinetFixture f;
    f.host.autoCorrect = false;
    f.Load(0, "TTTT", {4, 4, 4});
    // Position 2 without a type: its two joints take the range of joint 0 (trapezoid pair).
    f.type[2].Select(-1);
    f.rules.CheckArraySetup(kCheckAll);
    EXPECT_EQ(f.angle[1].Items(), (Texts{A(3), A(4), A(5), A(6)}));
    EXPECT_EQ(f.angle[2].Items(), (Texts{A(3), A(4), A(5), A(6)}));
    // A first joint without a pair has no joint before it: the first angle only, as the line
    // array's bounds allow.
    CabinetFixture g;
    g.host.autoCorrect = false;
    g.Load(0, "TT", {4});
    g.type[0].Select(-1);
    g.rules.CheckArraySetup(kCheckAll);
    EXPECT_EQ(g.angle[0].Items(), (Texts{A(0), A(4)}));
    EXPECT_EQ(g.angle[0].SelectedText(), A(4));
    EXPECT_TRUE(g.host.flags[kInvalidAngles]);
}

// ---- joint corrections ----------------------------------------------------------------------

TEST(CabinetRules, AutoCorrectionPutsDisallowedAnglesToTheNearerEnd) {
    struct Case {
        int system;
        const char* pair;
        std::string old;
        std::string now;
    };
    const Case cases[] = {
        {0, "TT", A(1), A(3)},  // small angle: smallest allowed
        {0, "TT", A(4), A(4)},  // allowed: kept
        {0, "ST", A(6), A(3)},  // large angle: largest allowed
        {0, "BT", A(2), A(3)}, {0, "TB", A(5), A(4)},
        {0, "SS", A(1), A(0)}, {0, "TT", "", A(6)},  // no angle: as a text not in the table
        {1, "CC", A(5), A(5)}, {1, "CB", A(6), A(0)},
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.Load(c.system, c.pair, {});
        if (!c.old.empty()) f.angle[0].AddAndSelect(c.old);
        f.rules.CheckArraySetup(kCheckAll);
        EXPECT_EQ(f.angle[0].SelectedText(), c.now) << c.pair << " " << c.old;
        EXPECT_EQ(f.angle[0].BackColour(), ListColour::kWhite);
        EXPECT_FALSE(AnyInvalid(f.host.flags));
    }
}

TEST(CabinetRules, WithoutAutoCorrectionADisallowedAngleStaysRedUntilAJointIsRebuilt) {
    CabinetFixture f;
    f.host.autoCorrect = false;
    f.Load(0, "TTT", {1, 4});
    f.rules.CheckArraySetup(kCheckAll);
    EXPECT_EQ(f.angle[0].Items(), (Texts{A(3), A(4), A(5), A(6), A(1)}));
    EXPECT_EQ(f.angle[0].Selected(), 4);
    EXPECT_EQ(f.angle[0].BackColour(), ListColour::kRed);
    EXPECT_EQ(f.angle[1].BackColour(), ListColour::kWhite);
    EXPECT_TRUE(f.host.flags[kInvalidAngles]);

    // A count change rebuilds no joint: the flag clears while the joint still shows red.
    f.numGer.Select(0);
    f.rules.cmbNumGer_Click();
    EXPECT_FALSE(f.host.flags[kInvalidAngles]);
    EXPECT_EQ(f.angle[0].BackColour(), ListColour::kRed);

    // Choosing an allowed angle there rebuilds it without the appended entry.
    f.ChooseAngle(0, A(4));
    EXPECT_EQ(f.angle[0].Items(), (Texts{A(3), A(4), A(5), A(6)}));
    EXPECT_EQ(f.angle[0].SelectedText(), A(4));
    EXPECT_EQ(f.angle[0].BackColour(), ListColour::kWhite);
    EXPECT_FALSE(f.host.flags[kInvalidAngles]);
}

TEST(CabinetRules, AnEditRebuildsTheJointsBesideIt) {
    // Ten straight cabinets, every joint holding a disallowed angle: a rebuilt joint grows by
    // the appended entry (two entries), one left alone keeps the seven of the set-up plus the
    // project's entry.
    struct Case {
        const char* what;
        int iChanged;
        std::vector<int> rebuilt;
    };
    const Case cases[] = {
        {"type at 5", 5, {3, 4, 5}},
        {"type at 0", 0, {0}},
        {"type at 1", 1, {0, 1}},
        {"type at the last position", 9, {7, 8}},
        {"angle of joint 4", 5, {3, 4, 5}},
        {"angle of joint 8", 9, {7, 8}},
        {"straight count", kCheckCounts, {}},
        {"everything", kCheckAll, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.host.autoCorrect = false;
        f.Load(0, "SSSSSSSSSS", std::vector<int>(9, 2));
        f.rules.CheckArraySetup(c.iChanged);
        std::vector<int> rebuilt;
        for (int j = 0; j < kNumJoints; ++j) {
            if (f.angle[static_cast<size_t>(j)].Count() == 2) rebuilt.push_back(j);
        }
        EXPECT_EQ(rebuilt, c.rebuilt) << c.what;
        EXPECT_EQ(f.host.flags[kInvalidAngles], !c.rebuilt.empty()) << c.what;
    }
}

// ---- counts without auto-correction -----------------------------------------------------------

TEST(CabinetRules, WithoutAutoCorrectionCountsThatDisagreeTurnRed) {
    CabinetFixture f;
    f.host.autoCorrect = false;
    f.Load(0, "SSSSSSSSSSTT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    f.rules.CheckArraySetup(kCheckAll);
    ASSERT_FALSE(AnyInvalid(f.host.flags));

    // Mid/high count 12 -> 6 while the straight count shows 10.
    f.ChooseMidHigh(6);
    EXPECT_EQ(f.numGer.Items(), (Texts{"0", "1", "2", "3", "4", "5", "6", "10"}));
    EXPECT_EQ(f.numGer.SelectedText(), "10");
    EXPECT_EQ(f.numGer.BackColour(), ListColour::kRed);
    EXPECT_TRUE(f.host.flags[kInvalidStraight]);
    EXPECT_EQ(f.numSch.SelectedText(), "2");  // within 0..6, but no trapezoid among rows 0..5
    EXPECT_TRUE(f.host.flags[kInvalidTrapezoid]);
    EXPECT_FALSE(f.host.flags[kInvalidMidHigh]);  // 6 = 6 straight + 0 trapezoid counted
    EXPECT_EQ(f.Types(), "SSSSSS");               // nothing corrected

    // Choosing another straight count removes the appended entry in its check.
    f.numGer.Select(6);
    f.rules.cmbNumGer_Click();
    EXPECT_EQ(f.numGer.Count(), 7);
    EXPECT_FALSE(f.host.flags[kInvalidStraight]);
    EXPECT_EQ(f.numGer.BackColour(), ListColour::kWhite);

    // Mid/high and bass counts against the types.
    f.numSch.Select(0);
    f.rules.cmbNumSch_Click();
    EXPECT_FALSE(AnyInvalid(f.host.flags));
    f.ChooseType(5, 'B');
    EXPECT_TRUE(f.host.flags[kInvalidMidHigh]);
    EXPECT_TRUE(f.host.flags[kInvalidBass]);
    EXPECT_TRUE(f.host.flags[kInvalidStraight]);
    EXPECT_EQ(f.numSpk.BackColour(), ListColour::kRed);
    EXPECT_EQ(f.numBass.BackColour(), ListColour::kRed);
    EXPECT_EQ(f.Types(), "SSSSSB");
}

// ---- counts with auto-correction --------------------------------------------------------------

TEST(CabinetRules, WithAutoCorrectionTheCountsFollowTheTypes) {
    CabinetFixture f;
    f.Load(0, "SSTT", {0, 1, 4});
    f.ChooseType(1, 'T');
    EXPECT_EQ(f.numGer.Items(), (Texts{"0", "1"}));
    EXPECT_EQ(f.numGer.SelectedText(), "1");
    EXPECT_EQ(f.numSch.SelectedText(), "3");
    EXPECT_EQ(f.numSpk.SelectedText(), "4");
    // Another straight count is undone by its check.
    f.numGer.Select(0);
    f.rules.cmbNumGer_Click();
    EXPECT_EQ(f.numGer.SelectedText(), "1");
    EXPECT_FALSE(AnyInvalid(f.host.flags));
    EXPECT_GE(f.host.changed, 2);
}

TEST(CabinetRules, MidHighCountChangesAddOrRemoveRows) {
    struct Case {
        const char* what;
        const char* types;
        int bass;
        int midHigh;
        const char* now;
    };
    const Case cases[] = {
        // Raised: new rows trapezoidal at even, straight at odd positions.
        {"6 -> 8 with 2 bass", "BBSSTTTT", 2, 8, "BBSSTTTTTS"},
        {"1 -> 3", "S", 0, 3, "SST"},
        // Lowered: the mid/high cabinets farthest from the frame go, bass rows move up.
        {"8 -> 6 with 2 bass at the end", "STSTSTSTBB", 2, 6, "STSTSTBB"},
        {"3 -> 2 with bass between", "SBTTB", 2, 2, "SBTB"},
        {"3 -> 2, the last one goes", "SBTBT", 2, 2, "SBTB"},
        {"same count", "STT", 0, 3, "STT"},
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.Load(0, c.types, std::vector<int>(std::string(c.types).size() - 1, 0));
        ASSERT_EQ(f.numBass.Selected(), c.bass) << c.what;
        f.ChooseMidHigh(c.midHigh);
        EXPECT_EQ(f.Types(), c.now) << c.what;
        EXPECT_EQ(f.numSpk.SelectedText(), std::to_string(c.midHigh)) << c.what;
        EXPECT_FALSE(AnyInvalid(f.host.flags)) << c.what;
        EXPECT_EQ(f.host.countChanges, 1) << c.what;
    }
}

TEST(CabinetRules, RemovedRowsHandTheirJointsOn) {
    // Joint texts told apart by their angles (all allowed between straight cabinets of the
    // compact system); the count corrections alone, before any check fits the joints.
    CabinetFixture f;
    f.Load(1, "CCCCBB", {1, 2, 3, 4, 5});
    f.numSpk.Select(1);  // 4 -> 2 mid/high
    f.rules.AutoCorrectNumSpk();
    EXPECT_EQ(f.Types(), "CCBB");
    // Joints 0 (0-1) stays; the joints behind the removed cabinets moved up.
    EXPECT_EQ(f.Joints(3), (Texts{A(1), A(4), A(5)}));

    // A bass cabinet more comes in at the frame; joint 0 keeps its angle.
    CabinetFixture g;
    g.Load(1, "CCC", {3, 5});
    g.numBass.Select(1);
    g.rules.AutoCorrectNumBass();
    EXPECT_EQ(g.Types(), "BCCC");
    EXPECT_EQ(g.Joints(3), (Texts{A(3), A(3), A(5)}));

    // One bass cabinet fewer: the one nearest the frame goes, the rows after it move up.
    CabinetFixture h;
    h.Load(1, "CBCBC", {1, 2, 3, 4});
    h.numBass.Select(1);
    h.rules.AutoCorrectNumBass();
    EXPECT_EQ(h.Types(), "CCBC");
    EXPECT_EQ(h.Joints(3), (Texts{A(2), A(3), A(4)}));
}

TEST(CabinetRules, BassCountChangesMoveEveryRow) {
    CabinetFixture f;
    f.Load(0, "TTTS", {4, 4, 0});
    f.ChooseBass(1);
    EXPECT_EQ(f.Types(), "BTTTS");
    // Every joint fitted to its new pair: bass-trapezoid 4.5..6, the moved angles kept.
    EXPECT_EQ(f.Joints(4), (Texts{A(4), A(4), A(4), A(0)}));
    f.ChooseBass(0);
    EXPECT_EQ(f.Types(), "TTTS");
    EXPECT_EQ(f.Joints(3), (Texts{A(4), A(4), A(0)}));
    EXPECT_FALSE(AnyInvalid(f.host.flags));
}

TEST(CabinetRules, TheTwoCountsNeverExceedThe32Rows) {
    // The clamp holds with and without auto-correction.
    for (bool autoCorrect : {true, false}) {
        CabinetFixture f;
        f.host.autoCorrect = autoCorrect;
        f.Load(0, std::string(12, 'S') + std::string(20, 'B'), std::vector<int>(kNumJoints, 0));
        f.ChooseMidHigh(24);
        EXPECT_EQ(f.numSpk.SelectedText(), "12") << autoCorrect;
        EXPECT_EQ(f.numBass.SelectedText(), "20") << autoCorrect;

        CabinetFixture g;
        g.host.autoCorrect = autoCorrect;
        g.Load(0, std::string(24, 'S'), std::vector<int>(23, 0));
        g.ChooseBass(20);
        EXPECT_EQ(g.numBass.SelectedText(), "8") << autoCorrect;
        EXPECT_EQ(g.numSpk.SelectedText(), "24") << autoCorrect;
        EXPECT_EQ(g.rules.LastUsedPosition(), 31) << autoCorrect;
        if (autoCorrect) {
            EXPECT_EQ(g.Types(), std::string(8, 'B') + std::string(24, 'S'));
        }
    }
}

TEST(CabinetRules, WithoutMidHighCabinetsOneIsAppended) {
    struct Case {
        const char* types;
        int position;
        const char* now;
    };
    const Case cases[] = {
        {"SB", 0, "BBT"},    // appended at an even position: trapezoid
        {"SBB", 0, "BBBS"},  // odd: straight
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.Load(0, c.types, std::vector<int>(std::string(c.types).size() - 1, 0));
        f.ChooseType(c.position, 'B');
        EXPECT_EQ(f.Types(), c.now) << c.types;
        EXPECT_EQ(f.numSpk.SelectedText(), "1");
        EXPECT_FALSE(AnyInvalid(f.host.flags));
        EXPECT_EQ(f.host.openChanges, 0);
    }
    // Compact: its one mid/high cabinet.
    CabinetFixture g;
    g.Load(1, "C", {});
    g.ChooseType(0, 'B');
    EXPECT_EQ(g.Types(), "BC");
}

TEST(CabinetRules, AnAppendThatAddsNoMidHighCabinetReportsTheListInvalid) {
    // The line array says more rows were in use than the list shows, so the append finds a
    // mid/high cabinet in rows out of use and adds none: no endless checking.
    CabinetFixture f;
    f.Load(0, "SBBS", {0, 0, 0});
    f.numSpk.Select(0);
    f.numBass.Select(1);  // rows 0..1 in use: S B; the line array still counts four
    f.ChooseType(0, 'B');
    EXPECT_TRUE(f.host.flags[kInvalidMidHigh]);
    EXPECT_EQ(f.numSpk.BackColour(), ListColour::kRed);
    EXPECT_EQ(f.host.openChanges, 0);
}

TEST(CabinetRules, ThirtyTwoBassCabinetsLeaveTheLastOneStraight) {
    CabinetFixture f;
    f.host.autoCorrect = false;
    f.Load(0, std::string(12, 'S') + std::string(20, 'B'), std::vector<int>(kNumJoints, 0));
    for (int i = 0; i < 12; ++i) f.type[static_cast<size_t>(i)].Select(2);
    f.rules.CheckArraySetup(kCheckAll);
    EXPECT_EQ(f.type[31].SelectedText(), "TVL 6 S");
}

TEST(CabinetRules, NoCheckWhileTheDefaultProjectIsWritten) {
    CabinetFixture f;
    f.Load(0, "SS", {0});
    f.host.settingDefaults = true;
    f.rules.CheckArraySetup(kCheckAll);
    EXPECT_EQ(f.host.warnings, 0);
    EXPECT_EQ(f.numGer.SelectedText(), "2");
}

TEST(CabinetRules, EveryChangeOfTheListsIsOneClosedScope) {
    // The host sees the rules' own changes as changes made by code (its layout waits for
    // them), also through the nested append of a missing mid/high cabinet.
    CabinetFixture f;
    struct Depth : FakeHost {
        using FakeHost::FakeHost;
        void BeginControlsChange() override { ++openChanges; }
        void ShowSetupWarning() override {
            FakeHost::ShowSetupWarning();
            deepest = std::max(deepest, openChanges);
        }
        int deepest = 0;
    };
    Depth host(f.Lists());
    CabinetListRules rules(f.Lists(), host);
    f.Load(0, "SB", {0});
    host.modelRows = 2;
    f.type[0].Select(2);
    rules.cmbType_Click(0);
    EXPECT_EQ(f.Types(), "BBT");
    EXPECT_GE(host.deepest, 1) << "the warning runs inside the rules' change";
    EXPECT_EQ(host.openChanges, 0);
}

TEST(CabinetRules, CompactMidHighCountIsItsStraightCount) {
    CabinetFixture f;
    f.host.autoCorrect = false;
    f.Load(1, "CCCCCCCC", {0, 1, 2, 3, 3, 5, 6});
    f.rules.CheckArraySetup(kCheckAll);
    ASSERT_FALSE(AnyInvalid(f.host.flags));
    f.ChooseMidHigh(7);
    EXPECT_EQ(f.numGer.SelectedText(), "7");
    EXPECT_EQ(f.numGer.Count(), 8);
    EXPECT_FALSE(AnyInvalid(f.host.flags));
}

// ---- set-up and filling -----------------------------------------------------------------------

TEST(CabinetRules, SetUpFillsTheListsOfTheSystem) {
    struct Case {
        int system;
        int holes;
        Texts types;
        int midHigh, bass;
    };
    const Case cases[] = {
        {0, 11, {"TVL 6 S", "TVL 6 T", "TVL 9 F"}, 24, 21},
        {1, 14, {"TVL 4 C", "TVL 9 C"}, 16, 7},
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.Load(1 - c.system, "SS", {3});  // a project of the other system first
        f.host.arrayType = c.system;
        PlainList pins({"x"}, 0);
        f.rules.SetupArrayControls(&pins, c.holes);
        EXPECT_EQ(pins.Count(), c.holes);
        EXPECT_EQ(pins.Text(c.holes - 1), std::to_string(c.holes));
        EXPECT_EQ(pins.Selected(), 0);
        for (const PlainList& t : f.type) {
            EXPECT_EQ(t.Items(), c.types);
            EXPECT_EQ(t.Selected(), 0);
        }
        for (const PlainList& a : f.angle) {
            EXPECT_EQ(a.Items(), LineArray::GSALookupAngles());
            EXPECT_EQ(a.Selected(), -1);
        }
        EXPECT_EQ(f.numSpk.Count(), c.midHigh);
        EXPECT_EQ(f.numSpk.Text(0), "1");
        EXPECT_EQ(f.numBass.Count(), c.bass);
        EXPECT_EQ(f.numGer.Count(), 25);
        EXPECT_EQ(f.numSch.Text(24), "24");
        for (const PlainList* l : {&f.numSpk, &f.numBass, &f.numGer, &f.numSch})
            EXPECT_EQ(l->Selected(), -1);
    }
}

TEST(CabinetRules, FillingFromAProjectRefusesValuesOutsideTheLists) {
    CabinetFixture f;
    f.Load(0, "S", {});
    EXPECT_TRUE(f.rules.SetCounts(12, 0, 6, 6));
    EXPECT_EQ(f.numGer.Count(), 13);
    EXPECT_FALSE(f.rules.SetCounts(25, 0, 6, 6));
    EXPECT_FALSE(f.rules.SetCounts(12, 21, 6, 6));
    EXPECT_FALSE(f.rules.SetCounts(2, 0, 3, 0));
    EXPECT_TRUE(f.rules.SetRowType(31, 2));
    EXPECT_FALSE(f.rules.SetRowType(3, 3));
    EXPECT_EQ(f.type[3].Selected(), -1);
    EXPECT_FALSE(f.rules.SetRowType(32, 0));
    EXPECT_TRUE(f.rules.SetJointAngle(30, 6));
    EXPECT_EQ(f.angle[30].SelectedText(), A(6));
    EXPECT_FALSE(f.rules.SetJointAngle(0, 7));
    EXPECT_FALSE(f.rules.SetJointAngle(31, 0));
    EXPECT_EQ(f.host.openChanges, 0);
}

TEST(CabinetRules, PanelTextsPerSystemAndLanguage) {
    for (int lang : {kLangEnglish, kLangGerman}) {
        auto load = [lang](int id) { return MlLoadStringIn(lang, id); };
        const ArrayPanelTexts s = ArrayPanelTextsFor(0, load);
        EXPECT_TRUE(s.straightAndTrapezoid);
        EXPECT_EQ(s.lblNumSpk, lang == kLangGerman ? "Gesamt Mid/High" : "Total Mid/High");
        EXPECT_EQ(s.lblTotGer, "TVL 6 S (Straight)");
        EXPECT_EQ(s.lblTotSch, "TVL 6 T (Trap.)");
        EXPECT_EQ(s.lblTotSub, "TVL 9 F (Sub)");
        const ArrayPanelTexts c = ArrayPanelTextsFor(1, load);
        EXPECT_FALSE(c.straightAndTrapezoid);
        EXPECT_EQ(c.lblNumSpk, "TVL 4 C");
        EXPECT_EQ(c.lblTotSub, "TVL 9 C");
    }
}

// ---- the warning ----------------------------------------------------------------------------

TEST(CabinetRules, WarningTextsWordForWord) {
    struct Case {
        int lang;
        int system;
        InvalidFlags flags;
        std::string text;
    };
    const std::string en = "Invalid setup. The invalid parameters are:  ";
    const std::string de = "Ungültiges Setup. Die ungültigen Parameter sind: ";
    const Case cases[] = {
        {kLangEnglish,
         0,
         {false, false, true, true, true},
         en + " Number of Mid\\High Number of TVL 9 F One or more Angles"},
        {kLangEnglish,
         0,
         {true, true, false, false, false},
         en + " Number of TVL 6 S Number of TVL 6 T"},
        {kLangGerman,
         0,
         {true, true, true, true, true},
         de + "Anzahl Mid\\High Anzahl derTVL 6 S Anzahl derTVL 6 T Anzahl derTVL 9 F Einen oder "
              "mehrere Winkel"},
        {kLangEnglish,
         1,
         {false, false, false, true, true},
         en + " Number of TVL 4 C Number of TVL 9 C"},
        {kLangGerman, 1, {true, false, true, false, false}, de + " Einen oder mehrere Winkel"},
        // The compact system names no straight count: the heading alone.
        {kLangEnglish, 1, {true, true, false, false, false}, en},
        {kLangEnglish, 0, {false, false, false, false, false}, ""},
    };
    for (const Case& c : cases) {
        auto load = [&c](int id) { return MlLoadStringIn(c.lang, id); };
        EXPECT_EQ(SetupWarningText(c.system, c.flags, load), c.text) << c.lang << " " << c.system;
    }
}

// With auto-correction a type change that pushes a count past the end of its list holds the
// count there, which leaves out the last row; the rows shown are then laid out again, so the
// list shows what the line array will hold.
TEST(CabinetRules, ACountHeldAtTheEndOfItsListShowsItsRowsAgain) {
    struct Case {
        const char* what;
        int arrayType;
        std::string types;
        int position;
        char now;
        int rowsAfter;
    };
    const Case cases[] = {
        {"compact: a 7th bass", 1, "CC" + std::string(6, 'B'), 0, 'B', 7},
        {"standard: a 25th mid/high", 0, std::string(24, 'S') + "B", 24, 'S', 24},
        {"standard: a 21st bass", 0, "SS" + std::string(20, 'B'), 0, 'B', 21},
    };
    for (const Case& c : cases) {
        CabinetFixture f;
        f.Load(c.arrayType, c.types, std::vector<int>(c.types.size() - 1, 0));
        const int before = f.host.countChanges;
        f.ChooseType(c.position, c.now);
        EXPECT_EQ(static_cast<int>(f.Types().size()), c.rowsAfter) << c.what;
        EXPECT_GT(f.host.countChanges, before) << c.what << ": the rows were not shown again";
        EXPECT_FALSE(AnyInvalid(f.host.flags)) << c.what;
    }
}

// ---- counts that agree with the rows ----------------------------------------------------------

// Empty when the four counts are those of the rows in use, else what differs.
std::string CountsDisagree(const CabinetFixture& f) {
    const std::string rows = f.Types();
    const auto n = [&rows](char c) { return std::count(rows.begin(), rows.end(), c); };
    const bool standard = f.host.arrayType == 0;
    // The compact system's one mid/high cabinet is counted as straight.
    const long straight = standard ? n('S') : n('C');
    const long trapezoid = standard ? n('T') : 0;
    std::string out;
    auto check = [&out](const char* what, const PlainList& list, long counted, int offset) {
        if (list.Selected() + offset != counted) {
            out += std::string(what) + " shows " + list.SelectedText() + " over " +
                   std::to_string(counted) + "; ";
        }
    };
    check("straight", f.numGer, straight, 0);
    check("trapezoid", f.numSch, trapezoid, 0);
    check("mid/high", f.numSpk, straight + trapezoid, 1);
    check("bass", f.numBass, n('B'), 0);
    return out.empty() ? out : out + "rows " + rows;
}

bool CountFlagged(const InvalidFlags& flags) {
    return flags[kInvalidStraight] || flags[kInvalidTrapezoid] || flags[kInvalidMidHigh] ||
           flags[kInvalidBass];
}

class CountsFollowTheRows : public ::testing::TestWithParam<CountParam> {};

// After every edit the counts are those of the rows in use. With auto-correction the rows
// are corrected so that they fit the lists; without it counts that disagree are red and
// flagged (so the window keeps them from the line array).
TEST_P(CountsFollowTheRows, AfterEveryEdit) {
    const CountCase& c = GetParam().c;
    CabinetFixture f;
    f.host.autoCorrect = GetParam().autoCorrect;
    f.Load(c.system, c.start, std::vector<int>(c.start.size() - 1, 0));
    f.rules.CheckArraySetup(kCheckAll);
    ASSERT_EQ(CountsDisagree(f), "");
    for (size_t k = 0; k < c.edits.size(); ++k) {
        const CountEdit& e = c.edits[k];
        switch (e.kind) {
            case CountEdit::kType:
                f.ChooseType(e.value, e.letter);
                break;
            case CountEdit::kMidHigh:
                f.ChooseMidHigh(e.value);
                break;
            case CountEdit::kBass:
                f.ChooseBass(e.value);
                break;
        }
        const std::string disagree = CountsDisagree(f);
        if (GetParam().autoCorrect) {
            EXPECT_EQ(disagree, "") << "edit " << k;
            EXPECT_FALSE(AnyInvalid(f.host.flags)) << "edit " << k;
        } else if (!disagree.empty()) {
            EXPECT_TRUE(CountFlagged(f.host.flags)) << "edit " << k << ": " << disagree;
        }
        // The line array's rows follow the lists whenever a check ends valid.
        if (!AnyInvalid(f.host.flags)) {
            EXPECT_EQ(f.host.modelRows, static_cast<int>(f.Types().size())) << "edit " << k;
        }
        EXPECT_EQ(f.host.openChanges, 0);
    }
    if (GetParam().autoCorrect) {
        EXPECT_EQ(f.Types(), c.corrected);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, CountsFollowTheRows, ::testing::ValuesIn(CountParams()),
                         CountParamName());

}  // namespace
}  // namespace orpa::test
