// Continuous movement: a move is swept as a circle against collision lines built on the fly from the chips around
// its path and against the circles of other characters, and slides along what it touches. Positions are pixels on
// the character's layer; heights take no part. The line list is the field's scratch for one resolution at a time.

#include <algorithm>
#include <cmath>

#include "field/FieldClass2.h"

namespace {

constexpr float kSweepStart = 10.0f;  // a time above every real contact
// A contact within the first tenth of the move counts as immediate, and the character makes no
// approach at all.
constexpr float kSmallestTime = 0.1f;
// A blocked move covers this share of the way to the contact, which leaves a gap for the next
// sweep.
constexpr float kApproachShare = 0.9f;
constexpr float kBackOff = 0.1f;
constexpr float kPushOff = 0.1f;
// The extra distance kept from a line beyond the radius when a position is pushed clear of it.
constexpr float kAdjustMargin = 0.05f;
// Compared with a squared distance, so it stands for about 1.4 pixels of movement.
constexpr float kAutoPassMinimum = 2.0f;
// In pixels, added to the length of the move when distant event characters are skipped.
constexpr int kEventReach = 96;

fVector3 Flat(float x, float y) {
    return fVector3{x, y, 0.0f};
}

float Dot2(const fVector3& a, const fVector3& b) {
    return a.x * b.x + a.y * b.y;
}

float Length2(const fVector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

fVector3 Unit2(const fVector3& v) {
    const float length = Length2(v);
    // A zero vector gives zero instead of dividing by zero. The pushes below rely on this: a
    // position exactly on its contact point is simply not moved.
    return length > 0.0f ? Flat(v.x / length, v.y / length) : Flat(0.0f, 0.0f);
}

fVector3 Perp(const fVector3& v) {
    // A quarter turn that keeps the length: (1, 0) becomes (0, 1).
    return Flat(-v.y, v.x);
}

// `v` projected on the direction of `along`.
fVector3 Project(const fVector3& v, const fVector3& along) {
    // For v = (3, 4) along (10, 0) the unit is (1, 0) and the result (3, 0). A zero `along` gives
    // zero.
    const fVector3 unit = Unit2(along);
    return unit * Dot2(unit, v);
}

// The foot of the perpendicular from `p` on the infinite line through `a` and `b`, and where along a→b it lies.
fVector3 Foot(const fVector3& p, const fVector3& a, const fVector3& b, float* along = nullptr) {
    const fVector3 d = Flat(b.x - a.x, b.y - a.y);
    const float lengthSq = d.x * d.x + d.y * d.y;
    // Not clamped: below 0 or above 1 the foot lies beyond the segment, and the caller decides
    // what that means. For p = (5, 3) and a line from (0, 0) to (10, 0), u is 50 / 100 = 0.5 and
    // the foot (5, 0). A line without length has its foot at `a`.
    const float u = lengthSq > 0.0f ? Dot2(Flat(p.x - a.x, p.y - a.y), d) / lengthSq : 0.0f;
    if (along != nullptr) *along = u;
    return Flat(a.x + d.x * u, a.y + d.y * u);
}

// A pixel coordinate brought into 0 .. size, its fraction kept.
float WrapPixel(float v, int cells) {
    const int size = cells * kCellPixels;
    if (size <= 0) return v;
    // Splitting off the fraction lets the whole part wrap exactly. With a size of 320, -0.25 has
    // whole -1 and fraction 0.75; -1 + 320 stays 319, giving 319.75. The correction below is for
    // values more than one size below zero, where fmod stays negative.
    const float whole = std::floor(v);
    const double wrapped = std::fmod(static_cast<double>(whole) + size, static_cast<double>(size));
    return (v - whole) + static_cast<float>(wrapped < 0.0 ? wrapped + size : wrapped);
}

// Cuts towards zero as the cell ranges of the line builder do.
int CellOf(float pixel) {
    return static_cast<int>(pixel / static_cast<float>(kCellPixels));
}

// The character that GetEventChara finds for an event ID, the first slot after the player's bound to it, gathered
// once for a move's walls instead of searched once for every solid event.
class CharaByEventId {
public:
    explicit CharaByEventId(const FieldCharaData* charas) {
        for (int& slot : slots_) slot = -1;
        // Slots are entered from the last down, so a lower slot with the same ID overwrites a
        // higher one and the first slot wins. Free slots all carry ID -1 and share one bucket.
        for (int slot = kFieldCharaSlots - 1; slot > kPlayerSlot; --slot) {
            const int id = charas[slot].eventId;
            // A taken bucket with another ID moves the search to the next one, round the end of
            // the table. Find walks the same path.
            int bucket = BucketOf(id);
            while (slots_[bucket] >= 0 && ids_[bucket] != id) bucket = (bucket + 1) % kBuckets;
            ids_[bucket] = id;
            slots_[bucket] = slot;
        }
        charas_ = charas;
    }

    const FieldCharaData* Find(int id) const {
        // An empty bucket ends the search: had the ID been entered, it would have been placed
        // there at the latest. This holds because nothing is ever removed.
        for (int bucket = BucketOf(id); slots_[bucket] >= 0; bucket = (bucket + 1) % kBuckets) {
            if (ids_[bucket] == id) return &charas_[slots_[bucket]];
        }
        return nullptr;
    }

private:
    static constexpr int kBuckets = 128;  // a power of two above the slot count, so that a free bucket remains
    static_assert(kBuckets > kFieldCharaSlots);
    // The multiplication wraps at 32 bits and the shift keeps the top 7, so the result is 0-127:
    // ID 1 falls in bucket 79 and ID 2 in bucket 30. The shift has to change together with
    // kBuckets.
    static int BucketOf(int id) { return static_cast<int>(static_cast<unsigned>(id) * 2654435761u >> 25); }

    // An ID here means something only where slots_ holds a slot; the zeros of empty buckets are
    // not IDs.
    int ids_[kBuckets] = {};
    int slots_[kBuckets];
    // Borrowed, not owned. The table is a snapshot and goes stale as soon as a slot is bound to
    // another event.
    const FieldCharaData* charas_ = nullptr;
};

// The earliest contact of one sweep. For a side hit, the vector is the part of the move at right
// angles to the line; for an end hit, it is the whole move. The time is a share of that vector,
// and the line is an index into the field's list, valid until the list is rebuilt.
struct SweepHit {
    bool found;
    bool side;  // a side hit; else an end hit
    float time;
    fVector3 vector;
    fVector3 end;  // the end point of an end hit
    int line;
};

}  // namespace

// ---- radii --------------------------------------------------------------------------------------------------------

float FieldClass2::LineRadius() const {
    // The 3D view divides the radii used for walls, characters and landing by the same number, so
    // they keep their proportions.
    return IsViewMode3D() ? kLineRadius / kField3DRadiusDivisor : kLineRadius;
}

float FieldClass2::CharaRadius() const {
    return IsViewMode3D() ? kCharaRadius / kField3DRadiusDivisor : kCharaRadius;
}

float FieldClass2::LandingHalfSize() const {
    return IsViewMode3D() ? kLandingHalfSize / kField3DRadiusDivisor : kLandingHalfSize;
}

// ---- the line list ------------------------------------------------------------------------------------------------

void FieldClass2::AddCheckLineList(const fVector3& start, const fVector3& end) {
    // A full list drops further lines without a report, so the order in which walls are added
    // decides which ones count.
    if (collision.lineCount >= kCollisionLineCapacity) return;
    collision.lines[collision.lineCount++] = CollisionLine{start, end};
}

void FieldClass2::AddCheckLineListForRect(float x, float y, float w, float h) {
    // Clockwise from the top-left corner, each side starting where the last one ended. A rectangle
    // uses four places in the list.
    AddCheckLineList(Flat(x, y), Flat(x + w, y));
    AddCheckLineList(Flat(x + w, y), Flat(x + w, y + h));
    AddCheckLineList(Flat(x + w, y + h), Flat(x, y + h));
    AddCheckLineList(Flat(x, y + h), Flat(x, y));
}

void FieldClass2::InitCheckHitDataList() {
    // Resetting the count is enough, since entries past it are not read as hits and are
    // overwritten by AddCheckHitData.
    collision.hitCount = 0;
}

void FieldClass2::AddCheckHitData(const fVector3& position, float radius, const fVector3& vector) {
    if (collision.hitCount >= kCollisionHitCapacity) return;
    collision.hits[collision.hitCount++] = CollisionHit{position, radius, vector};
}

// The line bits of one cell's four quarters: the diagonals of their shapes and the edges that stay closed, an edge
// whose passage is open still closing when both of its end points block. The cell is wrapped.
void FieldClass2::CalcCheckLineBits(FieldCharaData* chara, int cellX, int cellY, int rideKind, int (&bits)[4]) {
    using namespace line_bit;
    constexpr int kEdgeBits[4] = {kTop, kRight, kBottom, kLeft};
    // For each edge, its two end points as steps on a grid of half cells, in the order of
    // kEdgeBits.
    constexpr int kPointOffsets[4][2][2] = {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}, {{0, 1}, {0, 0}}};
    const FieldMapInfo& map = mapState.info;
    const FieldChipAttributeInfo* record = GetChipAttributeInfoOfPosition(chara->layer, cellX, cellY);
    const bool noLines = (GetFloorAttributeOfPosition(chara->layer, cellX, cellY) & floor_bit::kNoLinesOrFree) != 0;
    // Ride kinds outside the table use the walking shapes, which also keeps the index in range.
    const int32_t* shapes =
        rideKind != kOnFoot && rideKind < kRideKinds ? record->normalShapes[rideKind] : record->walkShapes;
    for (int q = 0; q < 4; ++q) {
        // A floor without lines and shape numbers outside 0-7 are handled as shape 0, so the
        // tables below are indexed within bounds.
        const int shape = noLines || shapes[q] < 0 || shapes[q] > 7 ? 0 : shapes[q];
        bits[q] = kQuarterShapeDiagonals[shape];
        const int examined = kQuarterShapeOpenSides[shape];
        // The quarter's top-left point on the half-cell grid. Quarters run 0 top left, 1 top
        // right, 2 bottom left, 3 bottom right: cell (5, 3) with q = 3 gives (11, 7).
        const int px = 2 * cellX + (q & 1);
        const int py = 2 * cellY + q / 2;
        for (int e = 0; e < 4; ++e) {
            if ((examined & 1 << e) == 0) continue;
            bool blocked = !IsPassMoveEnable(map, chara, cellX, cellY, q, e, rideKind, false);
            if (!blocked) {
                // Assume both ends block and let one passable point reopen the edge. For the
                // bottom edge of the quarter at (11, 7) the points are (12, 8) and (11, 8), which
                // are quarter 0 of cell (6, 4) and quarter 1 of cell (5, 4).
                blocked = true;
                for (const auto& offset : kPointOffsets[e]) {
                    const int gx = px + offset[0];
                    const int gy = py + offset[1];
                    const int quarter = (gx & 1) + 2 * (gy & 1);
                    if (IsPassMovePointEnable(map, chara, gx >> 1, gy >> 1, quarter, rideKind, false) == 0)
                        blocked = false;
                }
            }
            if (blocked) bits[q] |= kEdgeBits[e];
        }
    }
}

// The lines of one cell from its four quarters: diagonals and edges that two quarters share become one line across
// the cell, the rest stay per quarter. (x, y) is the cell's top-left pixel, unwrapped; the cell itself is wrapped.
// Walking bits are kept for the rest of the frame, as the quarter passages they come from are: the wanderers' probes
// and the player's passes build walls from the same cells many times over.
void FieldClass2::SetCheckLineParam(FieldCharaData* chara, float x, float y, int cellX, int cellY) {
    using namespace line_bit;
    constexpr int kEdgeBits[4] = {kTop, kRight, kBottom, kLeft};
    const FieldMapInfo& map = mapState.info;
    // Riding applies to the player alone; other characters are tested as walkers.
    const int rideKind = chara->slot == kPlayerSlot ? player.rideKind : kOnFoot;
    const int layer = chara->layer;
    uint64_t* kept = nullptr;
    // Rides bypass the cache because their shapes differ. The word is found by layer and cell, not
    // by character, so what is worked out for one walker serves the others too.
    if (rideKind == kOnFoot && layer >= 0 && layer < kMaxLayers && passCache.lines[layer] != nullptr && cellX >= 0 &&
        cellX < map.width && cellY >= 0 && cellY < map.height)
        kept = &passCache.lines[layer][static_cast<int64_t>(cellY) * map.width + cellX];

    int bits[4] = {};
    // The known flag is needed because a cell without any lines has four zero bytes, which would
    // otherwise look like an entry not yet filled.
    if (kept != nullptr && (*kept & kCellLinesKnown) != 0) {
        for (int q = 0; q < 4; ++q) bits[q] = static_cast<int>(*kept >> (8 * q) & 0xFF);
    } else {
        CalcCheckLineBits(chara, cellX, cellY, rideKind, bits);
        if (kept != nullptr) {
            uint64_t word = kCellLinesKnown;
            // One byte per quarter: quarter 2 occupies bits 16 to 23. The known flag must lie
            // outside these 32 bits.
            for (int q = 0; q < 4; ++q) word |= static_cast<uint64_t>(bits[q] & 0xFF) << (8 * q);
            *kept = word;
            // Marks that the cache now holds something worked out this frame.
            passCache.dirty = true;
        }
    }

    // True when both quarters have the bit, which is then cleared in both. Without the clearing,
    // the loop over single quarters at the end would add the same wall again in two halves.
    const auto shared = [&bits](int a, int b, int bit) {
        if ((bits[a] & bit) == 0 || (bits[b] & bit) == 0) return false;
        bits[a] &= ~bit;
        bits[b] &= ~bit;
        return true;
    };
    const float full = static_cast<float>(kCellPixels);
    const float half = full / 2.0f;
    // The top-right and bottom-left quarters together carry the diagonal from the top-right to the
    // bottom-left corner; quarters 0 and 3 carry the other. One long line has no end points in
    // mid-wall for a sweep to catch on, and it takes one place in the list instead of two.
    if (shared(1, 2, kBToD)) AddCheckLineList(Flat(x + full, y), Flat(x, y + full));
    if (shared(1, 2, kDToB)) AddCheckLineList(Flat(x, y + full), Flat(x + full, y));
    if (shared(0, 3, kCToA)) AddCheckLineList(Flat(x + full, y + full), Flat(x, y));
    if (shared(0, 3, kAToC)) AddCheckLineList(Flat(x, y), Flat(x + full, y + full));
    for (int r = 0; r < 2; ++r) {
        const float top = y + half * static_cast<float>(r);
        // Quarters 2r and 2r + 1 lie side by side, so their tops and bottoms join across the cell.
        // For r = 1 these are at half and full height.
        if (shared(2 * r, 2 * r + 1, kTop)) AddCheckLineList(Flat(x, top), Flat(x + full, top));
        if (shared(2 * r, 2 * r + 1, kBottom)) AddCheckLineList(Flat(x, top + half), Flat(x + full, top + half));
    }
    for (int c = 0; c < 2; ++c) {
        const float left = x + half * static_cast<float>(c);
        // Quarters c and c + 2 lie above each other, so their left and right edges join down the
        // cell.
        if (shared(c, c + 2, kLeft)) AddCheckLineList(Flat(left, y), Flat(left, y + full));
        if (shared(c, c + 2, kRight)) AddCheckLineList(Flat(left + half, y), Flat(left + half, y + full));
    }
    // What is left in the bits belongs to one quarter alone. Corners run clockwise from the top
    // left, so edge e goes from corner e to the next, and the left edge closes from d back to a.
    for (int q = 0; q < 4; ++q) {
        const float left = x + half * static_cast<float>(q & 1);
        const float top = y + half * static_cast<float>(q / 2);
        const fVector3 corners[4] = {Flat(left, top), Flat(left + half, top), Flat(left + half, top + half),
                                     Flat(left, top + half)};
        const fVector3& a = corners[0];
        const fVector3& b = corners[1];
        const fVector3& c = corners[2];
        const fVector3& d = corners[3];
        if ((bits[q] & kBToD) != 0) AddCheckLineList(b, d);
        if ((bits[q] & kDToB) != 0) AddCheckLineList(d, b);
        if ((bits[q] & kCToA) != 0) AddCheckLineList(c, a);
        if ((bits[q] & kAToC) != 0) AddCheckLineList(a, c);
        for (int e = 0; e < 4; ++e) {
            if ((bits[q] & kEdgeBits[e]) != 0) AddCheckLineList(corners[e], corners[(e + 1) % 4]);
        }
    }
}

// The walls around a move's path: the cells its box touches, grown by the radius and one cell, the solid events
// near it, and a range-limited character's own rectangle.
void FieldClass2::SetCharaMoveChipHitLine(FieldCharaData* chara, const fVector3& target) {
    const FieldMapInfo& map = mapState.info;
    const int layer = chara->layer;
    const float r = LineRadius();
    const fVector3 start = Flat(chara->posX, chara->posY);
    const fVector3 move = Flat(target.x - start.x, target.y - start.y);
    // The further cell on each side makes up for CellOf cutting towards zero, and brings in
    // neighbours whose walls touch the path's border.
    int left = CellOf(std::min(start.x, target.x) - r) - 1;
    int right = CellOf(std::max(start.x, target.x) + r) + 1;
    int top = CellOf(std::min(start.y, target.y) - r) - 1;
    int bottom = CellOf(std::max(start.y, target.y) + r) + 1;
    // An axis that does not loop is cut to the map. On a looping one the range may run below 0 or
    // past the last cell, and each cell is wrapped when it is looked up.
    if (!IsLayerLoopXEnable(layer)) {
        left = std::max(left, 0);
        right = std::min(right, map.width - 1);
    }
    if (!IsLayerLoopYEnable(layer)) {
        top = std::max(top, 0);
        bottom = std::min(bottom, map.height - 1);
    }
    collision.lineCount = 0;
    const bool downwards = move.y > 0.0f;
    const bool rightwards = move.x > 0.0f;
    for (int i = 0; i <= bottom - top; ++i) {
        // Cells on the side moved towards come first, so they are the ones kept if the list fills
        // up. The order also matters to CalcCharaMoveHitLine, which takes the later line among
        // equal hits of one kind.
        const int cy = downwards ? bottom - i : top + i;
        for (int j = 0; j <= right - left; ++j) {
            const int cx = rightwards ? right - j : left + j;
            const int wx = ToMoveCellX(layer, cx, 0);
            const int wy = ToMoveCellY(layer, cy, 0);
            // Pixels come from the unwrapped cell and lookups from the wrapped one. That puts
            // walls across a map seam right beside the character instead of a map's width away.
            const float px = static_cast<float>(cx * kCellPixels);
            const float py = static_cast<float>(cy * kCellPixels);
            if ((GetFloorAttributeOfPosition(layer, wx, wy) & floor_bit::kWall) != 0)
                AddCheckLineListForRect(px, py, kCellPixels, kCellPixels);
            else
                SetCheckLineParam(chara, px, py, wx, wy);
        }
    }

    const float length = Length2(move);
    const CharaByEventId charaOfEvent(charas);
    for (int i = 0; i < events.mapCount; ++i) {
        const FieldEventHeader header = GetEventData(i);
        const int options = header.Byte(event_header::kOptions);
        if ((options & event_option::kSolid) == 0) continue;
        if (header.IsCharacter()) {
            const FieldCharaData* other = header.IsNull() ? nullptr : charaOfEvent.Find(header.Id());
            // A block box of 1 gives the character a square of walls here. Others are left to the
            // circles of CalcCharaMoveChara.
            if (other == nullptr || other == chara || other->layer != layer || other->blockBox != 1) continue;
            // An event counts while its conditions let it appear. One that no longer appears still
            // blocks if its character is shown and its option asks for that.
            const bool counts =
                CheckEventAppear(i) || (IsCharaShow(other) && (options & event_option::kBlockWhenVisible) != 0);
            if (!counts) continue;
            const fVector3 centre = Flat(other->posX, other->posY);
            if (Length2(centre - start) >= length + kEventReach) continue;
            const float half = kCellPixels / 2.0f;
            // The square is centred on the pixel position, so it follows a character that is
            // between two cells.
            AddCheckLineListForRect(centre.x - half, centre.y - half, kCellPixels, kCellPixels);
        } else {
            if (!CheckEventAppear(i) || header.Byte(event_header::kLayer) != layer) continue;
            const float w = static_cast<float>(header.Byte(event_header::kWidth) * kCellPixels);
            const float h = static_cast<float>(header.Byte(event_header::kHeight) * kCellPixels);
            const float x = static_cast<float>(header.Byte(event_header::kCellX) * kCellPixels);
            const float y = static_cast<float>(header.Byte(event_header::kCellY) * kCellPixels);
            // Three times the longest side, at least three cells, plus the move. An event two
            // cells wide and one high is skipped from six cells plus the move's length, measured
            // to its centre.
            const float reach = 3.0f * std::max({w, h, static_cast<float>(kCellPixels)}) + length;
            if (Length2(Flat(x + w / 2.0f, y + h / 2.0f) - start) >= reach) continue;
            AddCheckLineListForRect(x, y, w, h);
        }
    }
    // Lines stop movement from both sides, so the event's own rectangle works as a fence around a
    // character that stands inside it.
    if (chara->rangeLimited != 0) {
        const FieldEventHeader own = GetEventData(chara->eventIndex);
        if (!own.IsNull()) {
            AddCheckLineListForRect(static_cast<float>(own.Byte(event_header::kCellX) * kCellPixels),
                                    static_cast<float>(own.Byte(event_header::kCellY) * kCellPixels),
                                    static_cast<float>(own.Byte(event_header::kWidth) * kCellPixels),
                                    static_cast<float>(own.Byte(event_header::kHeight) * kCellPixels));
        }
    }
}

// ---- sweeps -------------------------------------------------------------------------------------------------------

float CalcHitTimeCircleToCircle(const fVector3& posA, const fVector3& moveA, float radiusA, const fVector3& posB,
                                const fVector3& moveB, float radiusB) {
    const double dx = static_cast<double>(posB.x) - posA.x;
    const double dy = static_cast<double>(posB.y) - posA.y;
    // Only the movement of B relative to A matters, which leaves one moving point against a circle
    // whose radius is the sum of both.
    const double mx = static_cast<double>(moveB.x) - moveA.x;
    const double my = static_cast<double>(moveB.y) - moveA.y;
    const double reach = static_cast<double>(radiusA) + radiusB;
    const double c = dx * dx + dy * dy - reach * reach;
    // Circles that already touch or overlap give time 0 before the direction is looked at, even
    // when they are moving apart.
    if (c <= 0.0) return 0.0f;
    const double b = 2.0 * (mx * dx + my * dy);
    // A positive b means the distance is growing, so no contact follows; -1 stands for none
    // throughout.
    if (b > 0.0) return -1.0f;
    const double a = mx * mx + my * my;
    if (a == 0.0) return -1.0f;
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) return -1.0f;
    // The smaller root is the first touch. A at (0, 0) with radius 1 moving (10, 0), and B still
    // at (6, 0) with radius 1, give a = 100, b = -120, c = 32 and a discriminant of 1600, so t =
    // (120 - 40) / 200 = 0.4, where the centres are 2 apart.
    const double t = (-b - std::sqrt(disc)) / (2.0 * a);
    if (t < 0.0 || t > 1.0) return -1.0f;
    return static_cast<float>(t);
}

int FieldClass2::CalcCharaMoveHitLine(FieldCharaData* /*chara*/, float x, float y, fVector3& target, fVector3& slide,
                                      float& time) {
    const float r = LineRadius();
    const fVector3 p = Flat(x, y);
    const fVector3 m = Flat(target.x - x, target.y - y);
    const fVector3 still = Flat(0.0f, 0.0f);
    InitCheckHitDataList();

    SweepHit best{};
    for (int i = 0; i < collision.lineCount; ++i) {
        const CollisionLine& line = collision.lines[i];
        const fVector3 foot = Foot(p, line.start, line.end);
        const fVector3 towards = Unit2(foot - p);
        // Only the part of the move at right angles to the line brings the circle closer to it, so
        // the foot is swept as a point against that part. A move away from a line not yet touched
        // gives -1.
        const fVector3 n = towards * Dot2(towards, m);
        const float t = CalcHitTimeCircleToCircle(p, n, r, foot, still, 0.0f);
        if (t < 0.0f || t > 1.0f) continue;

        SweepHit hit{true, true, t, n, still, i};
        const fVector3 contact = p + m * t;
        const fVector3 onLine = Foot(contact, line.start, line.end);
        // Runs from the contact to as far again beyond the infinite line, so it crosses the
        // segment just when the contact lies beside it. Otherwise the circle passes the segment's
        // side and can still meet one of its ends.
        const Line3f across{contact, contact + (onLine - contact) * 2.0f};
        if (across.IsHit2D(Line3f{line.start, line.end}) != static_cast<int>(SegmentContact::Cross)) {
            const float t0 = CalcHitTimeCircleToCircle(p, m, r, line.start, still, 0.0f);
            const float t1 = CalcHitTimeCircleToCircle(p, m, r, line.end, still, 0.0f);
            const bool hit0 = t0 >= 0.0f && t0 <= 1.0f;
            const bool hit1 = t1 >= 0.0f && t1 <= 1.0f;
            if (!hit0 && !hit1) continue;
            // The end reached first counts, and the start on a tie.
            const bool first = hit0 && (!hit1 || t0 <= t1);
            hit = SweepHit{true, false, first ? t0 : t1, m, first ? line.start : line.end, i};
        }
        // The earliest hit wins. At equal times a later line replaces an earlier one of the same
        // kind, but a side hit and an end hit do not replace each other.
        if (!best.found || hit.time < best.time || (hit.time == best.time && hit.side == best.side)) best = hit;
    }
    // Nothing in the way: target, slide and time are left as the caller set them.
    if (!best.found) return 1;

    const float t = best.time < kSmallestTime ? 0.0f : best.time;
    time = t;
    const fVector3 approach = best.vector * (kApproachShare * t);
    // Up to 0.1 pixel is taken back, never more than was approached. For a move of (10, 4) against
    // an upright wall at t = 0.5, the vector is (10, 0), the approach (4.5, 0) and the stop 4.4
    // pixels on.
    fVector3 position = p + approach - Unit2(best.vector) * std::min(kBackOff, Length2(approach));
    const CollisionLine& line = collision.lines[best.line];
    if (best.side) {
        // The probe is one radius long and points to the side given by the line's direction. If it
        // crosses the wall, the circle overlaps it and is pushed off.
        const fVector3 probe = Unit2(Perp(line.start - line.end)) * r;
        const Line3f out{position, position + probe};
        const Line3f wall{line.start, line.end};
        fVector3 meet{};
        if (out.IsHit2D(wall) == static_cast<int>(SegmentContact::Cross) && wall.Intersect(out, meet) != 0)
            position = position + Unit2(position - meet) * kPushOff;
    } else {
        position = position + Unit2(position - best.end) * kPushOff;
    }
    // The part of the move not yet used, turned along the wall or, at an end point, along the
    // tangent around it. In the example above, (5.6, 4) is left and the slide is (0, 4). It is
    // returned apart from the target, so the caller decides whether to use it.
    const fVector3 rest = m - (position - p);
    slide = best.side ? Project(rest, line.start - line.end) : Project(rest, Perp(best.end - position));
    target = Flat(position.x, position.y);
    return 0;
}

int FieldClass2::CalcCharaMoveChara(FieldCharaData* chara, float x, float y, fVector3& target, fVector3& slide,
                                    float& time) {
    if (!IsCharaFlagsMoveColid(chara)) return 1;
    const float r = CharaRadius();
    const fVector3 p = Flat(x, y);
    const fVector3 m = Flat(target.x - x, target.y - y);
    // Squared distances are compared, which spares a square root for each character.
    const float reachSq = 9.0f * r * r + Dot2(m, m);
    const fVector3 still = Flat(0.0f, 0.0f);
    // Just above the largest time accepted, so the first contact found replaces it. The strict
    // comparison below keeps the lower slot on a tie.
    float best = 1.1f;
    const FieldCharaData* blocker = nullptr;
    for (const FieldCharaData& other : charas) {
        if (&other == chara || other.layer != chara->layer || !IsCharaFlagsMoveColid(&other)) continue;
        // Characters bound to an event follow the same rule of appearing or being visible as the
        // walls. Those without an event record skip that test.
        if (other.eventIndex >= 0) {
            const int options = GetEventData(other.eventIndex).Byte(event_header::kOptions);
            const bool counts = CheckEventAppear(static_cast<int>(other.eventIndex)) ||
                                (IsCharaShow(&other) && (options & event_option::kBlockWhenVisible) != 0);
            if (!counts) continue;
        }
        const fVector3 centre = Flat(other.posX, other.posY);
        const fVector3 apart = p - centre;
        if (Dot2(apart, apart) >= reachSq) continue;
        // The other character is taken as standing still for this sweep, whatever its own step is.
        const float t = CalcHitTimeCircleToCircle(p, m, r, centre, still, r);
        if (t >= 0.0f && t <= 1.0f && t < best) {
            best = t;
            blocker = &other;
        }
    }
    if (blocker == nullptr) {
        target = Flat(target.x, target.y);
        return 1;
    }
    time = best;
    const fVector3 centre = Flat(blocker->posX, blocker->posY);
    fVector3 position = p + m * (kApproachShare * best);
    // Pushed apart only when the centres are closer than both radii with a margin of 0.1 each.
    if (Length2(position - centre) < 2.0f * (r + kPushOff)) position = position + Unit2(position - centre) * kPushOff;
    slide = Project(m - (position - p), Perp(centre - position));
    target = Flat(position.x, position.y);
    return 0;
}

fVector3 FieldClass2::AdjustCharaMoveHitLine(FieldCharaData* /*chara*/, const fVector3& position) {
    const float r = LineRadius();
    const fVector3 from = Flat(position.x, position.y);
    fVector3 adjusted = from;
    for (int i = 0; i < collision.lineCount; ++i) {
        const CollisionLine& line = collision.lines[i];
        float along = 0.0f;
        const fVector3 foot = Foot(from, line.start, line.end, &along);
        const float distance = Length2(foot - from);
        // Feet beyond the segment's ends do not count, so a corner reached from outside pushes
        // nothing here.
        if (distance >= r || along < 0.0f || along > 1.0f) continue;
        // Each push is measured from the original position and added up, so in a corner both walls
        // take effect whatever their order. With a radius of 10 and a distance of 8 the push is
        // 2.05, which leaves the line just outside the radius.
        adjusted = adjusted + Unit2(from - foot) * std::max(r + kAdjustMargin - distance, kAdjustMargin);
    }
    return adjusted;
}

fVector3 FieldClass2::CalcCharaMoveLimit(FieldCharaData* chara, const fVector3& target, const fVector3& direction) {
    const fVector3 start = Flat(chara->posX, chara->posY);
    fVector3 moved = Flat(target.x - start.x, target.y - start.y);
    // Each axis is checked by itself: a result that runs against the wanted direction is set back
    // to the start. For direction (1, 0), a result of (-3, 2) becomes (0, 2); an axis with no
    // wanted movement stays free, which lets slides through.
    if (moved.x * direction.x < 0.0f) moved.x = 0.0f;
    if (moved.y * direction.y < 0.0f) moved.y = 0.0f;
    return start + moved;
}

// ---- resolution ---------------------------------------------------------------------------------------------------

fVector3 FieldClass2::CalcMoveCharaPosition(FieldCharaData* chara, const fVector3& move, int passes) {
    const fVector3 start = Flat(chara->posX, chara->posY);
    fVector3 target = Flat(start.x + move.x, start.y + move.y);
    // Taken from the wanted move once. The passes change the target, but this stays the measure
    // for slides and for the final limit.
    const fVector3 direction = Unit2(target - start);
    const bool isPlayer = chara->slot == kPlayerSlot;
    // The line list is this resolution's alone: a character that collides with nothing has none.
    collision.lineCount = 0;
    if (IsCharaFlagsMoveColid(chara)) {
        // The walls are built once, around the first target, and serve all passes and the
        // adjustment after them.
        SetCharaMoveChipHitLine(chara, target);
        // Each pass sweeps from the start again towards the target the last one left, so a slide
        // that was added is itself checked for hits.
        for (int pass = 0; pass < passes; ++pass) {
            fVector3 lineTarget = target;
            fVector3 lineSlide = Flat(0.0f, 0.0f);
            float lineTime = kSweepStart;
            fVector3 charaTarget = target;
            fVector3 charaSlide = Flat(0.0f, 0.0f);
            float charaTime = kSweepStart;
            const int lineFree = CalcCharaMoveHitLine(chara, start.x, start.y, lineTarget, lineSlide, lineTime);
            const int charaFree = CalcCharaMoveChara(chara, start.x, start.y, charaTarget, charaSlide, charaTime);
            if (lineFree != 0 && charaFree != 0) break;
            // A sweep without a hit keeps the start value of 10, so the one that did hit is
            // chosen; on a tie the line is.
            target = lineTime <= charaTime ? lineTarget : charaTarget;
            // The player takes the whole slide, others only its part along the wanted direction,
            // so they are not led aside. The last pass adds none, since no sweep would follow to
            // check it.
            if (pass + 1 < passes) target = target + (isPlayer ? lineSlide : direction * Dot2(direction, lineSlide));
        }
    }
    target = AdjustCharaMoveHitLine(chara, target);
    // Comes after the adjustment because pushing clear of a wall can carry the character
    // backwards, which this takes out again.
    target = CalcCharaMoveLimit(chara, target, direction);
    const int layer = chara->layer;
    // Wrapping comes last: the steps above compare the target with the start, which needs both on
    // the same side of the seam.
    if (IsLayerLoopXEnable(layer)) target.x = WrapPixel(target.x, mapState.info.width);
    if (IsLayerLoopYEnable(layer)) target.y = WrapPixel(target.y, mapState.info.height);
    target.z = 0.0f;
    return target;
}

// ---- per frame ----------------------------------------------------------------------------------------------------

void FieldClass2::MoveCharaActionOfWalk(FieldCharaData* chara) {
    const bool isPlayer = chara->slot == kPlayerSlot;
    const fVector3 step{chara->moveStep[0], chara->moveStep[1], chara->moveStep[2]};
    const fVector3 before = Flat(chara->posX, chara->posY);
    // The player gets one more pass than others, enough to slide twice and have the second slide
    // checked.
    const fVector3 after = CalcMoveCharaPosition(chara, step, isPlayer ? 3 : 2);
    if (isPlayer && chara->inputMove != 0) {
        // Across a wrap seam the positions lie a map apart; the step bounds the distance walked.
        AddEncountMeter(std::min(Length2(Flat(step.x, step.y)), Length2(before - after)));
    }
    chara->posX = after.x;
    chara->posY = after.y;
    // The height takes its full step even when the walk was blocked, as the sweep ignores it.
    chara->height += step.z;
}

void FieldClass2::MoveCharaActionAfter(FieldCharaData* chara) {
    constexpr float kPerCell = 1.0f / static_cast<float>(kCellPixels);
    // The order matters: the cells come from the moved position, the layer is then looked up with
    // the old layer and the new cells, and the animation follows last.
    chara->cellX = static_cast<int16_t>(chara->posX * kPerCell);
    chara->cellY = static_cast<int16_t>(chara->posY * kPerCell);
    chara->layer = static_cast<int16_t>(GetLayerOfPosition(chara->layer, chara->cellX, chara->cellY));
    UpdateCharaAnimeDir(chara);
    if (chara->Has(chara_flag::kAnimated)) GetCharaAnimeControl(chara)->Exec();
}

int FieldClass2::GetMoveAutoPassFlags(FieldCharaData* chara, int facingMask) {
    // In the order of the mask's bits: up, down, left, right.
    constexpr int kFacingSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    float moved[4] = {};
    float largest = 0.0f;
    int passable = 0;
    const int layer = chara->layer;
    for (int d = 0; d < 4; ++d) {
        if ((facingMask & 1 << d) == 0) continue;
        const fVector3 step = Flat(static_cast<float>(kFacingSteps[d][0] * kCellPixels),
                                   static_cast<float>(kFacingSteps[d][1] * kCellPixels));
        // A trial of one cell with a single pass, so no slide is added. The character stays where
        // it is, but the field's line list is overwritten by each trial.
        const fVector3 after = CalcMoveCharaPosition(chara, step, 1);
        // Measured the short way round a wrap seam, so that a step over it counts as one step.
        const float dx = ShortestPixelDelta(layer, chara->posX, after.x, true);
        const float dy = ShortestPixelDelta(layer, chara->posY, after.y, false);
        moved[d] = dx * dx + dy * dy;
        if (moved[d] > kAutoPassMinimum) passable |= 1 << d;
        largest = std::max(largest, moved[d]);
    }
    for (int d = 0; d < 4; ++d) {
        // These are squares, so a quarter means half the distance. With 32 and 15 pixels reached,
        // 225 is below 1024 / 4 = 256 and the shorter way is dropped; 16 pixels would just stay.
        if ((passable & 1 << d) != 0 && moved[d] < largest / 4.0f) passable &= ~(1 << d);
    }
    return passable;
}
