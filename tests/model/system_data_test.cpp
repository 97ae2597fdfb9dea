/*
 * Checks the built-in data of the two loudspeaker systems and how one becomes current.
 * MakeBuiltInStore holds both systems, SelectArrayType copies the chosen one into a SystemData,
 * and GetRotatedSpeaker derives a turned cabinet outline from that. The tests follow this order:
 * selection, then the sensitivity, cradle and geometry records behind it, then rotation. Type 0
 * selects the standard system; the nonzero types tried here select the compact one.
 */
#include "model/system_data.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orpa;

namespace {

// Puts a different number into each of the four tables, levels in the first cell and phases in the
// last, so a test can tell which table a selection took.
SystemStore StoreWithMarkedTables() {
    SystemStore s = MakeBuiltInStore();
    s.levelStd.at(0, 0) = 1.0f;
    s.phaseStd.at(21, 71) = 2.0f;
    s.levelSm.at(0, 0) = 3.0f;
    s.phaseSm.at(21, 71) = 4.0f;
    return s;
}

TEST(SystemData, CompactSystemIsCurrentAfterSelectingIt) {
    const SystemStore store = StoreWithMarkedTables();
    for (int16_t type : {int16_t{1}, int16_t{5}, int16_t{-3}}) {
        SystemData d = SelectArrayType(store, type);
        EXPECT_EQ(d.types, (TypeCodes{-1, 0, -2, 1})) << type;
        EXPECT_EQ(d.cradle.iNumHoles, 14);
        EXPECT_EQ(d.cradle.faHoleX.size(), 14u);
        EXPECT_DOUBLE_EQ(d.sens.at(1, 0), 96.3);
        EXPECT_DOUBLE_EQ(d.sens.at(2, 0), 102.3);
        EXPECT_EQ(d.geom, store.speakerGeom[1]);
        EXPECT_FLOAT_EQ(d.level.at(0, 0), 3.0f);
        EXPECT_FLOAT_EQ(d.phase.at(21, 71), 4.0f);
    }
}

TEST(SystemData, StandardSystemIsCurrentAfterSelectingIt) {
    const SystemStore store = StoreWithMarkedTables();
    SystemData d = SelectArrayType(store, 1);
    // Goes into a d that already holds the compact system, so anything not overwritten would show,
    // such as 14 cradle holes instead of 11.
    SelectArrayType(store, 0, d);  // switching back replaces everything
    EXPECT_EQ(d.types, (TypeCodes{-1, 0, 1, 2}));
    EXPECT_NEAR(d.sens.at(0, 0), 108.0 - 105.9191, 1e-5);
    EXPECT_DOUBLE_EQ(d.sens.at(1, 21), 99.98);
    EXPECT_DOUBLE_EQ(d.sens.at(2, 21), 105.98);
    EXPECT_FLOAT_EQ(d.geom.fWeightG, 30.2f);
    EXPECT_EQ(d.cradle, store.cradleStd);
    EXPECT_EQ(d.cradle.iNumHoles, 11);
    EXPECT_FLOAT_EQ(d.level.at(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(d.phase.at(21, 71), 2.0f);
}

TEST(SystemData, DetailedModeIsRelativeToTheSinglePrecisionMean) {
    struct Case {
        SensTable table;
        double mean;
    };
    const Case cases[] = {{FillSensTable(), 105.9191}, {FillSensTableSm(), 101.31546}};
    for (const auto& c : cases) {
        double sum = 0;
        for (int b = 0; b < kNumBands; ++b) {
            // Row 0 is row 1 minus the mean over the bands, and row 2 is row 1 plus 6. For the
            // standard system's band 0 that gives 108 - 105.9191 = 2.0809 in row 0.
            EXPECT_NEAR(c.table.at(1, b) - c.table.at(0, b), c.mean, 1e-4);
            EXPECT_DOUBLE_EQ(c.table.at(2, b), c.table.at(1, b) + 6.0);
            sum += c.table.at(0, b);
        }
        // Differences from a mean add up to zero. The mean's rounding error enters once per band,
        // so the sum gets a wider tolerance than a single entry.
        EXPECT_NEAR(sum, 0.0, 1e-3);
    }
}

TEST(SystemData, CradleHolesStepFromTheFirstOne) {
    const CradleRec s = InitCradle(), m = InitCradleSm();
    ASSERT_EQ(s.faHoleX.size(), 11u);
    ASSERT_EQ(s.faHoleY.size(), 11u);
    ASSERT_EQ(m.faHoleX.size(), 14u);
    EXPECT_FLOAT_EQ(s.faHoleX[0], -0.06882f);
    // The position must come from index times step plus start, worked out in double and rounded to
    // float once: 10 * -0.08 - 0.06882 = -0.86882. Adding the step up in float could miss this
    // exact comparison.
    EXPECT_EQ(s.faHoleX[10], static_cast<float>(10 * -0.08 - 0.06882));
    EXPECT_EQ(m.faHoleX[13], static_cast<float>(13 * -0.04 - 0.04));
    for (float y : s.faHoleY) EXPECT_FLOAT_EQ(y, -0.083f);
    for (float y : m.faHoleY) EXPECT_FLOAT_EQ(y, -0.024f);
    EXPECT_FLOAT_EQ(s.fHoleRadius, 0.0125f);
    EXPECT_EQ(s.tCornerC, (PointXY{-0.95691f, -0.023f}));
    EXPECT_EQ(m.tCornerD, (PointXY{-0.61f, -0.061f}));
}

TEST(SystemData, GeometryRecordInFieldOrder) {
    // Pins the position of fields in the flat array, where a point takes two places: indexes 2 and
    // 3 are tTopGS, and 24 is fArcStart. Reordering the struct or ToArray breaks these checks.
    const auto s = InitSpeakerGeometry().ToArray();
    const auto m = InitSpeakerGeometrySm().ToArray();
    EXPECT_FLOAT_EQ(s[3], 0.26f);
    EXPECT_FLOAT_EQ(s[17], 0.0468793f);
    EXPECT_FLOAT_EQ(s[24], 5.358161f);
    EXPECT_FLOAT_EQ(s[27], 41.0f);
    EXPECT_FLOAT_EQ(s[33], 29.7f);
    EXPECT_FLOAT_EQ(s[37], 0.235f);
    EXPECT_FLOAT_EQ(s[40], -0.24f);
    EXPECT_FLOAT_EQ(m[3], 0.266f);
    EXPECT_FLOAT_EQ(m[27], 48.0f);
    EXPECT_FLOAT_EQ(m[41], 0.147f);
    // The compact trapezoid fields repeat the straight ones.
    EXPECT_EQ(m[14], m[4]);
    EXPECT_EQ(m[17], m[7]);
    EXPECT_EQ(m[34], m[31]);
}

TEST(SystemData, RotatedBassLandsInTheStraightFields) {
    const SystemData d = SelectArrayType(MakeBuiltInStore(), 0);
    const auto r = GetRotatedSpeaker(d, 0.0f, d.types.giTypeBass, false).ToArray();
    EXPECT_FLOAT_EQ(r[2], 0.0f);
    EXPECT_FLOAT_EQ(r[3], 0.485355f);
    EXPECT_FLOAT_EQ(r[38], -0.25f);
    EXPECT_FLOAT_EQ(r[39], 0.235f);
    EXPECT_FLOAT_EQ(r[31], -0.197f);
    // These places must stay zero, so that no part of a straight or trapezoid outline is left in a
    // bass result.
    for (int i :
         {0, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 27, 28, 29, 30, 33, 34, 35, 36, 37, 40, 41})
        EXPECT_EQ(r[static_cast<size_t>(i)], 0.0f) << "index " << i;
}

TEST(SystemData, RotatedCabinetTurnsCounterClockwise) {
    const SystemData d = SelectArrayType(MakeBuiltInStore(), 0);
    const SpeakerGeom r = GetRotatedSpeaker(d, 90.0f, d.types.giTypeGerade, false);
    // A quarter turn takes (x, y) to (-y, x), so the top point (0, 0.26) becomes (-0.26, 0).
    EXPECT_NEAR(r.tTopGS.fX, -0.26f, 1e-6);
    EXPECT_NEAR(r.tTopGS.fY, 0.0f, 1e-6);
    // 5.358161 + 1.570796 = 6.928957 passes a full turn, so 2 pi is taken off and 0.645772
    // remains. The end angle stays below 2 pi and is kept as it is.
    EXPECT_NEAR(r.fArcStart, 5.358161 + M_PI / 2 - 2 * M_PI, 1e-5);
    EXPECT_NEAR(r.fArcEnd, 0.9250245 + M_PI / 2, 1e-5);
    EXPECT_EQ(r.tAcOriginG, (PointXY{}));  // mid/high origin is not part of the outline
    EXPECT_FLOAT_EQ(r.fArcRadius, 0.072f);

    // With the last argument true the angle is subtracted instead. The end angle falls to
    // -0.645772, and adding 2 pi brings it back to 5.637413.
    const SpeakerGeom m = GetRotatedSpeaker(d, 90.0f, d.types.giTypeGerade, true);
    EXPECT_NEAR(m.fArcStart, 5.358161 - M_PI / 2, 1e-5);
    EXPECT_NEAR(m.fArcEnd, 0.9250245 - M_PI / 2 + 2 * M_PI, 1e-5);
}

TEST(SystemData, RotatedTrapezoidUsesItsBackCorners) {
    const SystemData d = SelectArrayType(MakeBuiltInStore(), 0);
    const SpeakerGeom r = GetRotatedSpeaker(d, 0.0f, d.types.giTypeSchraeg, false);
    // The top point comes from the field the straight cabinet also uses, while the back corners
    // and centre of mass come from the S fields and are stored in the G ones. An angle of 0 allows
    // exact comparison.
    EXPECT_EQ(r.tTopGS, d.geom.tTopGS);
    EXPECT_EQ(r.tBackTopG, d.geom.tBackTopS);
    EXPECT_EQ(r.tBackBottomG, d.geom.tBackBottomS);
    EXPECT_EQ(r.tCOMG, d.geom.tCOMS);
}

TEST(SystemData, UnknownTypeGivesOnlyTheSymbol) {
    const SystemData d = SelectArrayType(MakeBuiltInStore(), 1);
    // Code 2 belongs to the standard system's set but not to the compact one's. Code -1 is in both
    // sets and still yields no outline.
    for (int16_t type : {int16_t{-1}, int16_t{2}, int16_t{7}}) {
        const SpeakerGeom r = GetRotatedSpeaker(d, 0.0f, type, false);
        EXPECT_EQ(r.tTopGS, (PointXY{})) << type;
        EXPECT_EQ(r.tBackTopG, (PointXY{}));
        EXPECT_EQ(r.tSymA, d.geom.tSymA);
        EXPECT_FLOAT_EQ(r.fArcStart, d.geom.fArcStart);
    }
}

}  // namespace
