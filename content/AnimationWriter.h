#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "content/ByteWriter.h"

namespace content {

// Builds a cell-animation blob: an image list, cells (texture rectangles), animations of timed frames, frames of
// placed parts, and loop ranges. Little-endian, every table 4-aligned.
//
//     AnimationWriter anim;
//     anim.Image(0, 7);
//     const int cell = anim.Cell(0, 0, 0, 16, 16);
//     anim.Animation().Frame(4).Part(cell, -8, -8).Frame(4).Part(cell, -8, -8, {.flip = 1}).Loop(0, 8);
//     const Bytes blob = anim.Build();
class AnimationWriter {
public:
    // How a part is drawn besides its cell and offset.
    struct Look {
        int flip = 0;
        uint32_t colour = 0xFFFFFFFFu;  // 0xRRGGBBAA
        float rotationDegrees = 0.0f;
    };

    // An image of the list behind the header: its set and index (for atlases, the texture slot in both).
    AnimationWriter& Image(int set, int index);
    // A cell of an image; returns its number.
    int Cell(int image, int u, int v, int w, int h);
    // Starts the next animation; frames and loops that follow belong to it.
    AnimationWriter& Animation();
    AnimationWriter& Frame(int duration);
    AnimationWriter& Part(int cell, int x, int y);
    AnimationWriter& Part(int cell, int x, int y, const Look& look);
    AnimationWriter& Loop(int start, int end, int limit = 0);

    // Overrides the counts written into the header, to build blobs that lie about their contents.
    AnimationWriter& ClaimCounts(int animations, int cells, int images);

    Bytes Build() const;

private:
    struct CellRecord {
        int image, u, v, w, h;
    };
    struct PartRecord {
        int cell, x, y;
        Look look;
    };
    struct FrameRecord {
        int duration;
        std::vector<PartRecord> parts;
    };
    struct LoopRecord {
        int start, end, limit;
    };
    struct AnimationRecord {
        std::vector<FrameRecord> frames;
        std::vector<LoopRecord> loops;
    };

    AnimationRecord& Current();
    FrameRecord& CurrentFrame();

    std::vector<std::pair<int, int>> images_;
    std::vector<CellRecord> cells_;
    std::vector<AnimationRecord> animations_;
    bool claimed_ = false;
    int claimedAnimations_ = 0, claimedCells_ = 0, claimedImages_ = 0;
};

}  // namespace content
