/*
 * Holds the array's settings and derives from them the number of used positions and the splay
 * range allowed at each joint. The setters write the plain fields, clamping the counts, and the
 * rule methods read those fields afresh on each call, so no derived table can go stale. For the
 * joint ranges, the used positions are walked in neighbouring pairs, each pair of type codes picks
 * one of six rules, and the rule itself may depend on the array type. Ranges are splay indices,
 * which the angle table turns into degrees.
 */
#include "model/line_array.h"

namespace orpa {

namespace {

int16_t Clamp16(int16_t v, int16_t lo, int16_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

bool LineArray::GBSetAllType(std::span<const int16_t> iaType_) {
    if (iaType_.size() != static_cast<size_t>(kNumPositions)) return false;
    for (int i = 0; i < kNumPositions; ++i)
        iaType[static_cast<size_t>(i)] = iaType_[static_cast<size_t>(i)];
    return true;
}

bool LineArray::GBSetAllAngle(std::span<const int16_t> iaAngle_) {
    if (iaAngle_.size() != static_cast<size_t>(kNumPositions)) return false;
    for (int i = 0; i < kNumPositions; ++i)
        iaAngle[static_cast<size_t>(i)] = iaAngle_[static_cast<size_t>(i)];
    return true;
}

bool LineArray::GBSetNumGerade(int16_t iNumGer_) {
    iNumGer = Clamp16(iNumGer_, 0, 24);
    return true;
}

bool LineArray::GBSetNumSchraeg(int16_t iNumSch_) {
    iNumSch = Clamp16(iNumSch_, 0, 24);
    return true;
}

bool LineArray::GBSetNumBass(int16_t iNumBass_) {
    iNumBass = Clamp16(iNumBass_, 0, 20);
    return true;
}

bool LineArray::GBSetNumSpeakers(int16_t iNumSpk_) {
    iNumSpk = Clamp16(iNumSpk_, 1, 24);
    return true;
}

bool LineArray::GBSetArrayType(int16_t iArrayType_) {
    iArrayType = iArrayType_;
    return true;
}

bool LineArray::GBSetMounting(bool bMounting_) {
    bMounting = bMounting_;
    // Flag and sign are written together so that they agree; Duplicate relies on this, as it
    // passes on the flag alone.
    iMountSign = bMounting_ ? 1 : -1;
    return true;
}

bool LineArray::GBSetAngleOrPin(bool bAngleOrPin_) {
    bAngleOrPin = bAngleOrPin_;
    return true;
}

bool LineArray::GBSetCradleCoord(std::span<const float> faCradle_) {
    if (faCradle_.size() < 2) return false;
    faCradle = {faCradle_[0], faCradle_[1]};
    return true;
}

bool LineArray::GBSetBassBoxCoord(std::span<const float> faBassBox_) {
    if (faBassBox_.size() < 2) return false;
    faBassBox = {faBassBox_[0], faBassBox_[1]};
    return true;
}

bool LineArray::GBSetBassBox(bool bBassBox_) {
    bBassBox = bBassBox_;
    return true;
}

std::vector<std::string> LineArray::GSALookupAngles() {
    // The place in this list is the splay index, so reordering the texts would change the meaning
    // of stored indices. SplayAngleOfIndex reads kNumSplayAngles entries from it, so the list must
    // not be shorter.
    return {"0\u00B0", "1.5\u00B0", "3\u00B0", "4.5\u00B0", "6\u00B0", "7.5\u00B0", "9\u00B0"};
}

double LineArray::SplayAngleOfIndex(int iIndex_) {
    // The numbers read from the angle texts, read once.
    static const std::array<double, kNumSplayAngles> angles = [] {
        const std::vector<std::string> texts = GSALookupAngles();
        std::array<double, kNumSplayAngles> a{};
        for (size_t k = 0; k < a.size(); ++k) a[k] = StrToNum(texts[k]);
        return a;
    }();
    const size_t k = (iIndex_ >= 0 && iIndex_ < kNumSplayAngles) ? static_cast<size_t>(iIndex_) : 0;
    return angles[k];
}

// Splay rules: standard system first, compact second.
AngleRange LineArray::IABassBass() const {
    return {0, 0};
}
AngleRange LineArray::IABassSchraeg() const {
    // Indices, not degrees: {3, 4} is 4.5 to 6 degrees, {0, 6} is the whole table, 0 to 9 degrees.
    return iArrayType == 0 ? AngleRange{3, 4} : AngleRange{0, 6};
}
AngleRange LineArray::IABassGerade() const {
    return iArrayType == 0 ? AngleRange{0, 1} : AngleRange{0, 0};
}
AngleRange LineArray::IAGeradeGerade() const {
    // Standard straight cabinets allow only 0 degrees between them; compact ones allow 0 to 9.
    return iArrayType == 0 ? AngleRange{0, 0} : AngleRange{0, 6};
}
AngleRange LineArray::IAGeradeSchraeg() const {
    return {0, 3};
}
AngleRange LineArray::IASchraegSchraeg() const {
    return {3, 6};
}

int LineArray::NumUsed() const {
    const int n = static_cast<int>(iNumSpk) + static_cast<int>(iNumBass);
    // The cap is needed although both counts are clamped when set: 24 mid/high and 20 bass make
    // 44, more than the 32 positions.
    return n < 0 ? 0 : (n > kNumPositions ? kNumPositions : n);
}

std::optional<AngleRange> LineArray::IAPairBounds(int16_t t0_, int16_t t1_,
                                                  const TypeCodes& types_) const {
    const int16_t G = types_.giTypeGerade;
    const int16_t S = types_.giTypeSchraeg;
    const int16_t B = types_.giTypeBass;
    auto pair = [&](int16_t a, int16_t b) {
        return (t0_ == a && t1_ == b) || (t0_ == b && t1_ == a);
    };
    if (t0_ == G && t1_ == G) return IAGeradeGerade();
    if (pair(G, S)) return IAGeradeSchraeg();
    if (t0_ == S && t1_ == S) return IASchraegSchraeg();
    if (t0_ == B && t1_ == B) return IABassBass();
    if (pair(G, B)) return IABassGerade();
    if (pair(S, B)) return IABassSchraeg();
    return std::nullopt;
}

std::vector<AngleRange> LineArray::IAGetAngleBounds(const SystemData& sys) const {
    const int n = NumUsed();
    std::vector<AngleRange> r;
    // With no cabinets n - 1 would be -1, which as a size_t asks reserve for an enormous size.
    if (n < 2) return r;
    r.reserve(static_cast<size_t>(n - 1));
    // Carries the last range forward for pairs without a rule. Trapezoidal, trapezoidal, unknown
    // gives {3, 6} for the first joint and {3, 6} again for the second.
    AngleRange previous{0, 0};
    for (int i = 0; i < n - 1; ++i) {
        const AngleRange row = IAPairBounds(iaType[static_cast<size_t>(i)],
                                            iaType[static_cast<size_t>(i + 1)], sys.types)
                                   .value_or(previous);
        r.push_back(row);
        previous = row;
    }
    return r;
}

// Because of the setters, the copy of a newly constructed array is not identical: its mid/high
// count of 0 becomes 1 and its mount sign of 0 becomes -1.
LineArray LineArray::Duplicate() const {
    LineArray copy;
    copy.GBSetMounting(bMounting);
    copy.GBSetAngleOrPin(bAngleOrPin);
    copy.GBSetBassBox(bBassBox);
    copy.GBSetNumSpeakers(iNumSpk);
    copy.GBSetNumSchraeg(iNumSch);
    copy.GBSetNumGerade(iNumGer);
    copy.GBSetNumBass(iNumBass);
    copy.GBSetArrayType(iArrayType);
    copy.GBSetAllType(iaType);
    copy.GBSetAllAngle(iaAngle);
    copy.GBSetCradleCoord(faCradle);
    copy.GBSetBassBoxCoord(faBassBox);
    return copy;
}

void LineArray::ml_RuntimeSupport_LanguageChanged(
    int32_t LanguageID, const std::string& Language,
    const std::function<void(int32_t, const std::string&)>& setLanguage_) const {
    // Calling an empty std::function would throw, so without a callback the change is ignored.
    if (setLanguage_) setLanguage_(LanguageID, Language);
}

}  // namespace orpa
