#include "drawing/array_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/scale.h"
#include "model/numeric.h"
#include "text/string_ids.h"

namespace orpa {

namespace {
constexpr Rgb kRed = RgbHex(0xFF0000);

// Draws around a zero point given as distances from the left and top edges; restores the
// picture's ScaleLeft and ScaleTop when it goes out of scope.
class PlacedAt {
  public:
    PlacedAt(Canvas& c, std::array<float, 2> origin)
        : c_(c), left_(c.ScaleLeft()), top_(c.ScaleTop()) {
        c.SetScaleLeft(-origin[0]);
        c.SetScaleTop(-origin[1]);
    }
    ~PlacedAt() {
        c_.SetScaleLeft(left_);
        c_.SetScaleTop(top_);
    }
    PlacedAt(const PlacedAt&) = delete;
    PlacedAt& operator=(const PlacedAt&) = delete;

  private:
    Canvas& c_;
    double left_, top_;
};
// A canvas of another canvas's size, scale and text metrics that paints nothing: what a
// drawing would paint on the other is measured on it.
class ProbeCanvas : public Canvas {
  public:
    explicit ProbeCanvas(const Canvas& like)
        : Canvas(like.PixelWidth(), like.PixelHeight()), like_(like) {
        SetScaleWidth(like.ScaleWidth());
        SetScaleHeight(like.ScaleHeight());
        SetScaleLeft(like.ScaleLeft());
        SetScaleTop(like.ScaleTop());
    }
    double TextHeightPx() const override { return like_.TextHeightPx(); }
    double TextWidthPx(std::string_view text) const override { return like_.TextWidthPx(text); }

  protected:
    void RenderCells(const CellBlock&) override {}
    void OnResize(int, int) override {}

  private:
    const Canvas& like_;
};

// Keeps only where the texts drawn on it land, in device pixels.
class TextBoundsCanvas : public ProbeCanvas {
  public:
    using TextBox = DeviceBox;
    using ProbeCanvas::ProbeCanvas;
    const std::vector<TextBox>& Boxes() const { return boxes_; }

  protected:
    void Render(const CanvasOp& op) override {
        if (op.kind != CanvasOp::Kind::Text) return;
        boxes_.push_back({op.dx1, op.dy1, op.dx1 + TextWidthPx(op.text), op.dy1 + TextHeightPx()});
    }

  private:
    std::vector<TextBox> boxes_;
};

// Keeps only the device box around everything drawn on it.
class BoundsCanvas : public ProbeCanvas {
  public:
    using ProbeCanvas::ProbeCanvas;
    const std::optional<DeviceBox>& Bounds() const { return bounds_; }

  protected:
    void Render(const CanvasOp& op) override {
        const double pen = op.width / 2.0;
        switch (op.kind) {
            case CanvasOp::Kind::Line:
            case CanvasOp::Kind::Box:
            case CanvasOp::Kind::FillBox:
                Take(std::min(op.dx1, op.dx2) - pen, std::min(op.dy1, op.dy2) - pen,
                     std::max(op.dx1, op.dx2) + pen, std::max(op.dy1, op.dy2) + pen);
                break;
            case CanvasOp::Kind::Circle:
            case CanvasOp::Kind::Arc:
                Take(op.dx1 - op.drx - pen, op.dy1 - op.dry - pen, op.dx1 + op.drx + pen,
                     op.dy1 + op.dry + pen);
                break;
            case CanvasOp::Kind::Text:
                Take(op.dx1, op.dy1, op.dx1 + TextWidthPx(op.text), op.dy1 + TextHeightPx());
                break;
            default:
                break;
        }
    }

  private:
    void Take(double l, double t, double r, double b) {
        if (!bounds_) {
            bounds_ = DeviceBox{l, t, r, b};
            return;
        }
        bounds_->left = std::min(bounds_->left, l);
        bounds_->top = std::min(bounds_->top, t);
        bounds_->right = std::max(bounds_->right, r);
        bounds_->bottom = std::max(bounds_->bottom, b);
    }
    std::optional<DeviceBox> bounds_;
};
}  // namespace

std::optional<DeviceBox> LineArrayBounds(const Canvas& pbx, const LineArray& array,
                                         const SystemData& sys, std::array<float, 2> faPickPoint_,
                                         const DrawEnv& env, bool bDetail_) {
    BoundsCanvas probe(pbx);
    DrawLineArray(probe, array, sys, faPickPoint_, env, bDetail_);
    return probe.Bounds();
}

FittedArray FitDetailedLineArray(
    Canvas& pbx, const LineArray& array, const SystemData& sys, PointXY tExtent_,
    const std::function<std::array<float, 2>(double, double)>& originFor, const DrawEnv& env) {
    InitPbxAspect(pbx);
    FittedArray fit;
    fit.bScaled = setuppbx(pbx, tExtent_, env.onError);
    pbx.SetScaleLeft(0);
    pbx.SetScaleTop(0);
    fit.origin = originFor(pbx.ScaleWidth(), pbx.ScaleHeight());
    if (!fit.bScaled) return fit;

    // A label keeps its size in pixels while the array shrinks with the scale. Across, the
    // array stays centred; down, a flown array keeps its distance from the top edge in metres
    // and a stacked one from the bottom edge. So a label's corner at device d lies at
    // anchor + (d - anchor) * s' / s at the scale s', and the largest s' that keeps every
    // label 2 pixels inside the edges can be worked out label by label.
    constexpr double kMargin = 2;
    const double W = pbx.PixelWidth(), H = pbx.PixelHeight();
    const double ax = W / 2, ay = array.GBGetMounting() ? 0 : H;
    for (int pass = 0; pass < 4; ++pass) {
        TextBoundsCanvas probe(pbx);
        DrawLineArray(probe, array, sys, fit.origin, env, true);
        const double s = pbx.PixelsPerUnitX();
        if (!(s > 0) || !std::isfinite(s)) return fit;
        double best = s;
        auto limit = [&](double offset, double room) {
            // offset: the label corner's distance from the anchor at scale s; room: how far
            // from the anchor that corner may go. A label with no room on its side (wider than
            // half the picture, or beyond the edge the array is anchored at) cannot be helped.
            if (offset > 0 && offset > room && room > 0) best = std::min(best, s * room / offset);
        };
        for (const TextBoundsCanvas::TextBox& t : probe.Boxes()) {
            const double wt = t.right - t.left, ht = t.bottom - t.top;
            limit(t.left - ax, W - kMargin - wt - ax);
            limit(ax - t.left, ax - kMargin);
            limit(t.top - ay, H - kMargin - ht - ay);
            limit(ay - t.top, ay - kMargin);
        }
        if (best >= s * (1 - 1e-9)) return fit;  // every label inside
        const double grow = s / best;
        const PointXY wider{ToSingle(tExtent_.fX * grow), ToSingle(tExtent_.fY * grow)};
        if (!setuppbx(pbx, wider, env.onError)) return fit;
        tExtent_ = wider;
        pbx.SetScaleLeft(0);
        pbx.SetScaleTop(0);
        fit.origin = originFor(pbx.ScaleWidth(), pbx.ScaleHeight());
    }
    return fit;
}

void DrawLineArray(Canvas& pbx, const LineArray& array, const SystemData& sys,
                   std::array<float, 2> faPickPoint_, const DrawEnv& env, bool bDetail_) {
    const std::array<float, 2> z = array.GFAArrayZero(sys, faPickPoint_);
    float a = array.GFFirstAngle(sys);
    const int16_t pin = array.GIPinPoint(sys);
    const bool flown = array.GBGetMounting();
    DrawRiggingFrame(pbx, sys, z, a, pin, array.GFAGetCOM(), flown);

    const TypeList types = array.GIAGetAllType();
    const AngleList angles = array.GIAGetAllAngle();
    if (types[0] == sys.types.giTypeSchraeg) a += 4.5f;
    const int16_t mount = flown ? 1 : 0;
    BoxPos pos = DrawSpeakerBox(pbx, sys, z, a, types[0], 1, mount, false, bDetail_, 0, env);
    const int used = array.NumUsed();
    for (int i = 1; i < used; ++i) {
        const float joint =
            static_cast<float>(LineArray::SplayAngleOfIndex(angles[static_cast<size_t>(i)]));
        a += joint;
        pos = DrawSpeakerBox(pbx, sys, {pos.fX, pos.fY}, a, types[static_cast<size_t>(i)],
                             static_cast<int16_t>(i + 1), mount, bDetail_, bDetail_, joint, env);
    }
    pbx.SetDrawWidth(1);
}

void DrawRiggingFrame(Canvas& pbx, const SystemData& sys, std::array<float, 2> faOrigin_,
                      float fAngle_, int16_t iPin_, std::array<float, 2> faCOM_, bool bFlown_) {
    const CradleRec& cr = sys.cradle;
    PlacedAt at(pbx, faOrigin_);
    pbx.SetDrawWidth(1);
    auto R = [&](PointXY p) { return RotatePoint(p, -fAngle_); };
    const PointXY corners[4] = {R(cr.tCornerA), R(cr.tCornerB), R(cr.tCornerC), R(cr.tCornerD)};
    const int holes = std::min<int>(
        {cr.iNumHoles, static_cast<int>(cr.faHoleX.size()), static_cast<int>(cr.faHoleY.size())});
    if (bFlown_) {
        for (int i = 0; i < 4; ++i) {
            const PointXY& p = corners[i];
            const PointXY& q = corners[(i + 1) % 4];
            pbx.Line(p.fX, p.fY, q.fX, q.fY);
        }
        for (int i = 0; i < holes; ++i) {
            const PointXY h =
                R({cr.faHoleX[static_cast<size_t>(i)], cr.faHoleY[static_cast<size_t>(i)]});
            pbx.Circle(h.fX, h.fY, cr.fHoleRadius);
        }
        if (holes > 0) {
            const int pin = (iPin_ >= 0 && iPin_ < holes) ? iPin_ : 0;
            const PointXY h =
                R({cr.faHoleX[static_cast<size_t>(pin)], cr.faHoleY[static_cast<size_t>(pin)]});
            pbx.Circle(h.fX, h.fY, cr.fHoleRadius / 2, kRed);
            const PointXY com = R({faCOM_[0], faCOM_[1]});
            pbx.Circle(com.fX, com.fY, 0.05, kBlack);
            pbx.Line(com.fX, com.fY, h.fX, h.fY, kBlack);
        } else {
            const PointXY com = R({faCOM_[0], faCOM_[1]});
            pbx.Circle(com.fX, com.fY, 0.05, kBlack);
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            const PointXY& p = corners[i];
            const PointXY& q = corners[(i + 1) % 4];
            pbx.Line(p.fX, -p.fY, q.fX, -q.fY);
        }
        const float m =
            std::min((corners[0].fY + corners[1].fY) / 2, (corners[2].fY + corners[3].fY) / 2);
        const PointXY P = RotatePoint({faCOM_[0], faCOM_[1]}, fAngle_);
        pbx.Circle(P.fX, P.fY, 0.05, kBlack);
        pbx.Line(P.fX, P.fY, P.fX, -m, kBlack);
    }
}

BoxPos DrawSpeakerBox(Canvas& pbx, const SystemData& sys, std::array<float, 2> faOrigin_,
                      float fAngle_, int16_t iType_, int16_t iBoxNo_, int16_t iMount_,
                      bool bShowAngle_, bool bShowBoxNo_, float fAngleText_, const DrawEnv& env) {
    const float s = iMount_ != 0 ? 1.0f : -1.0f;
    const SpeakerGeom g = GetRotatedSpeaker(sys, fAngle_, iType_, iMount_ != 0);
    BoxPos next{g.tTopGS.fX + faOrigin_[0], s * g.tTopGS.fY + faOrigin_[1], fAngle_};

    PlacedAt at(pbx, faOrigin_);
    auto line = [&](PointXY p, PointXY q, std::optional<Rgb> c = {}) {
        pbx.Line(p.fX, s * p.fY, q.fX, s * q.fY, c);
    };
    line(g.tOrigin, g.tTopGS);
    line(g.tTopGS, g.tBackTopG);
    line(g.tBackTopG, g.tBackBottomG);
    line(g.tBackBottomG, g.tOrigin);
    if (iType_ != sys.types.giTypeBass) {
        line(g.tOrigin, g.tSymA);
        line(g.tTopGS, g.tSymB);
        pbx.Arc(g.tArcCentre.fX, s * g.tArcCentre.fY, g.fArcRadius, g.fArcStart, g.fArcEnd, kBlack);
        pbx.FillBoxBy(g.tCOMG.fX, s * g.tCOMG.fY, 0.01, s * 0.01, kRed);
    }
    if (bShowBoxNo_) {
        pbx.SetCurrent(g.tTopGS.fX / 3, s * g.tTopGS.fY / 3);
        pbx.Print(env.Text(kStrBoxPrefix) + std::to_string(iBoxNo_));
    }
    if (bShowAngle_) {
        pbx.SetCurrent(g.tBackBottomG.fX, s * g.tBackBottomG.fY);
        pbx.Print(SngToStr(fAngleText_, env.fmt.decimal) + "\u00B0");
    }
    return next;
}

}  // namespace orpa
