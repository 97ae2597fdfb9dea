#include "drawing/colour_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing/room_drawing.h"
#include "model/numeric.h"
#include "text/string_ids.h"

namespace orpa {

HueScale HueScaleFor(float fMax_) {
    if (fMax_ >= 50) return {50.0f, static_cast<float>(-256.0 / 70.0)};
    return {-75.0f, static_cast<float>(-256.0 / 80.0)};
}

int32_t LevelHue(double v, const HueScale& hs, bool bRound) {
    const double h = (v - hs.floor) * static_cast<double>(hs.scale);
    // As the map's cells: NaN, infinities and hues beyond the integer range give hue 0.
    if (!(h > -2.0e9 && h < 2.0e9)) return 0;
    return bRound ? ToInt32(h) : FixToInt32(h);
}

Rgb HSVtoRGB(int32_t& iHue_, int32_t iSat_, int32_t iVal_) {
    // Bring the hue into 0..255 (the same result as adding 256 until it is not negative).
    int32_t h = iHue_ % 256;
    if (h < 0) h += 256;
    iHue_ = h;
    const double s = iSat_, v = iVal_;
    if (iSat_ == 0) return RgbOf(iVal_, iVal_, iVal_);
    const int32_t sector = (h * 6) / 256;
    const double f = h * 6 - sector * 256;
    const int p = static_cast<int>(Fix((255.0 - s) * v / 256.0));
    const int q = static_cast<int>(Fix((255.0 - f * s / 256.0) * v / 256.0));
    const int t = static_cast<int>(Fix((255.0 - (255.0 - f) * s / 256.0) * v / 256.0));
    const int vi = iVal_;
    switch (sector) {
        case 0:
            return RgbOf(vi, t, p);
        case 1:
            return RgbOf(q, vi, p);
        case 2:
            return RgbOf(p, vi, t);
        case 3:
            return RgbOf(p, q, vi);
        case 4:
            return RgbOf(t, p, vi);
        default:
            return RgbOf(vi, p, q);
    }
}

std::optional<MapReadouts> RenderMapping(Canvas& pbx, const MapLevels& map, float fMax_,
                                         float fMin_, float fCellW_, float fCellH_, float fLeft_,
                                         float fTop_, const DrawEnv& env, double fClearTopPx_,
                                         bool bPrintReadouts_) {
    env.Status(env.Text(kStrRenderingMapping));
    const int nx = map.nx, ny = map.ny;
    if (nx <= 0 || ny <= 0 ||
        map.levels.size() != static_cast<size_t>(nx) * static_cast<size_t>(ny))
        return std::nullopt;
    const double keepLeft = pbx.ScaleLeft(), keepTop = pbx.ScaleTop();
    pbx.SetScaleLeft(fLeft_);
    pbx.SetScaleTop(fTop_);

    // The cells tile the room: column ix runs from mx + ix*cw to mx + (ix+1)*cw, the first
    // column starting at the left wall and the last ending at the right wall
    // (2*mx + nx*cw), and likewise down the rows.
    const float mx = map.fMarginX, my = map.fMarginY;
    CellBlock block;
    block.xEdges.resize(static_cast<size_t>(nx) + 1);
    block.yEdges.resize(static_cast<size_t>(ny) + 1);
    block.xEdges[0] = 0;
    for (int ix = 1; ix < nx; ++ix) block.xEdges[static_cast<size_t>(ix)] = mx + ix * fCellW_;
    block.xEdges[static_cast<size_t>(nx)] = 2 * mx + nx * fCellW_;
    block.yEdges[0] = 0;
    for (int iy = 1; iy < ny; ++iy) block.yEdges[static_cast<size_t>(iy)] = my + iy * fCellH_;
    block.yEdges[static_cast<size_t>(ny)] = 2 * my + ny * fCellH_;

    const HueScale hs = HueScaleFor(fMax_);
    for (int32_t h = 0; h < 256; ++h) {
        int32_t hh = h;
        block.lut[static_cast<size_t>(h)] = HSVtoRGB(hh, 255, 255);
    }
    block.levels = map.levels;
    block.floorLevel = hs.floor;
    block.hueScale = hs.scale;
    pbx.FillCells(block);

    // Maximum and minimum in the top-left corner, one line under the other: 1.8 % of the
    // picture's height apart, or the font's line height where that is more.
    const double tx = pbx.ScaleLeft() + 0.01 * pbx.ScaleWidth();
    const double step =
        std::max(0.018 * pbx.ScaleHeight(), pbx.TextHeightPx() / pbx.PixelsPerUnitY());
    double top = pbx.ScaleTop() + 1.2 * 0.018 * pbx.ScaleHeight();
    if (pbx.ToDeviceY(top) < fClearTopPx_) top = pbx.FromDeviceY(fClearTopPx_);
    MapReadouts r;
    r.lines = {env.Text(kStrMax), NumToStr(RoundDecimals(fMax_, 1), 7, env.fmt.decimal) + "dB",
               env.Text(kStrMin), NumToStr(RoundDecimals(fMin_, 1), 7, env.fmt.decimal) + "dB"};
    r.x = pbx.ToDeviceX(tx);
    r.y = pbx.ToDeviceY(top);
    r.step = step * pbx.PixelsPerUnitY();
    r.fMax = fMax_;
    r.fMin = fMin_;
    if (bPrintReadouts_) PrintMapReadouts(pbx, r);
    pbx.SetScaleLeft(keepLeft);
    pbx.SetScaleTop(keepTop);
    return r;
}

MapGridInput MapGridInputFor(const Room& room, const Canvas& pbx) {
    MapGridInput in;
    const std::array<float, 2> dims = room.GFAGetRoomDims();
    const std::array<float, 2> ref = room.GFAGetPointOfRef();
    in.fRoomW = dims[0];
    in.fRoomH = dims[1];
    in.fRefX = ref[0];
    in.fRefY = ref[1];
    in.fScaleW = static_cast<float>(pbx.ScaleWidth());
    in.fScaleH = static_cast<float>(pbx.ScaleHeight());
    in.iPixelsW = pbx.PixelWidth();
    in.iPixelsH = pbx.PixelHeight();
    return in;
}

std::optional<MapReadouts> RenderMapping(Canvas& pbx, const SummedMap& map, const DrawEnv& env,
                                         bool bPrintReadouts_) {
    const SPLMapGrid& g = map.grid;
    if (!g.bValid) return std::nullopt;
    const MapLevels levels{map.faSPL, g.nx, g.ny, g.fMarginX, g.fMarginY};
    const float left = ToSingle(pbx.ScaleLeft() + g.fRefX);
    const float top = ToSingle((g.fRoomH - g.fRefY) + pbx.ScaleTop());
    return RenderMapping(pbx, levels, map.fMax, map.fMin, g.fResX, g.fResY, left, top, env,
                         kScaleNoteTopPx + pbx.TextHeightPx(), bPrintReadouts_);
}

DeviceBox MapReadouts::Box(const Canvas& pbx) const {
    double wide = 0;
    for (const std::string& s : lines) wide = std::max(wide, pbx.TextWidthPx(s));
    return {x, y, x + wide, y + 3 * step + pbx.TextHeightPx()};
}

void PrintMapReadouts(Canvas& pbx, MapReadouts r, std::optional<DeviceBox> keepClear) {
    const DeviceBox box = r.Box(pbx);
    if (keepClear && box.Overlaps(*keepClear)) {
        // Level with the top of what they keep clear of and right of it, as far from it as
        // the corner's read-outs are from the left edge; below it where the picture has no
        // room on the right.
        const double gap = std::max(1.0, 0.01 * pbx.PixelWidth());
        const double wide = box.right - box.left;
        if (keepClear->right + gap + wide <= pbx.PixelWidth()) {
            r.x = keepClear->right + gap;
            r.y = std::max(r.y, keepClear->top);
        } else {
            r.y = keepClear->bottom + gap;
        }
    }
    for (size_t k = 0; k < r.lines.size(); ++k) {
        pbx.SetCurrent(pbx.FromDeviceX(r.x),
                       pbx.FromDeviceY(r.y + static_cast<double>(k) * r.step));
        pbx.Print(r.lines[k]);
    }
    // The legend moves the scale to the bottom edge; the caller's scale comes back.
    const double keepLeft = pbx.ScaleLeft(), keepTop = pbx.ScaleTop();
    DrawColorLegend(pbx, r.fMax, r.fMin);
    pbx.SetScaleLeft(keepLeft);
    pbx.SetScaleTop(keepTop);
}

namespace {
// How many legend segments (segTwips wide, 0..count) one label takes: 1 when the widest of
// the labels fits into a segment, else the smallest n with n segments at least that wide.
int32_t LegendLabelEvery(const Canvas& pbx, int32_t segTwips, int32_t count,
                         const std::function<std::string(int32_t)>& label) {
    // Every label starts at the same place in its segment, so labels n segments apart are
    // n segment widths apart: the widest label decides.
    double widest = 0;
    for (int32_t s = 0; s <= count; ++s) widest = std::max(widest, pbx.TextWidthPx(label(s)));
    const double segPx = segTwips / pbx.TwipsPerPixelX();
    if (!(segPx > 0)) return 1;
    int32_t every = 1;
    while (every <= count && every * segPx < widest) ++every;
    return every;
}
}  // namespace

void DrawColorLegend(Canvas& pbx, float fMax_, float fMin_) {
    pbx.SetScaleTop(-pbx.ScaleHeight());
    pbx.SetScaleLeft(0);
    if (!std::isfinite(fMax_) || !std::isfinite(fMin_)) return;
    const double width = pbx.Width();
    if (!(width > 0)) return;
    const double k = pbx.ScaleWidth() / width;
    const int32_t hi = ToInt16(std::ceil(fMax_));
    const int32_t lo = ToInt16(std::floor(fMin_));
    const int32_t r = hi - lo;
    const HueScale hs = HueScaleFor(fMax_);

    int32_t step = 1;
    int32_t seg = IntDiv(RoundHalfEven(width), RoundHalfEven(r / static_cast<double>(step) + 1));
    for (int tries = 100; seg < 300 && tries > 0; --tries) {
        ++step;
        const int32_t rr = (r % step == 0) ? r : (r / step + (r > 0 ? 1 : 0)) * step;
        seg = IntDiv(RoundHalfEven(width), RoundHalfEven(rr / static_cast<double>(step) + 1));
    }
    if (seg <= 0) return;  // no room for a single segment
    const int32_t count = ToInt32(width / seg);
    auto label = [&](int32_t s) {
        return std::to_string(static_cast<int64_t>(lo) + static_cast<int64_t>(s) * step) + " ";
    };
    const int32_t every = LegendLabelEvery(pbx, seg, count, label);
    // The labels stand 230 twips above the bottom edge, or higher where the font's line is
    // taller, so that a whole line shows; the strip reaches 115 twips above them.
    const double ky = pbx.Height() > 0 ? pbx.ScaleHeight() / pbx.Height() : k;
    const double lineHeight = pbx.TextHeightPx() * pbx.TwipsPerPixelY() * ky;
    const double labelTop = std::max(230 * k, lineHeight);
    const double stripHeight = std::max(345 * k, labelTop + 115 * k);
    std::vector<Rgb> colours;
    for (int32_t s = 0; s <= count; ++s) {
        int32_t hue = LevelHue(static_cast<double>(s) * step + fMin_, hs, true);
        colours.push_back(HSVtoRGB(hue, 255, 255));
        pbx.FillBoxBy(static_cast<double>(s) * seg * k, 0, seg * k, -stripHeight, colours.back());
    }
    // The labels over the whole strip (a label may be wider than its segment and reach into
    // the next one), each whole inside the picture: a label the edge would cut is left out.
    const Rgb keepFore = pbx.ForeColor();
    const double pictureWidth = pbx.ScaleWidth();
    for (int32_t s = 0; s <= count; s += every) {
        const double x = static_cast<double>(s) * seg * k + (seg - 300) * k / 2;
        const std::string text = label(s);
        const double textWidth = pbx.TextWidthPx(text) * pbx.TwipsPerPixelX() * k;
        if (x < 0 || x + textWidth > pictureWidth) continue;
        pbx.SetCurrent(x, -labelTop);
        pbx.SetForeColor(ReadableTextColour(colours[static_cast<size_t>(s)]));
        pbx.Print(text);
    }
    pbx.SetForeColor(keepFore);
}

Rgb ReadableTextColour(Rgb background) {
    // Relative luminance of the background (sRGB), then the text colour of the higher
    // contrast: black on the light hues, white on the dark blues and purples.
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * channel(RedOf(background)) + 0.7152 * channel(GreenOf(background)) +
                     0.0722 * channel(BlueOf(background));
    const double onBlack = (l + 0.05) / 0.05;
    const double onWhite = 1.05 / (l + 0.05);
    return onWhite > onBlack ? kWhite : kBlack;
}

}  // namespace orpa
