#pragma once
// A canvas that keeps every operation it receives, for tests: texts, positions and colours
// can be checked in user coordinates without any font or pixel rendering. Text metrics
// are fixed (kTextHeightPx per line, kCharWidthPx per character).

#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace orpa {

class RecordingCanvas : public Canvas {
  public:
    static constexpr double kTextHeightPx = 13.0;
    static constexpr double kCharWidthPx = 6.0;

    RecordingCanvas(int pixelWidth, int pixelHeight) : Canvas(pixelWidth, pixelHeight) {}

    double TextHeightPx() const override { return kTextHeightPx; }
    double TextWidthPx(std::string_view text) const override {
        return kCharWidthPx * static_cast<double>(text.size());
    }

    const std::vector<CanvasOp>& Ops() const { return ops_; }
    std::vector<CanvasOp> OpsOf(CanvasOp::Kind kind) const;
    std::vector<CanvasOp> Texts() const { return OpsOf(CanvasOp::Kind::Text); }
    // The texts in drawing order.
    std::vector<std::string> TextStrings() const;
    // The first text op with exactly this text, or nullptr.
    const CanvasOp* FindText(const std::string& text) const;
    const std::vector<CellBlock>& CellBlocks() const { return cells_; }
    void ClearRecord() {
        ops_.clear();
        cells_.clear();
    }

  protected:
    void Render(const CanvasOp& op) override { ops_.push_back(op); }
    void RenderCells(const CellBlock& block) override {
        CanvasOp op;
        op.kind = CanvasOp::Kind::Cells;
        ops_.push_back(op);
        cells_.push_back(block);
    }
    void OnResize(int, int) override {}

  private:
    std::vector<CanvasOp> ops_;
    std::vector<CellBlock> cells_;
};

}  // namespace orpa
