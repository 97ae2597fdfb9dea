#include "mainwindow/core/cabinet_rules.h"

#include <algorithm>

#include "model/system_data.h"
#include "text/string_ids.h"

namespace orpa {

namespace {

// Angle texts whose correction goes to the smallest allowed angle: "0°" to "4.5°".
constexpr int kSmallAngles = 4;

std::string Num(int n) {
    return std::to_string(n);
}

int Sel(const ListControl* list) {
    return list ? list->Selected() : -1;
}

void Paint(ListControl* list, bool invalid) {
    list->SetBackColour(invalid ? ListColour::kRed : ListColour::kWhite);
}

// Clears the list and adds the counts "0" to last.
void FillCounts(ListControl* list, int last) {
    list->Clear();
    for (int k = 0; k <= last; ++k) list->Add(Num(k));
}

}  // namespace

ArrayPanelTexts ArrayPanelTextsFor(int arrayType,
                                   const std::function<std::string(int)>& loadString) {
    ArrayPanelTexts t;
    t.lblTotGer = loadString(kStrTvl6Straight);
    t.lblTotSch = loadString(kStrTvl6Trapezoidal);
    if (arrayType == 0) {
        t.types = {"TVL 6 S", "TVL 6 T", "TVL 9 F"};
        t.midHighMax = 24;
        t.bassMax = 20;
        t.straightAndTrapezoid = true;
        t.lblTotSub = loadString(kStrTvl9Sub);
        t.lblNumSpk = loadString(kStrTotalMidHigh);
    } else {
        t.types = {"TVL 4 C", "TVL 9 C"};
        t.midHighMax = 16;
        t.bassMax = 6;
        t.straightAndTrapezoid = false;
        t.lblTotSub = "TVL 9 C";
        t.lblNumSpk = "TVL 4 C";
    }
    return t;
}

bool AnyInvalid(const InvalidFlags& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

std::string SetupWarningText(int arrayType, const InvalidFlags& flags,
                             const std::function<std::string(int)>& loadString) {
    if (!AnyInvalid(flags)) return {};
    std::string text = loadString(kStrInvalidParametersAre);
    const std::string numberOf = loadString(kStrNumberOfPrefix);
    if (arrayType == 0) {
        if (flags[kInvalidMidHigh]) text += loadString(kStrNumberOfMidHigh);
        if (flags[kInvalidStraight]) text += numberOf + "TVL 6 S";
        if (flags[kInvalidTrapezoid]) text += numberOf + "TVL 6 T";
        if (flags[kInvalidBass]) text += numberOf + "TVL 9 F";
    } else {
        // The compact system has one mid/high cabinet: its straight and trapezoid counts are
        // not named.
        if (flags[kInvalidMidHigh]) text += numberOf + "TVL 4 C";
        if (flags[kInvalidBass]) text += numberOf + "TVL 9 C";
    }
    if (flags[kInvalidAngles]) text += loadString(kStrOneOrMoreAngles);
    return text;
}

std::optional<AngleRange> JointRange(int arrayType, int t0, int t1) {
    LineArray rules;
    rules.GBSetArrayType(static_cast<int16_t>(arrayType));
    return rules.IAPairBounds(static_cast<int16_t>(t0), static_cast<int16_t>(t1),
                              TypeCodesOf(static_cast<int16_t>(arrayType)));
}

// ---- filling ----------------------------------------------------------------------------

void CabinetListRules::SetupArrayControls(ListControl* pins, int holeCount) {
    const ControlsChange change(host_);
    const int arrayType = host_.ArrayType();
    const ArrayPanelTexts texts = ArrayPanelTextsFor(arrayType, [](int) { return std::string(); });
    const std::vector<std::string> angles = LineArray::GSALookupAngles();
    for (ListControl* l : {lists_.numSpk, lists_.numGer, lists_.numSch, lists_.numBass}) {
        l->Clear();
        l->SetBackColour(ListColour::kWhite);
    }
    if (pins) {
        pins->Clear();
        for (int k = 1; k <= holeCount; ++k) pins->Add(Num(k));
        pins->Select(0);
    }
    for (int i = 0; i < kNumPositions; ++i) {
        ListControl* t = lists_.type[static_cast<size_t>(i)];
        t->Fill(texts.types);
        t->Select(0);
        if (i <= 24) {
            lists_.numGer->Add(Num(i));
            lists_.numSch->Add(Num(i));
        }
        if (i <= texts.bassMax) lists_.numBass->Add(Num(i));
        if (i < texts.midHighMax) lists_.numSpk->Add(Num(i + 1));
    }
    for (ListControl* a : lists_.angle) {
        a->Fill(angles);
        a->SetBackColour(ListColour::kWhite);
    }
}

bool CabinetListRules::SetCounts(int midHigh, int bass, int straight, int trapezoid) {
    const ControlsChange change(host_);
    bool ok = true;
    if (midHigh >= 1 && midHigh <= lists_.numSpk->Count()) {
        lists_.numSpk->Select(midHigh - 1);
    } else {
        ok = false;
    }
    if (bass >= 0 && bass < lists_.numBass->Count()) {
        lists_.numBass->Select(bass);
    } else {
        ok = false;
    }
    const int last = std::max(midHigh, 0);
    FillCounts(lists_.numGer, last);
    FillCounts(lists_.numSch, last);
    if (straight >= 0 && straight <= last) {
        lists_.numGer->Select(straight);
    } else {
        ok = false;
    }
    if (trapezoid >= 0 && trapezoid <= last) {
        lists_.numSch->Select(trapezoid);
    } else {
        ok = false;
    }
    return ok;
}

bool CabinetListRules::SetRowType(int position, int typeCode) {
    if (position < 0 || position >= kNumPositions) return false;
    const ControlsChange change(host_);
    ListControl* t = lists_.type[static_cast<size_t>(position)];
    const bool ok = typeCode >= 0 && typeCode < t->Count();
    t->Select(ok ? typeCode : -1);
    return ok;
}

bool CabinetListRules::SetJointAngle(int joint, int angleIndex) {
    if (joint < 0 || joint >= kNumJoints) return false;
    if (angleIndex < 0 || angleIndex >= kNumSplayAngles) return false;
    const ControlsChange change(host_);
    lists_.angle[static_cast<size_t>(joint)]->AddAndSelect(
        LineArray::GSALookupAngles()[static_cast<size_t>(angleIndex)]);
    return true;
}

bool CabinetListRules::SetJointText(int joint, const std::string& text) {
    if (joint < 0 || joint >= kNumJoints) return false;
    const ControlsChange change(host_);
    lists_.angle[static_cast<size_t>(joint)]->AddAndSelect(text);
    return true;
}

// ---- the check ----------------------------------------------------------------------------

int CabinetListRules::LastUsedPosition() const {
    const int spk = Sel(lists_.numSpk);
    const int bass = Sel(lists_.numBass);
    // A list without a selection adds nothing beyond its own "no selection".
    return std::min(spk + bass, kNumPositions - 1);
}

int CabinetListRules::TypeOf(int position) const {
    return lists_.type[static_cast<size_t>(position)]->Selected();
}

void CabinetListRules::RebuildJoint(int joint, const std::string& oldAngle, int t0, int t1,
                                    std::optional<AngleRange>& lastRange, bool autoCorrect,
                                    bool& invalidAngle) {
    // A pair without a rule takes the range of the joint rebuilt before it in this call;
    // with none before it, the first angle only (as the line array's own bounds do).
    std::optional<AngleRange> range = JointRange(host_.ArrayType(), t0, t1);
    if (!range) range = lastRange.value_or(AngleRange{0, 0});
    lastRange = range;

    const std::vector<std::string> angles = LineArray::GSALookupAngles();
    ListControl* list = lists_.angle[static_cast<size_t>(joint)];
    list->Clear();
    for (int k = (*range)[0]; k <= (*range)[1]; ++k) list->Add(angles[static_cast<size_t>(k)]);
    const int found = list->Find(oldAngle);
    if (found >= 0) {
        list->Select(found);
        Paint(list, false);
    } else if (!autoCorrect) {
        list->AddAndSelect(oldAngle);
        Paint(list, true);
        invalidAngle = true;
    } else {
        const auto small = std::find(angles.begin(), angles.begin() + kSmallAngles, oldAngle);
        list->Select(small != angles.begin() + kSmallAngles ? 0 : list->Count() - 1);
        Paint(list, false);
    }
}

void CabinetListRules::CheckCount(ListControl* list, int counted, int iChanged, bool& flag) {
    const int midHigh = Sel(lists_.numSpk) + 1;
    bool appended = false;
    if (iChanged != kCheckAll) {
        // An out-of-range entry appended by an earlier check goes once another is chosen.
        if (list->Count() == midHigh + 2 && list->Selected() != list->Count() - 1)
            list->RemoveLast();
    } else {
        const int p = list->Selected();
        FillCounts(list, midHigh);
        if (p >= 0 && p <= midHigh) {
            list->Select(p);
        } else {
            list->AddAndSelect(Num(p));
            appended = true;
        }
    }
    flag = counted != list->Selected() || appended;
    Paint(list, flag);
}

void CabinetListRules::CheckArraySetup(int iChanged) {
    if (host_.SettingDefaults()) return;
    const ControlsChange change(host_);
    const bool autoCorrect = host_.AutoCorrect();
    const TypeCodes codes = TypeCodesOf(static_cast<int16_t>(host_.ArrayType()));
    const int L = LastUsedPosition();

    int bassCount = 0;
    for (int i = 0; i <= L; ++i) bassCount += TypeOf(i) == codes.giTypeBass ? 1 : 0;
    if (bassCount > kNumPositions - 1) lists_.type[kNumPositions - 1]->Select(codes.giTypeGerade);

    int G = 0, S = 0, B = 0;
    auto count = [&](int type) {
        if (type == codes.giTypeGerade)
            ++G;
        else if (type == codes.giTypeSchraeg)
            ++S;
        else if (type == codes.giTypeBass)
            ++B;
    };
    bool invalidAngle = false;
    std::optional<AngleRange> lastRange;
    if (L >= 0) count(TypeOf(0));
    for (int i = 1; i <= L; ++i) {
        const std::string oldAngle = lists_.angle[static_cast<size_t>(i - 1)]->SelectedText();
        count(TypeOf(i));
        const bool rebuild =
            iChanged == kCheckAll || iChanged == i - 1 || iChanged == i || iChanged == i + 1;
        if (rebuild)
            RebuildJoint(i - 1, oldAngle, TypeOf(i - 1), TypeOf(i), lastRange, autoCorrect,
                         invalidAngle);
    }

    InvalidFlags& flags = host_.Invalid();
    if (!autoCorrect) {
        CheckCount(lists_.numGer, G, iChanged, flags[kInvalidStraight]);
        CheckCount(lists_.numSch, S, iChanged, flags[kInvalidTrapezoid]);
        flags[kInvalidMidHigh] = Sel(lists_.numSpk) + 1 != G + S;
        Paint(lists_.numSpk, flags[kInvalidMidHigh]);
        flags[kInvalidBass] = Sel(lists_.numBass) != B;
        Paint(lists_.numBass, flags[kInvalidBass]);
        flags[kInvalidAngles] = invalidAngle;
    } else {
        if (FitRowsToCountLists(L + 1, G + S, B, codes)) return;
        FillCounts(lists_.numGer, G);
        lists_.numGer->Select(G);
        FillCounts(lists_.numSch, S);
        lists_.numSch->Select(S);
        ListControl* bass = lists_.numBass;
        bass->Select(bass->Count() > B ? B : bass->Count() - 1);
        if (G + S == 0 && !appendingMidHigh_) {
            // No mid/high cabinet left: one is appended through the mid/high count's click,
            // which checks the whole list again and shows the result.
            appendingMidHigh_ = true;
            lists_.numSpk->Select(0);
            cmbNumSpk_Click();
            appendingMidHigh_ = false;
            return;
        }
        if (G + S == 0) {
            // The append found the rows of the line array out of step with the list and
            // added no mid/high cabinet: the list is reported invalid instead of trying again
            // without end.
            flags.fill(false);
            flags[kInvalidMidHigh] = true;
            Paint(lists_.numSpk, true);
            host_.ShowSetupWarning();
            return;
        }
        ListControl* spk = lists_.numSpk;
        spk->Select(G + S - 1 < spk->Count() ? G + S - 1 : spk->Count() - 1);
        flags.fill(false);
        for (ListControl* l : {lists_.numGer, lists_.numSch, lists_.numSpk, lists_.numBass})
            Paint(l, false);
    }
    host_.ShowSetupWarning();
}

bool CabinetListRules::FitRowsToCountLists(int rows, int midHigh, int bass,
                                           const TypeCodes& codes) {
    const int overMidHigh = midHigh - lists_.numSpk->Count();
    const int overBass = bass - (lists_.numBass->Count() - 1);
    if (overMidHigh <= 0 && overBass <= 0) return false;
    // A type change at a full count list leaves more cabinets of one kind than the list can
    // count. They go as a lower count would remove them (the mid/high cabinets farthest from
    // the frame, the bass cabinets nearest to it), so that the counts are always those of
    // the rows that remain.
    if (overMidHigh > 0) {
        RemoveMidHighRows(overMidHigh, rows, codes);
        rows -= overMidHigh;
        midHigh -= overMidHigh;
    }
    if (overBass > 0) {
        RemoveBassRows(overBass, rows, codes);
        rows -= overBass;
        bass -= overBass;
    }
    if (midHigh == 0) {
        // Only bass cabinets remain: a mid/high cabinet comes in after them, as the check
        // appends one to a list without any.
        lists_.type[static_cast<size_t>(rows)]->Select(NewMidHighType(rows, codes));
        midHigh = 1;
    }
    lists_.numSpk->Select(midHigh - 1);
    lists_.numBass->Select(bass);
    host_.CountsChanged();
    // The joints beside the rows that moved are fitted, the counts taken from the rows.
    CheckArraySetup(kCheckAll);
    return true;
}

// ---- count corrections ----------------------------------------------------------------------

int CabinetListRules::NewMidHighType(int position, const TypeCodes& codes) const {
    // Standard system: trapezoidal at even positions, straight at odd ones.
    if (host_.ArrayType() == 0 && position % 2 == 0) return codes.giTypeSchraeg;
    return codes.giTypeGerade;
}

void CabinetListRules::RemoveMidHighRows(int count, int rows, const TypeCodes& codes) {
    // The mid/high cabinets farthest from the frame go first.
    for (int r = 0; r < count; ++r) {
        int j = rows - 1 - r;
        while (j >= 0 && TypeOf(j) == codes.giTypeBass) --j;
        if (j < 0) break;
        MoveRowsUp(j, rows - 1);
    }
}

void CabinetListRules::RemoveBassRows(int count, int rows, const TypeCodes& codes) {
    // The bass cabinets nearest the frame go first.
    for (int r = 0; r < count; ++r) {
        int p = 0;
        while (p < rows && TypeOf(p) != codes.giTypeBass) ++p;
        if (p < rows) MoveRowsUp(p, rows - 1);
    }
}

void CabinetListRules::MoveRowsUp(int from, int last) {
    // Rows from + 1 .. last move up by one; each moved joint takes the angle of the joint
    // that followed it. Row last keeps its contents.
    for (int m = from; m <= last - 1; ++m) {
        lists_.type[static_cast<size_t>(m)]->Select(TypeOf(m + 1));
        if (m > 0) {
            lists_.angle[static_cast<size_t>(m - 1)]->AddAndSelect(
                lists_.angle[static_cast<size_t>(m)]->SelectedText());
        }
    }
}

void CabinetListRules::AutoCorrectNumSpk() {
    const ControlsChange change(host_);
    // Both modes: the two counts never need more than the 32 rows.
    if (Sel(lists_.numSpk) + Sel(lists_.numBass) > kNumPositions - 1)
        lists_.numSpk->Select(kNumPositions - 1 - Sel(lists_.numBass));
    if (!host_.AutoCorrect()) return;

    const TypeCodes codes = TypeCodesOf(static_cast<int16_t>(host_.ArrayType()));
    const int T = std::clamp(host_.ModelRowsInUse(), 0, kNumPositions);
    int N = 0;
    for (int i = 0; i < T; ++i) N += TypeOf(i) != codes.giTypeBass ? 1 : 0;
    const int W = Sel(lists_.numSpk) + 1;
    if (N > W) {
        RemoveMidHighRows(N - W, T, codes);
    } else if (N < W) {
        const int last = std::min(Sel(lists_.numSpk) + Sel(lists_.numBass), kNumPositions - 1);
        for (int p = T; p <= last; ++p)
            lists_.type[static_cast<size_t>(p)]->Select(NewMidHighType(p, codes));
    }
}

void CabinetListRules::AutoCorrectNumBass() {
    const ControlsChange change(host_);
    if (Sel(lists_.numSpk) + Sel(lists_.numBass) > kNumPositions - 1)
        lists_.numBass->Select(kNumPositions - 1 - Sel(lists_.numSpk));
    if (!host_.AutoCorrect()) return;

    const TypeCodes codes = TypeCodesOf(static_cast<int16_t>(host_.ArrayType()));
    const int T = std::clamp(host_.ModelRowsInUse(), 0, kNumPositions);
    int N = 0;
    for (int i = 0; i < T; ++i) N += TypeOf(i) == codes.giTypeBass ? 1 : 0;
    if (N > kNumPositions - 1) lists_.type[kNumPositions - 1]->Select(codes.giTypeGerade);
    const int W = Sel(lists_.numBass);
    if (N > W) {
        RemoveBassRows(N - W, T, codes);
    } else if (N < W) {
        // New bass cabinets come in at the frame; every row moves one position away.
        const int L = LastUsedPosition();
        for (int r = 0; r < W - N; ++r) {
            for (int m = L; m >= 1; --m) {
                lists_.type[static_cast<size_t>(m)]->Select(TypeOf(m - 1));
                if (m >= 2) {
                    lists_.angle[static_cast<size_t>(m - 1)]->AddAndSelect(
                        lists_.angle[static_cast<size_t>(m - 2)]->SelectedText());
                }
            }
            lists_.type[0]->Select(codes.giTypeBass);
        }
    }
}

// ---- click handlers -------------------------------------------------------------------------

void CabinetListRules::cmbType_Click(int index) {
    CheckArraySetup(index);
    host_.MarkChanged();
}

void CabinetListRules::cmbAngle_Click(int index) {
    CheckArraySetup(index + 1);
    host_.MarkChanged();
}

void CabinetListRules::cmbNumGer_Click() {
    CheckArraySetup(kCheckCounts);
    host_.MarkChanged();
}

void CabinetListRules::cmbNumSch_Click() {
    cmbNumGer_Click();
}

void CabinetListRules::cmbNumSpk_Click() {
    if (host_.ArrayType() != 0) {
        // The compact system's only mid/high cabinet: its count is the straight count.
        const ControlsChange change(host_);
        FillCounts(lists_.numGer, kNumPositions);
        lists_.numGer->Select(Sel(lists_.numSpk) + 1);
    }
    AutoCorrectNumSpk();
    host_.CountsChanged();
    CheckArraySetup(kCheckAll);
    host_.MarkChanged();
}

void CabinetListRules::cmbNumBass_Click() {
    AutoCorrectNumBass();
    host_.CountsChanged();
    CheckArraySetup(kCheckAll);
    host_.MarkChanged();
}

}  // namespace orpa
