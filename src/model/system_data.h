#pragma once
// Built-in data of the two loudspeaker systems (standard and compact): cabinet geometry,
// rigging frames, sensitivity, and the directivity tables read from the data files.
//
// The stores hold both systems; `SystemData` is one system made current by SelectArrayType.
// Everything that computes on a system (the line array's geometry, the SPL engine, the
// drawing) takes a `const SystemData&`, so a computation can run on its own copy.

#include <array>
#include <cstdint>
#include <vector>

#include "model/numeric.h"

namespace orpa {

inline constexpr int kNumBands = 22;   // third-octave bands 100 Hz .. 12.5 kHz
inline constexpr int kNumAngles = 72;  // directivity angle index j stands for 5*j degrees

// Level (dB) or phase (degrees), 22 bands by 72 angles.
struct DirectivityTable {
    std::array<float, kNumBands * kNumAngles> v{};
    float& at(int band, int angle) { return v[static_cast<size_t>(band * kNumAngles + angle)]; }
    float at(int band, int angle) const {
        return v[static_cast<size_t>(band * kNumAngles + angle)];
    }
    friend bool operator==(const DirectivityTable&, const DirectivityTable&) = default;
};

// Cabinet geometry of one system: 42 32-bit floats in this order. Cabinet frame in metres:
// origin at the front-bottom corner, x the depth (body toward -x), y up the front face.
struct SpeakerGeom {
    PointXY tOrigin;       // 0, 1
    PointXY tTopGS;        // 2, 3   front-top corner, straight and trapezoidal (step)
    PointXY tBackTopG;     // 4, 5
    PointXY tBackBottomG;  // 6, 7
    PointXY tTopB;         // 8, 9   front-top corner, bass (step)
    PointXY tBackTopB;     // 10, 11
    PointXY tBackBottomB;  // 12, 13
    PointXY tBackTopS;     // 14, 15
    PointXY tBackBottomS;  // 16, 17
    PointXY tSymA;         // 18, 19
    PointXY tSymB;         // 20, 21
    PointXY tArcCentre;    // 22, 23
    float fArcStart = 0;   // 24, radians
    float fArcEnd = 0;     // 25, radians
    float fArcRadius = 0;  // 26
    float fWeightB = 0;    // 27, kg
    PointXY tCOMB;         // 28, 29
    float fWeightG = 0;    // 30
    PointXY tCOMG;         // 31, 32
    float fWeightS = 0;    // 33
    PointXY tCOMS;         // 34, 35
    PointXY tAcOriginB;    // 36, 37
    PointXY tAcOriginG;    // 38, 39
    PointXY tAcOriginS;    // 40, 41
    friend bool operator==(const SpeakerGeom&, const SpeakerGeom&) = default;

    // The record as its 42 floats, index as in the table above.
    std::array<float, 42> ToArray() const;
};

// Rigging frame, in the array frame (first cabinet's origin at (0, 0)).
struct CradleRec {
    PointXY tCornerA, tCornerB, tCornerC, tCornerD;
    int16_t iNumHoles = 0;
    float fHoleRadius = 0;
    std::vector<float> faHoleX;  // holes 0 .. iNumHoles-1
    std::vector<float> faHoleY;
    friend bool operator==(const CradleRec&, const CradleRec&) = default;
};

// Cabinet type codes of a system.
struct TypeCodes {
    int16_t giTypeNone = -1;
    int16_t giTypeGerade = 0;
    int16_t giTypeSchraeg = 1;  // -2 in the compact system, which has no trapezoidal cabinet
    int16_t giTypeBass = 2;
    friend bool operator==(const TypeCodes&, const TypeCodes&) = default;
};

// Type codes of a system: 0 standard, any other value compact.
TypeCodes TypeCodesOf(int16_t iArrayType_);

// Level offset in dB per level mode (0 detailed, 1 continuous, 2 peak) and band.
struct SensTable {
    std::array<std::array<double, kNumBands>, 3> v{};
    double at(int mode, int band) const {
        return v[static_cast<size_t>(mode)][static_cast<size_t>(band)];
    }
    friend bool operator==(const SensTable&, const SensTable&) = default;
};

// One system made current: what every other part reads.
struct SystemData {
    int16_t iArrayType = 0;  // 0 standard, else compact
    SpeakerGeom geom;        // gtSpeakerGeom
    CradleRec cradle;        // gtCradle
    TypeCodes types;         // giTypeNone .. giTypeBass
    SensTable sens;          // gvaSensTable
    DirectivityTable level;  // gfaLevel
    DirectivityTable phase;  // gfaPhase
};

// The stores of both systems, filled at start-up.
struct SystemStore {
    std::array<SpeakerGeom, 2> speakerGeom;  // gtaSpeakerGeom: 0 standard, 1 compact
    CradleRec cradleStd, cradleSm;           // gtCradleStd, gtCradleSm
    DirectivityTable levelStd, phaseStd;     // gfaLevelStd, gfaPhaseStd
    DirectivityTable levelSm, phaseSm;       // gfaLevelSm, gfaPhaseSm
};

SpeakerGeom InitSpeakerGeometry();
SpeakerGeom InitSpeakerGeometrySm();
CradleRec InitCradle();
CradleRec InitCradleSm();
SensTable FillSensTable();
SensTable FillSensTableSm();

// A store with the built-in geometry and rigging frames; directivity tables zero.
SystemStore MakeBuiltInStore();

// Makes a system current: iArrayType_ 0 is the standard system, any other value the compact
// one. Copies geometry, rigging frame, directivity tables and sensitivity from the store and
// sets the type codes. (Moving main-window controls is the main window's business.)
void SelectArrayType(const SystemStore& store, int16_t iArrayType_, SystemData& current);
SystemData SelectArrayType(const SystemStore& store, int16_t iArrayType_);

// Outline of one cabinet turned by fAngle_ degrees counter-clockwise about its origin, for
// drawing; the chosen cabinet always lands in the straight-cabinet fields.
SpeakerGeom GetRotatedSpeaker(const SystemData& sys, float fAngle_, int16_t iType_, bool bMirror_);

}  // namespace orpa
