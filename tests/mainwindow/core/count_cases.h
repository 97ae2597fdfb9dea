#pragma once
// Edits that push a cabinet count past the end of its list, shared by the rule tests on plain
// lists and the window tests on the Setup page. Types are letters: standard S straight,
// T trapezoid, B bass; compact C mid/high, B bass.

#include <ostream>
#include <string>
#include <vector>

#include "mainwindow/core/default_project.h"
#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa::test {

// The default project's line array of a system with these rows, their counts, and at every
// joint the smallest splay its pair allows.
inline LineArray ArrayFromRows(int16_t system, const std::string& rows) {
    const TypeCodes codes = TypeCodesOf(system);
    LineArray a = DefaultLineArray(system, codes);
    TypeList types{};
    types.fill(codes.giTypeNone);
    int16_t straight = 0, trapezoid = 0, bass = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const char c = rows[i];
        types[i] = c == 'B'   ? codes.giTypeBass
                   : c == 'T' ? codes.giTypeSchraeg
                              : codes.giTypeGerade;
        (c == 'B' ? bass : c == 'T' ? trapezoid : straight)++;
    }
    AngleList angles = a.GIAGetAllAngle();
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto range = a.IAPairBounds(types[i - 1], types[i], codes);
        angles[i] = range ? (*range)[0] : 0;
    }
    a.GBSetAllType(types);
    a.GBSetAllAngle(angles);
    a.GBSetNumGerade(straight);
    a.GBSetNumSchraeg(trapezoid);
    a.GBSetNumSpeakers(static_cast<int16_t>(straight + trapezoid));
    a.GBSetNumBass(bass);
    return a;
}

// One choice of the user in the cabinet list.
struct CountEdit {
    enum Kind { kType, kMidHigh, kBass };
    Kind kind;
    int value;        // the position whose type is chosen, or the count chosen
    char letter = 0;  // the type chosen
};
inline CountEdit TypeAt(int position, char letter) {
    return {CountEdit::kType, position, letter};
}
inline CountEdit MidHigh(int count) {
    return {CountEdit::kMidHigh, count};
}
inline CountEdit Bass(int count) {
    return {CountEdit::kBass, count};
}

inline std::string Rows(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += p;
    return out;
}

struct CountCase {
    const char* name;
    int system;
    std::string start;  // the project's rows
    std::vector<CountEdit> edits;
    std::string corrected;  // the rows after the last edit with auto-correction on
};

// The default projects' rows, and the rows a raised mid/high count appends to them.
inline const std::string kStandardDefault = "SSSTSTSTSTTT";
inline const std::string kStandardAdded = "TSTSTSTSTSTS";  // positions 12 to 23
inline const std::string kCompactDefault = "CCCCCCCC";

inline std::vector<CountCase> CountCases() {
    const std::string B20(20, 'B');
    return {
        // 24 mid/high and one bass cabinet; the bass cabinet made straight: the 25th mid/high
        // cabinet, the last one, goes.
        {"Standard25thMidHighFromABassRow",
         0,
         kStandardDefault,
         {MidHigh(24), Bass(1), TypeAt(0, 'S')},
         Rows({"S", kStandardDefault, kStandardAdded.substr(0, 11)})},
        // 32 rows, 20 of them bass; a trapezoid made bass: the bass cabinet at the frame goes.
        {"Standard21stBassAt32Rows",
         0,
         Rows({B20, kStandardDefault}),
         {TypeAt(25, 'B')},
         Rows({std::string(19, 'B'), "SSSTSBSTSTTT"})},
        // 32 rows, 24 of them mid/high; a bass cabinet made straight.
        {"Standard25thMidHighAt32Rows",
         0,
         Rows({std::string(8, 'B'), kStandardDefault, kStandardAdded}),
         {TypeAt(3, 'S')},
         Rows({"BBBSBBBB", kStandardDefault, kStandardAdded.substr(0, 11)})},
        // Count changes at full lists: each held so that the two counts fit the 32 rows.
        {"StandardCountsAtFullLists",
         0,
         Rows({kStandardDefault, B20}),
         {MidHigh(24), Bass(8), MidHigh(24), Bass(20)},
         Rows({kStandardDefault, std::string(8, 'B'), kStandardAdded})},
        // The only mid/high cabinet made bass at a full bass list: a bass cabinet goes and a
        // mid/high cabinet comes in after the bass cabinets.
        {"StandardOnlyMidHighMadeBassAt20Bass",
         0,
         Rows({"S", B20}),
         {TypeAt(0, 'B')},
         Rows({B20, "T"})},
        // 16 mid/high and 6 bass cabinets; a mid/high cabinet made bass.
        {"Compact7thBass",
         1,
         kCompactDefault,
         {MidHigh(16), Bass(6), TypeAt(9, 'B')},
         Rows({"BBBBBCCCB", std::string(12, 'C')})},
        {"Compact17thMidHigh",
         1,
         Rows({"B", std::string(16, 'C')}),
         {TypeAt(0, 'C')},
         std::string(16, 'C')},
        {"CompactOnlyMidHighMadeBassAt6Bass", 1, "CBBBBBB", {TypeAt(0, 'B')}, "BBBBBBC"},
        {"CompactCountsAtFullLists",
         1,
         Rows({std::string(16, 'C'), "BBBBBB"}),
         {Bass(0), MidHigh(16), Bass(6)},
         Rows({"BBBBBB", std::string(16, 'C')})},
    };
}

// A case of the table, run with auto-correction on or off.
struct CountParam {
    CountCase c;
    bool autoCorrect;
};

inline void PrintTo(const CountParam& p, std::ostream* os) {
    *os << p.c.name << (p.autoCorrect ? " with" : " without") << " auto-correction";
}

// Every case, with and without auto-correction.
inline std::vector<CountParam> CountParams() {
    std::vector<CountParam> out;
    for (const CountCase& c : CountCases()) {
        out.push_back({c, true});
        out.push_back({c, false});
    }
    return out;
}

// The name of a case, for INSTANTIATE_TEST_SUITE_P.
struct CountParamName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.c.name) +
               (info.param.autoCorrect ? "_AutoCorrect" : "_NoAutoCorrect");
    }
};

}  // namespace orpa::test
