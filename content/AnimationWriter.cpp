/*
 * Collects images, cells and animations in memory and writes them as one little-endian blob that
 * opens with the offsets of its tables. A frame or loop goes to the latest animation and a part to
 * the latest frame, so the order of the chained calls decides what belongs to what. Build flattens
 * this nesting: an animation refers to its frames and loops, and a frame to its parts, by a count
 * and a first index into a shared table.
 */
#include "content/AnimationWriter.h"

#include <stdexcept>

#include "qelFramework/animation/AnmData.h"

namespace content {

AnimationWriter& AnimationWriter::Image(int set, int index) {
    images_.emplace_back(set, index);
    return *this;
}

// The number is the cell's position in the list, counted from 0, and is what Part takes as `cell`.
int AnimationWriter::Cell(int image, int u, int v, int w, int h) {
    cells_.push_back({image, u, v, w, h});
    return static_cast<int>(cells_.size()) - 1;
}

AnimationWriter& AnimationWriter::Animation() {
    animations_.emplace_back();
    return *this;
}

AnimationWriter::AnimationRecord& AnimationWriter::Current() {
    if (animations_.empty()) throw std::logic_error("a frame or loop needs an animation first");
    return animations_.back();
}

// Only frames of the latest animation count: after a new Animation(), Part throws until Frame has
// been called again. With no animation at all, Current throws first.
AnimationWriter::FrameRecord& AnimationWriter::CurrentFrame() {
    AnimationRecord& animation = Current();
    if (animation.frames.empty()) throw std::logic_error("a part needs a frame first");
    return animation.frames.back();
}

AnimationWriter& AnimationWriter::Frame(int duration) {
    Current().frames.push_back({duration, {}});
    return *this;
}

AnimationWriter& AnimationWriter::Part(int cell, int x, int y) {
    return Part(cell, x, y, Look{});
}

AnimationWriter& AnimationWriter::Part(int cell, int x, int y, const Look& look) {
    CurrentFrame().parts.push_back({cell, x, y, look});
    return *this;
}

AnimationWriter& AnimationWriter::Loop(int start, int end, int limit) {
    Current().loops.push_back({start, end, limit});
    return *this;
}

// Replaces all three counts together. Only the header changes; the tables still hold what was
// really added.
AnimationWriter& AnimationWriter::ClaimCounts(int animations, int cells, int images) {
    claimed_ = true;
    claimedAnimations_ = animations;
    claimedCells_ = cells;
    claimedImages_ = images;
    return *this;
}

Bytes AnimationWriter::Build() const {
    ByteWriter out(ByteOrder::Little);
    // Room for one four-byte offset per table, filled in by startTable as each table begins.
    out.Zeros(kAnmTableCount * 4);
    // Pads first and records the offset after, so that it points at the table and not at the
    // padding: at 30 bytes, the table starts at 32.
    const auto startTable = [&out](int table) {
        out.Align(4);
        out.PatchInt32(table * 4, static_cast<int64_t>(out.size()));
    };

    startTable(kAnmHeader);
    out.Int32(claimed_ ? claimedAnimations_ : static_cast<int>(animations_.size()));
    out.Int16(claimed_ ? claimedCells_ : static_cast<int>(cells_.size()));
    out.Int16(claimed_ ? claimedImages_ : static_cast<int>(images_.size()));
    for (const auto& [set, index] : images_) out.Int16(set).Int16(index);

    startTable(kAnmCells);
    for (const CellRecord& c : cells_) out.Int16(c.image).Int16(c.u).Int16(c.v).Int16(c.w).Int16(c.h);

    startTable(kAnmAnimations);
    // Running totals give each animation its first index: with 2 and then 3 frames, the two
    // records hold first frames 0 and 2. The loops and frames below must be written in this same
    // order of animations, or the indices point at the wrong records.
    int frames = 0, loops = 0;
    for (const AnimationRecord& a : animations_) {
        out.Int32(static_cast<int>(a.frames.size())).Int32(frames);
        out.Int32(static_cast<int>(a.loops.size())).Int32(loops);
        frames += static_cast<int>(a.frames.size());
        loops += static_cast<int>(a.loops.size());
    }

    startTable(kAnmLoops);
    for (const AnimationRecord& a : animations_) {
        for (const LoopRecord& l : a.loops) out.Int16(l.start).Int16(l.end).Int16(l.limit);
    }

    startTable(kAnmFrames);
    // Runs on across animations, since all frames share one part table.
    int parts = 0;
    for (const AnimationRecord& a : animations_) {
        for (const FrameRecord& f : a.frames) {
            out.Int16(f.duration).Int16(static_cast<int>(f.parts.size())).Int32(parts);
            parts += static_cast<int>(f.parts.size());
        }
    }

    startTable(kAnmParts);
    for (const AnimationRecord& a : animations_) {
        for (const FrameRecord& f : a.frames) {
            for (const PartRecord& p : f.parts) {
                // Six 16-bit fields make 12 bytes, so the colour and the rotation that follow stay
                // 4-aligned in a record of 20. The fourth and fifth fields are written as zero, as
                // a part has no value for them.
                out.Int16(p.cell).Int16(p.x).Int16(p.y).Int16(0).Int16(0).Int16(p.look.flip);
                out.Int32(p.look.colour).Float(p.look.rotationDegrees);
            }
        }
    }
    out.Align(4);
    return out.bytes();
}

}  // namespace content
