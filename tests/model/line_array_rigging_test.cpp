#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/line_array.h"
#include "support/line_arrays.h"

using namespace orpa;

namespace {

SystemData Sys(int16_t type) {
    return test::BuiltInSystem(type);
}

// An array as the main window commits it: counts agreeing with the codes at the used positions.
using test::ArraySetup;

LineArray Build(const ArraySetup& s) {
    return test::BuildArray(s);
}

// ---- Venue-frame reconstruction used by the property checks ------------------------------
// In the venue every cabinet is a rigid copy of its cabinet-frame outline: turned
// counter-clockwise by its axis angle, and mirrored in y first when the array is flown (the
// array then grows downward from the frame). Consecutive cabinets meet front-top corner to
// front-bottom corner.

PointXY Rot(PointXY p, double deg) {
    const double a = deg * M_PI / 180.0;
    return {static_cast<float>(p.fX * std::cos(a) - p.fY * std::sin(a)),
            static_cast<float>(p.fX * std::sin(a) + p.fY * std::cos(a))};
}

PointXY Place(PointXY base, double theta, bool flown, PointXY p) {
    const PointXY m{p.fX, flown ? -p.fY : p.fY};
    const PointXY r = Rot(m, theta);
    return {base.fX + r.fX, base.fY + r.fY};
}

struct Outline {
    std::array<PointXY, 4> corners;
};

bool InsideConvex(const Outline& o, PointXY p) {
    int pos = 0, neg = 0;
    for (size_t k = 0; k < 4; ++k) {
        const PointXY a = o.corners[k], b = o.corners[(k + 1) % 4];
        const double cross =
            (static_cast<double>(b.fX) - a.fX) * (static_cast<double>(p.fY) - a.fY) -
            (static_cast<double>(b.fY) - a.fY) * (static_cast<double>(p.fX) - a.fX);
        if (cross > 1e-9) ++pos;
        if (cross < -1e-9) ++neg;
    }
    return pos == 0 || neg == 0;
}

struct Cabinet {
    PointXY front;  // front-bottom corner in the venue
    double theta;   // axis angle
    Outline outline;
    PointXY com;
    float weight;
};

// Cabinets of the array in the venue, rebuilt from the frame placement and the axis angles.
std::vector<Cabinet> VenueCabinets(const LineArray& la, const SystemData& sys,
                                   const CabinetOrigins& o) {
    const SpeakerGeom& g = sys.geom;
    const bool flown = la.GBGetMounting();
    const float s = flown ? 1.0f : -1.0f;
    const float a1 = la.GFFirstAngle(sys);
    const double thetaFrame = -s * a1;
    const auto pick = la.GFAGetCradleCoord();
    PointXY f{pick[0], pick[1]};
    if (flown) {
        // The chosen hole sits at the pick point.
        const int16_t pin = la.GIPinPoint(sys);
        const PointXY h{sys.cradle.faHoleX[static_cast<size_t>(pin)],
                        sys.cradle.faHoleY[static_cast<size_t>(pin)]};
        const PointXY hv = Place({0, 0}, thetaFrame, true, h);
        f = {pick[0] - hv.fX, pick[1] - hv.fY};
    }
    std::vector<Cabinet> cabs;
    const auto types = la.GIAGetAllType();
    for (int i = 0; i < la.NumUsed(); ++i) {
        const int16_t c = types[static_cast<size_t>(i)];
        const bool bass = c == sys.types.giTypeBass;
        const bool trap = c == sys.types.giTypeSchraeg;
        const double theta = o[static_cast<size_t>(i + 64)];
        Cabinet cab;
        cab.front = f;
        cab.theta = theta;
        const PointXY top = bass ? g.tTopB : g.tTopGS;
        const PointXY backTop = bass ? g.tBackTopB : (trap ? g.tBackTopS : g.tBackTopG);
        const PointXY backBottom = bass ? g.tBackBottomB : (trap ? g.tBackBottomS : g.tBackBottomG);
        cab.outline.corners = {Place(f, theta, flown, {0, 0}), Place(f, theta, flown, top),
                               Place(f, theta, flown, backTop), Place(f, theta, flown, backBottom)};
        cab.com = Place(f, theta, flown, bass ? g.tCOMB : (trap ? g.tCOMS : g.tCOMG));
        cab.weight = bass ? g.fWeightB : (trap ? g.fWeightS : g.fWeightG);
        cabs.push_back(cab);
        f = Place(f, theta, flown, top);
    }
    return cabs;
}

// Many arrays a user can build, both systems, flown and stacked, angle and pin mode.
std::vector<ArraySetup> ManyArrays() {
    std::mt19937 rng(20261218);
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<ArraySetup> out;
    for (int k = 0; k < 400; ++k) {
        ArraySetup s;
        s.arrayType = static_cast<int16_t>(k % 2);
        const bool compact = s.arrayType != 0;
        const int nSpk = uni(1, compact ? 16 : 24);
        const int nBass = uni(0, compact ? 6 : 8);
        for (int i = 0; i < nSpk; ++i)
            s.types.push_back(compact ? 0 : static_cast<int16_t>(uni(0, 1)));
        for (int i = 0; i < nBass; ++i)
            s.types.insert(s.types.begin() + uni(0, static_cast<int>(s.types.size())),
                           static_cast<int16_t>(compact ? 1 : 2));
        s.flown = uni(0, 3) != 0;
        s.pin = s.flown && uni(0, 1) == 1;
        s.angles.push_back(
            static_cast<int16_t>(s.pin ? uni(0, compact ? 13 : 10) : uni(-150, 150)));
        for (size_t i = 1; i < s.types.size(); ++i)
            s.angles.push_back(static_cast<int16_t>(uni(0, 6)));
        s.cradle = {static_cast<float>(uni(-500, 2000)) / 100.0f,
                    static_cast<float>(uni(0, 1500)) / 100.0f};
        out.push_back(s);
    }
    return out;
}

TEST(RiggingProperties, AcousticOriginsLieInsideTheirCabinets) {
    const std::vector<ArraySetup> arrays = ManyArrays();
    for (size_t k = 0; k < arrays.size(); ++k) {
        const ArraySetup& setup = arrays[k];
        LineArray la = Build(setup);
        const SystemData sys = Sys(setup.arrayType);
        la.GFACalcCOM(sys);
        const CabinetOrigins o = la.GFAGetOriginPTSandAng(sys);
        const auto cabs = VenueCabinets(la, sys, o);
        const SpeakerGeom& g = sys.geom;
        for (size_t i = 0; i < cabs.size(); ++i) {
            const PointXY p{o[i], o[i + 32]};
            EXPECT_TRUE(InsideConvex(cabs[i].outline, p)) << "array " << k << " position " << i;
            // and exactly where the cabinet's acoustic origin is
            const int16_t c = setup.types[i];
            const PointXY ac = c == sys.types.giTypeBass      ? g.tAcOriginB
                               : c == sys.types.giTypeSchraeg ? g.tAcOriginS
                                                              : g.tAcOriginG;
            const PointXY want = Place(cabs[i].front, cabs[i].theta, setup.flown, ac);
            EXPECT_NEAR(p.fX, want.fX, 2e-4) << i;
            EXPECT_NEAR(p.fY, want.fY, 2e-4) << i;
        }
        for (size_t j = cabs.size(); j < 32; ++j) {
            EXPECT_EQ(o[j], 0.0f);
            EXPECT_EQ(o[j + 32], 0.0f);
            EXPECT_EQ(o[j + 64], 0.0f);
        }
    }
}

TEST(RiggingProperties, EachAxisTurnsDownByTheSplayOfTheJointAbove) {
    for (const ArraySetup& setup : ManyArrays()) {
        LineArray la = Build(setup);
        const SystemData sys = Sys(setup.arrayType);
        la.GFACalcCOM(sys);
        const CabinetOrigins o = la.GFAGetOriginPTSandAng(sys);
        // The lower cabinet of a joint points further down by the joint's splay angle.
        for (size_t i = 1; i < setup.types.size(); ++i) {
            const double splay = 1.5 * setup.angles[i];
            const double upper = setup.flown ? o[64 + i - 1] : o[64 + i];
            const double lower = setup.flown ? o[64 + i] : o[64 + i - 1];
            EXPECT_NEAR(upper - lower, splay, 1e-3) << "joint " << i;
        }
        // The top-of-frame cabinet: first angle, plus 4.5 degrees when it is trapezoidal; the
        // axis of a flown cabinet tilted by a positive angle points below the horizontal.
        const double a0 =
            la.GFFirstAngle(sys) + (setup.types[0] == sys.types.giTypeSchraeg ? 4.5 : 0.0);
        EXPECT_NEAR(o[64], setup.flown ? -a0 : a0, 1e-4);
    }
}

TEST(RiggingProperties, FlownPinModeHangsTheCentreOfMassBelowThePickPoint) {
    int checked = 0;
    for (const ArraySetup& setup : ManyArrays()) {
        if (!setup.flown || !setup.pin) continue;
        ++checked;
        LineArray la = Build(setup);
        const SystemData sys = Sys(setup.arrayType);
        la.GFACalcCOM(sys);
        const auto cabs = VenueCabinets(la, sys, la.GFAGetOriginPTSandAng(sys));
        double w = 0, x = 0, y = 0;
        for (const auto& c : cabs) {
            w += c.weight;
            x += c.weight * c.com.fX;
            y += c.weight * c.com.fY;
        }
        EXPECT_NEAR(x / w, setup.cradle[0], 2e-4);
        EXPECT_LT(y / w, setup.cradle[1]);
        EXPECT_EQ(la.GIPinPoint(sys), setup.angles[0]);
        EXPECT_EQ(la.GFPinPointRemainder(sys), 0.0f);
    }
    EXPECT_GT(checked, 20);
}

TEST(RiggingProperties, AngleModeTakesTheNearestHole) {
    for (const ArraySetup& setup : ManyArrays()) {
        if (!setup.flown || setup.pin) continue;
        LineArray la = Build(setup);
        const SystemData sys = Sys(setup.arrayType);
        la.GFACalcCOM(sys);
        const int16_t pin = la.GIPinPoint(sys);
        const double t = setup.angles[0] / 10.0;
        for (int16_t p = 0; p < sys.cradle.iNumHoles; ++p)
            EXPECT_LE(std::fabs(t - la.GFAngleFromPin(sys, pin)),
                      std::fabs(t - la.GFAngleFromPin(sys, p)));
        EXPECT_NEAR(la.GFPinPointRemainder(sys), t - la.GFAngleFromPin(sys, pin), 1e-5);
    }
}

TEST(RiggingProperties, BoundsHoldEveryCabinet) {
    for (const ArraySetup& setup : ManyArrays()) {
        LineArray la = Build(setup);
        const SystemData sys = Sys(setup.arrayType);
        la.GFACalcCOM(sys);
        const auto b = la.GFAGetBounds(sys);
        const auto cabs = VenueCabinets(la, sys, la.GFAGetOriginPTSandAng(sys));
        // The box is relative to the pick / base point, in the array's orientation.
        const float px = setup.cradle[0], py = setup.cradle[1];
        const double xHi = px + b[0], xLo = px + b[2];
        const double y1 = py - b[1], y3 = py - b[3];
        const double yHi = std::max(y1, y3), yLo = std::min(y1, y3);
        for (const auto& c : cabs) {
            for (const PointXY& p : c.outline.corners) {
                EXPECT_LE(p.fX, xHi + 1e-4);
                EXPECT_GE(p.fX, xLo - 1e-4);
                EXPECT_LE(p.fY, yHi + 1e-4);
                EXPECT_GE(p.fY, yLo - 1e-4);
            }
        }
        EXPECT_GE(b[0], 0.0f);
        EXPECT_LE(b[2], 0.0f);
    }
}

// ---- Edge cases --------------------------------------------------------------------------

TEST(Rigging, FirstAngleByMountingAndMode) {
    struct Case {
        const char* name;
        bool flown, pin;
        int16_t entry;
        float want;
    };
    const Case cases[] = {
        {"flown angle -25", true, false, -25, -2.5f},
        {"stacked angle -25", false, false, -25, 2.5f},
        {"flown angle 33", true, false, 33, 3.3f},
        {"stacked pin mode reads the entry as an angle", false, true, 30, -3.0f},
        {"flown angle 0", true, false, 0, 0.0f},
    };
    const SystemData sys = Sys(0);
    for (const auto& c : cases) {
        LineArray la = Build({0, {0, 0}, {c.entry, 0}, c.flown, c.pin});
        la.GFACalcCOM(sys);
        EXPECT_FLOAT_EQ(la.GFFirstAngle(sys), c.want) << c.name;
    }
    // Flown pin mode: the hanging angle of the chosen hole.
    LineArray la = Build({0, {0, 0}, {4, 0}, true, true});
    la.GFACalcCOM(sys);
    EXPECT_EQ(la.GFFirstAngle(sys), la.GFAngleFromPin(sys, 4));
}

TEST(Rigging, CentreOfMassOfTwoStraightCabinets) {
    const SystemData sys = Sys(0);
    struct Case {
        bool flown;
        std::array<float, 2> com;
    };
    for (const Case& c : {Case{false, {-0.25f, -0.26f}}, Case{true, {-0.25f, 0.26f}}}) {
        LineArray la = Build({0, {0, 0}, {0, 0}, c.flown, false});
        const auto com = la.GFACalcCOM(sys);
        EXPECT_NEAR(com[0], c.com[0], 1e-6);
        EXPECT_NEAR(com[1], c.com[1], 1e-6);
        EXPECT_EQ(la.GFAGetCOM(), com);
    }
}

TEST(Rigging, CentreOfMassWithoutWeightIsZero) {
    const SystemData sys = Sys(0);
    // Counts all 0 (a new object, and one whose counts were never set) give no total weight.
    LineArray fresh;
    EXPECT_EQ(fresh.GFACalcCOM(sys), (std::array<float, 2>{0, 0}));
    LineArray la;
    la.GBSetNumSpeakers(1);
    la.GBSetMounting(true);
    la.GBSetAllType(TypeList{});  // a straight cabinet at position 0 but no count
    const auto com = la.GFACalcCOM(sys);
    EXPECT_EQ(com, (std::array<float, 2>{0, 0}));
    EXPECT_TRUE(std::isfinite(la.GFAngleFromPin(sys, 0)));
    EXPECT_TRUE(std::isfinite(la.GFFirstAngle(sys)));
}

TEST(Rigging, HangingAngleWithTheCentreOfMassLevelWithTheHole) {
    SystemData sys = Sys(0);
    // One straight cabinet flown: centre of mass (-0.25, 0.13).
    LineArray la = Build({0, {0}, {0}, true, true});
    const auto com = la.GFACalcCOM(sys);
    ASSERT_FLOAT_EQ(com[1], 0.13f);
    sys.cradle.iNumHoles = 3;
    sys.cradle.faHoleX = {com[0], -0.5f, 0.0f};
    sys.cradle.faHoleY = {com[1], com[1], com[1]};
    struct Case {
        int16_t hole;
        float want;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{1, 90.0f}, Case{2, -90.0f}})
        EXPECT_EQ(la.GFAngleFromPin(sys, c.hole), c.want) << c.hole;
    // Off level: the ordinary angle, pointing the side the centre of mass lies on.
    sys.cradle.faHoleY = {-0.083f, -0.083f, -0.083f};
    EXPECT_NEAR(la.GFAngleFromPin(sys, 1), std::atan(0.25 / (0.13 + 0.083)) * 180 / M_PI, 1e-4);
    EXPECT_NEAR(la.GFAngleFromPin(sys, 2), -std::atan(0.25 / (0.13 + 0.083)) * 180 / M_PI, 1e-4);
}

TEST(Rigging, PinPointTiesGoToTheLowerHole) {
    SystemData sys = Sys(0);
    LineArray la = Build({0, {0}, {0}, true, false});  // requested angle 0
    la.GFACalcCOM(sys);                                // centre of mass x = -0.25
    struct Case {
        const char* name;
        std::vector<float> holesX;
        int16_t want;
    };
    const Case cases[] = {
        {"right then left", {-0.125f, -0.375f}, 0},
        {"left then right", {-0.375f, -0.125f}, 0},
        {"far, then a tie", {-0.9f, -0.375f, -0.125f}, 1},
        {"strictly nearer later hole", {-0.375f, -0.25f, -0.125f}, 1},
    };
    for (const auto& c : cases) {
        sys.cradle.iNumHoles = static_cast<int16_t>(c.holesX.size());
        sys.cradle.faHoleX = c.holesX;
        sys.cradle.faHoleY.assign(c.holesX.size(), -0.083f);
        EXPECT_EQ(la.GIPinPoint(sys), c.want) << c.name;
    }
}

TEST(Rigging, CableWeight) {
    struct Case {
        int16_t spk, bass;
        float kg;
    };
    const Case cases[] = {{12, 0, 8.0f}, {13, 0, 8.0f},  {1, 0, 5.0f},   {2, 0, 5.5f},
                          {10, 3, 8.0f}, {24, 8, 13.0f}, {24, 20, 13.0f}};
    for (const auto& c : cases) {
        LineArray la;
        la.GBSetNumSpeakers(c.spk);
        la.GBSetNumBass(c.bass);
        EXPECT_EQ(la.GFGetCableWeight(), c.kg) << c.spk << "+" << c.bass;
    }
    EXPECT_EQ(LineArray().GFGetCableWeight(), 5.0f);
}

TEST(Rigging, WeightsByCode) {
    const SystemData std0 = Sys(0), sm = Sys(1);
    const LineArray a = Build({0, {0, 0, 1, 2, 2}, {0, 0, 3, 3, 0}, true, false});
    EXPECT_NEAR(a.GFGetSpeakerWeight(std0), 2 * 30.2 + 29.7 + 2 * 41, 1e-4);
    EXPECT_NEAR(a.GFGetSpeakerByType(std0, 0), 60.4, 1e-4);
    EXPECT_NEAR(a.GFGetSpeakerByType(std0, 1), 29.7, 1e-4);
    EXPECT_NEAR(a.GFGetSpeakerByType(std0, 2), 82.0, 1e-4);
    EXPECT_EQ(a.GFGetSpeakerByType(std0, -1), 0.0f);  // unused positions hold -1
    // The same codes read in the compact system: 1 is a bass cabinet there, 2 nothing.
    const LineArray b = Build({1, {0, 0, 1}, {0, 0, 0}, true, false});
    EXPECT_NEAR(b.GFGetSpeakerWeight(sm), 2 * 18.3 + 48, 1e-4);
    EXPECT_EQ(b.GFGetSpeakerByType(sm, -2), 0.0f);
    // Flown and stacked weigh the same.
    const LineArray c = Build({0, {0, 0, 1, 2, 2}, {0, 0, 3, 3, 0}, false, false});
    EXPECT_EQ(c.GFGetSpeakerWeight(std0), a.GFGetSpeakerWeight(std0));
}

TEST(Rigging, OriginsOfAStackedSingleCabinet) {
    const SystemData sys = Sys(0);
    LineArray la = Build({0, {0}, {0}, false, false, {2.0f, 0.0f}});
    la.GFACalcCOM(sys);
    const CabinetOrigins o = la.GFAGetOriginPTSandAng(sys);
    EXPECT_FLOAT_EQ(o[0], 1.75f);
    EXPECT_FLOAT_EQ(o[32], 0.13f);
    EXPECT_EQ(o[64], 0.0f);
    // In the array's own orientation y comes out mirrored about the base point.
    const CabinetOrigins a = la.GFAGetOriginPTSandAng(sys, false);
    EXPECT_FLOAT_EQ(a[0], 1.75f);
    EXPECT_FLOAT_EQ(a[32], -0.13f);
}

TEST(Rigging, TrapezoidalTopCabinetStartsFourAndAHalfDegreesFurther) {
    const SystemData sys = Sys(0);
    for (bool flown : {true, false}) {
        LineArray straight = Build({0, {0, 1}, {-20, 3}, flown, false});
        LineArray trap = Build({0, {1, 1}, {-20, 3}, flown, false});
        straight.GFACalcCOM(sys);
        trap.GFACalcCOM(sys);
        const float s = flown ? 1.0f : -1.0f;
        const auto os = straight.GFAGetOriginPTSandAng(sys);
        const auto ot = trap.GFAGetOriginPTSandAng(sys);
        EXPECT_FLOAT_EQ(straight.GFFirstAngle(sys), trap.GFFirstAngle(sys));
        EXPECT_NEAR(ot[64] - os[64], -s * 4.5, 1e-5);
        EXPECT_NEAR(ot[65] - os[65], -s * 4.5, 1e-5);
        EXPECT_NEAR(ot[64], -s * (-s * 2.0f + 4.5f), 1e-5);
    }
}

TEST(Rigging, ArrayZeroAndBounds) {
    const SystemData sys = Sys(0);
    // Stacked: the base point itself.
    LineArray st = Build({0, {0}, {0}, false, false});
    st.GFACalcCOM(sys);
    EXPECT_EQ(st.GFAArrayZero(sys, {1.5f, 2.5f}), (std::array<float, 2>{1.5f, 2.5f}));
    // Flown untilted from hole 0: the zero point lies hole 0 away from the pick point.
    LineArray fl = Build({0, {0}, {0}, true, false});
    fl.GFACalcCOM(sys);
    const auto z = fl.GFAArrayZero(sys, {0.0f, 0.0f});
    const int16_t pin = fl.GIPinPoint(sys);
    const float a1 = fl.GFFirstAngle(sys);
    const PointXY h = RotatePoint({sys.cradle.faHoleX[pin], sys.cradle.faHoleY[pin]}, -a1);
    EXPECT_FLOAT_EQ(z[0], -h.fX);
    EXPECT_FLOAT_EQ(z[1], -h.fY);
    // A stacked single cabinet at tilt 0: box from the frame's far end to the front edge,
    // from the frame's bottom to the cabinet's top; y comes out with the mount sign.
    const auto b = st.GFAGetBounds(sys);
    EXPECT_FLOAT_EQ(b[0], 0.04309f);
    EXPECT_FLOAT_EQ(b[1], -0.26f);
    EXPECT_FLOAT_EQ(b[2], -0.95691f);
    EXPECT_FLOAT_EQ(b[3], 0.103f);
}

TEST(Rigging, CentresOfMassPerCabinet) {
    const SystemData sys = Sys(0);
    LineArray la = Build({0, {0, 2}, {0, 0}, false, false});
    la.GFACalcCOM(sys);
    const auto c = la.GFAGetCOMPTS(sys);
    EXPECT_FLOAT_EQ(c[0], -0.25f);
    EXPECT_FLOAT_EQ(c[32], -0.13f);
    EXPECT_FLOAT_EQ(c[1], -0.197f);
    EXPECT_FLOAT_EQ(c[33], -(0.26f + 0.24268f));
    for (size_t i = 2; i < 32; ++i) {
        EXPECT_EQ(c[i], 0.0f);
        EXPECT_EQ(c[i + 32], 0.0f);
    }
}

// Stored values a damaged or hand-edited project may hold are looked up with bounds checks
// and kept as they are.
TEST(Rigging, OutOfRangeStoredValuesAreReadSafely) {
    const SystemData sys = Sys(0);
    // Pick hole of the compact frame (13) in a standard array: reads as hole 0.
    {
        LineArray la = Build({0, {0, 0, 1}, {13, 0, 2}, true, true});
        la.GFACalcCOM(sys);
        EXPECT_EQ(la.GIPinPoint(sys), 0);
        EXPECT_EQ(la.GFAngleFromPin(sys, 13), la.GFAngleFromPin(sys, 0));
        EXPECT_EQ(la.GFAngleFromPin(sys, -1), la.GFAngleFromPin(sys, 0));
        EXPECT_EQ(la.GFFirstAngle(sys), la.GFAngleFromPin(sys, 0));
        EXPECT_EQ(la.GIAGetAllAngle()[0], 13);  // kept for the next save
    }
    // Splay indices outside the table read as 0 degrees.
    {
        LineArray bad = Build({0, {1, 1, 1}, {0, 9, -4}, true, false});
        LineArray zero = Build({0, {1, 1, 1}, {0, 0, 0}, true, false});
        bad.GFACalcCOM(sys);
        zero.GFACalcCOM(sys);
        EXPECT_EQ(bad.GFAGetOriginPTSandAng(sys), zero.GFAGetOriginPTSandAng(sys));
        EXPECT_EQ(bad.GIAGetAllAngle()[1], 9);
    }
    // An unknown code at a used position: no weight, no origin, the walk does not advance.
    {
        LineArray la = Build({0, {0, 0, 0}, {0, 0, 0}, true, false});
        TypeList t = la.GIAGetAllType();
        t[1] = 5;
        la.GBSetAllType(t);
        la.GFACalcCOM(sys);
        EXPECT_NEAR(la.GFGetSpeakerWeight(sys), 2 * 30.2, 1e-4);
        const auto o = la.GFAGetOriginPTSandAng(sys);
        EXPECT_EQ(o[1], 0.0f);
        EXPECT_EQ(o[33], 0.0f);
        EXPECT_EQ(o[65], 0.0f);
        EXPECT_NEAR(o[34] - o[32], -0.26, 1e-5);  // position 2 sits right below position 0
        EXPECT_EQ(la.GIAGetAllType()[1], 5);
    }
    // Counts above the 32 positions (24 + 20) walk only the 32 positions.
    {
        LineArray la;
        la.GBSetNumSpeakers(24);
        la.GBSetNumGerade(24);
        la.GBSetNumBass(20);
        la.GBSetMounting(true);
        la.GBSetAllType(TypeList{});
        la.GFACalcCOM(sys);
        EXPECT_NEAR(la.GFGetSpeakerWeight(sys), 32 * 30.2, 1e-3);
        EXPECT_EQ(la.GFGetCableWeight(), 13.0f);
        la.GFAGetOriginPTSandAng(sys);
        la.GFAGetBounds(sys);
        la.GFAGetCOMPTS(sys);
    }
    // A frame record whose hole count is larger than its hole lists.
    {
        SystemData odd = sys;
        odd.cradle.iNumHoles = 40;
        LineArray la = Build({0, {0, 0}, {-30, 0}, true, false});
        la.GFACalcCOM(odd);
        const int16_t p = la.GIPinPoint(odd);
        EXPECT_GE(p, 0);
        EXPECT_LT(p, 11);
        SystemData none = sys;
        none.cradle.iNumHoles = 0;
        none.cradle.faHoleX.clear();
        none.cradle.faHoleY.clear();
        EXPECT_EQ(la.GIPinPoint(none), 0);
        la.GFAGetOriginPTSandAng(none);
    }
}

}  // namespace
