/*
 * Answers queries about the recorded operations by scanning them from the start, so results keep
 * the recorded order.
 */
#include "drawing/recording_canvas.h"

namespace orpa {

std::vector<CanvasOp> RecordingCanvas::OpsOf(CanvasOp::Kind kind) const {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : ops_)
        if (op.kind == kind) out.push_back(op);
    return out;
}

std::vector<std::string> RecordingCanvas::TextStrings() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : ops_)
        if (op.kind == CanvasOp::Kind::Text) out.push_back(op.text);
    return out;
}

// Gives the first exact match, or null; the pointer refers into ops_ itself, not to a copy.
const CanvasOp* RecordingCanvas::FindText(const std::string& text) const {
    for (const CanvasOp& op : ops_)
        if (op.kind == CanvasOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

}  // namespace orpa
