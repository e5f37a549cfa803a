/*
 * Checks how effect blobs are read and evaluated: keys, loops, anchors, polar offsets, events and
 * the objects driven by layers. Most cases build a blob with the writer and hand it to Evaluation,
 * which loads it and evaluates the layers at a requested frame; hand-written bytes pin the layout
 * for reader and writer alike. Frames can be asked for in any order, since the frame is passed in
 * and not counted up. The last test feeds cut and false blobs through the same path.
 */
#include "qelFramework/animation/EfcData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/EffectWriter.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"

namespace {

using namespace content;

// One rectangle layer of a 20-frame effect: a content key, no anchor keys, and two position keys, the first linear,
// under a loop that folds frames 5 and later into 5 .. 9.
const std::vector<uint8_t> kLiteralBlob = {
    0x60, 0, 0, 0, 0x68, 0, 0, 0, 0x78, 0, 0, 0, 0x98, 0, 0, 0, 0xAC, 0, 0, 0,  // header, layers, tracks,
                                                                                // keys, loops
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                 // 5 .. 9
    0xB4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0, 0, 0,           // rectangles, 11 .. 13,
                                                                                // positions
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                             // 15 .. 18
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0, 0, 0,              // 19 .. 22, environment
    20, 0, 0, 0, 1, 0, 0, 0,                                                    // 96: 20 frames, 1 layer
    0, 0, 5, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,                             // 104: drawn rectangle, 3 tracks from 0
    0, 0, 1, 0, 0, 0, 0, 0, 0, 0,                                               // 120: content: 1 key from 0
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,                                               //      anchor: none
    0, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0,                           //      position: 2 keys from 1, 1 loop from 0; pad
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0,  // 152: keys; pad
    5, 0, 10, 0, 0, 0, 0, 0,                                      // 172: loop 5 .. 10; pad
    1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 0x80, 0x40, 0, 0, 0, 0,                 // 180: visible, filled, 8
                                                                                         // x 4
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x42, 0, 0, 0x48, 0xC2, 0, 0, 0, 0,  // 200: (0,0,0) (100,-50,0)
    0, 0, 0, 0,                                                                          // 224: no environment colours
};

// Produces the same effect as the literal bytes above, where 8.0f is stored as 00 00 00 41 and
// -50.0f as 00 00 48 C2. The visible and filled values of the rectangle are not given here and
// come from the defaults of RectContent.
Bytes WriteLiteralBlob() {
    EffectWriter effect(20);
    effect.Layer(kEfcRect).Track(kTrackContent).Key(0, RectContent{.w = 8, .h = 4});
    effect.Track(kTrackPosition).Loop(5, 10).Key(0, Position{0, 0}, kEfcLinear).Key(10, Position{100, -50});
    return effect.Build();
}

// Evaluates a blob at frames with an effect control that holds the view size and objects.
class Evaluation {
public:
    // Copies the blob into a member first, because callers pass temporaries and the data is read
    // again at each evaluation. The parameters and references get one entry per layer, or none if
    // loading failed. The effect then points into refs_, so that vector must not be resized
    // afterwards, and a copied Evaluation would still point into the original's.
    explicit Evaluation(const Bytes& blob, int width = 640, int height = 384) : blob_(blob) {
        effect_.Initialize();
        effect_.viewWidth = width;
        effect_.viewHeight = height;
        data_.Initialize();
        loaded_ = data_.SetData(ByteView(blob_), 0);
        params_.resize(loaded_ ? data_.layerCount : 0);
        refs_.resize(params_.size());
        effect_.refs = refs_.data();
    }

    bool loaded() const { return loaded_; }
    QelEfcCtrl& effect() { return effect_; }
    QelEfcData& data() { return data_; }
    QelEfcData::EfcRefObj& ref(int layer) { return refs_.at(layer); }

    // SetViewParam evaluates the layers of the effect together; the layer number merely picks the
    // result to return. The reference leads into params_, so the next call overwrites what it
    // shows. After a failed load the vector is empty and at() throws instead of reading outside.
    const QelEfcData::KeyFrameParam& At(int frame, int layer = 0, QelEfcEventCtrl* events = nullptr,
                                        bool nested = false) {
        data_.SetViewParam(params_.data(), frame, &effect_, events, nested);
        return params_.at(layer);
    }

private:
    Bytes blob_;
    QelEfcCtrl effect_{};
    QelEfcData data_{};
    bool loaded_ = false;
    std::vector<QelEfcData::KeyFrameParam> params_;
    std::vector<QelEfcData::EfcRefObj> refs_;
};

TEST(EfcData, ReadsTheBlobLayoutFromLiteralBytes) {
    Evaluation e(kLiteralBlob);
    ASSERT_TRUE(e.loaded());
    EXPECT_EQ(e.data().length, 20);
    EXPECT_EQ(e.data().layerCount, 1);
    EXPECT_EQ(e.data().envColorCount, 0);
    // Ten frames lead from (0, 0) to (100, -50), so frame 4 gives (40, -20). The loop folds 12 to
    // 5 + 7 % 5 = 7 and 19 to 5 + 14 % 5 = 9, hence (70, -35) and (90, -45). The key at frame 10
    // is approached but not reached.
    const struct {
        int frame;
        float x, y;
    } cases[] = {{0, 0, 0}, {4, 40, -20}, {5, 50, -25}, {12, 70, -35}, {19, 90, -45}};
    for (const auto& c : cases) {
        const auto& p = e.At(c.frame);
        EXPECT_EQ(p.position.x, c.x) << c.frame;
        EXPECT_EQ(p.position.y, c.y) << c.frame;
        // The content is read from the bytes of its record by offset, so these two lines also pin
        // where width and visibility lie.
        EXPECT_EQ(p.Content().F32Le(EfcRectContent::kW), 8.0f);
        EXPECT_EQ(p.Content().S32Le(kContentVisible), 1);
    }
}

TEST(EfcData, WriterProducesTheLiteralBytes) {
    EXPECT_EQ(WriteLiteralBlob(), kLiteralBlob);
}

// Frame 7 is halfway between the keys at 2 and 12 and gives 50. Holding keeps 0 up to frame 11 and
// jumps to 100 at 12, and frames after the last key keep its value. The scale track shows what
// happens before the first key: frame 1 has the starting scale 1, not the key's 2, a difference
// the position track cannot show because both of its values are 0.
TEST(EfcData, KeysHoldOrInterpolateAndFramesBeforeTheFirstKeyKeepTheStart) {
    const auto positionAt = [](int interpolation, int frame) {
        EffectWriter effect(30);
        effect.Layer(kEfcNothing).Track(kTrackPosition).Key(2, Position{0, 0}, interpolation).Key(12, Position{100, 0});
        effect.Track(kTrackScale).Key(2, Scale{2, 2, 2});
        Evaluation e(effect.Build());
        const auto& p = e.At(frame);
        return std::vector<float>{p.position.x, p.scale.x};
    };
    const struct {
        int interpolation, frame;
        std::vector<float> xAndScale;
    } cases[] = {
        {kEfcLinear, 7, {50, 2}}, {kEfcLinear, 12, {100, 2}}, {kEfcLinear, 40, {100, 2}},
        {kEfcLinear, 1, {0, 1}},  {kEfcHold, 11, {0, 2}},     {kEfcHold, 12, {100, 2}},
        {2, 7, {0, 2}},  // only exactly 1 interpolates
    };
    for (const auto& c : cases) {
        EXPECT_EQ(positionAt(c.interpolation, c.frame), c.xAndScale) << c.interpolation << " at " << c.frame;
    }
}

// A key consists of three 16-bit numbers: frame, interpolation and the number of its value record,
// which is why the record number lies 4 bytes into the key. The writer gives the keys records 0, 1
// and 2 in turn.
TEST(EfcData, LinearKeyMovesTowardTheValueRecordAfterItsOwn) {
    EffectWriter effect(30);
    effect.Layer(kEfcNothing)
        .Track(kTrackPosition)
        .Key(0, Position{0, 0}, kEfcLinear)
        .Key(10, Position{100, 0}, kEfcLinear)
        .Key(20, Position{300, 0});
    Bytes blob = effect.Build();
    const ByteView view(blob);
    // The first key names record 1: it then moves from 100 toward record 2 (300), not toward its next key's 100.
    blob[view.S32Le(kEfcKeys * 4) + 4] = 1;
    Evaluation e(blob);
    // Halfway from record 1 (100) to record 2 (300) is 200. Moving toward the value of the next
    // key, which is also record 1, would give 100. At frame 15 the second key covers the same two
    // records and gives 200 again.
    EXPECT_EQ(e.At(5).position.x, 200.0f);
    EXPECT_EQ(e.At(15).position.x, 200.0f);
}

// Anchor positions count from the centre of the 640 x 384 view, so the left edge is -320 and the
// top -192. An object's screen point has half the view subtracted and half its size added or taken
// off by the alignment: the target's right side is 400 - 320 + 20 = 100 and its top 100 - 192 - 10
// = -102.
TEST(EfcData, AnchorsPlaceTheLayerOnTheViewOrAnObject) {
    QelObjCtrl target{}, base{}, extra{};
    for (QelObjCtrl* o : {&target, &base, &extra}) o->Initialize();
    target.referencePoint = fVector3{400, 100, 0};
    target.width = 40;
    target.height = 20;
    base.position = fVector3{100, 50, 0};
    base.width = 10;
    extra.referencePoint = fVector3{200, 0, 0};
    extra.anime.offset = fVector3{5, 7, 0};
    extra.height = 8;
    // Flipping swaps left and right: the view's left edge becomes 320, and the target's right side
    // its left at 80 - 20 = 60. The base object counts from its position, 100 - 320 - 5 = -225.
    // The extra object adds its animation offset, 0 + 7 - 192 + 4 = -181. Without objects the
    // point is the view's top left corner, and the unknown mode 9 gives the left edge whatever its
    // alignment.
    const struct {
        Anchor anchor;
        int flip;
        bool withObjects;
        float x, y;
    } cases[] = {
        {{0, 1, 0, 1}, 0, true, 0, 0},     {{0, 0, 0, 0}, 0, true, -320, -192}, {{0, 0, 0, 1}, 1, true, 320, 0},
        {{0, 2, 0, 2}, 0, true, 320, 192}, {{2, 1, 2, 1}, 0, true, 80, -92},    {{2, 2, 6, 0}, 0, true, 100, -102},
        {{2, 2, 2, 1}, 1, true, 60, -92},  {{3, 0, 7, 2}, 0, true, -225, -181}, {{2, 2, 1, 1}, 0, false, -320, -192},
        {{9, 2, 0, 1}, 0, true, -320, 0},
    };
    for (const auto& c : cases) {
        EffectWriter effect(10);
        effect.Layer(kEfcNothing).Track(kTrackAnchor).Key(0, c.anchor);
        Evaluation e(effect.Build());
        e.effect().flip = c.flip;
        if (c.withObjects) {
            e.effect().SetTargetObj(&target);
            e.effect().SetBaseObj(&base);
            e.effect().SetKvinSpBossObj(&extra);
        }
        const auto& p = e.At(0);
        EXPECT_TRUE(p.anchored);
        EXPECT_EQ(p.anchorPosition.x, c.x) << c.anchor.xMode << "," << c.anchor.xAlign << " flip " << c.flip;
        EXPECT_EQ(p.anchorPosition.y, c.y) << c.anchor.yMode << "," << c.anchor.yAlign;
    }
}

// Screen y grows downwards, so 90 degrees points up: y = 10 - 20 = -10. The two lengths apply to x
// and y separately, and the 5 drops out because the cosine is 0; it is not exactly 0 in floating
// point, hence the tolerance.
TEST(EfcData, PolarOffsetTurnsCounterClockwiseOnTheScreen) {
    EffectWriter effect(10);
    effect.Layer(kEfcNothing).Track(kTrackPosition).Key(0, Position{10, 10});
    effect.Track(kTrackPolar).Key(0, Polar{90, 5, 20});
    Evaluation e(effect.Build());
    const auto& p = e.At(0);
    EXPECT_NEAR(p.finalPosition.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.finalPosition.y, -10.0f, 1e-5f);
}

// The value is reported at frame 12 exactly, so an effect that steps over that frame would miss
// it, while the colour is reported from frame 4 onwards. Frame 6 is halfway between the keys at 4
// and 8: red and blue are both 0.5, and alpha is the mean of 1 and 127 / 255.
TEST(EfcData, EventLayerReportsItsValueOnceAndItsColourFromItsKeyOn) {
    EffectWriter effect(30);
    effect.EventLayer().Track(kTrackEventValue).Key(12, EventValue{7});
    effect.Track(kTrackEventColor).Key(4, EventColour{0xFF0000FFu}, kEfcLinear).Key(8, EventColour{0x0000FF7Fu});
    effect.Layer(kEfcNothing);
    Evaluation e(effect.Build());
    for (const int frame : {2, 6, 11, 12, 13}) {
        // A fresh event control for each frame keeps an event reported earlier from being taken
        // for a new one.
        QelEfcEventCtrl events;
        events.Initialize();
        e.At(frame, 0, &events);
        EXPECT_EQ(events.hasValueEvent, frame == 12) << frame;
        EXPECT_EQ(events.eventValue, frame == 12 ? 7 : 0) << frame;
        EXPECT_EQ(events.hasColorEvent, frame >= 4) << frame;
        if (frame == 6) {
            EXPECT_NEAR(events.eventColor.r, 0.5f, 1e-6f);
            EXPECT_NEAR(events.eventColor.b, 0.5f, 1e-6f);
            EXPECT_NEAR(events.eventColor.a, (1.0f + 127.0f / 255.0f) / 2, 1e-6f);
        }
        if (frame >= 8) {
            EXPECT_EQ(events.eventColor.b, 1.0f) << frame;
        }
    }
}

// In the 100 x 60 view the parent is anchored at the left edge, -50, and vertically at the centre,
// 0. The object's x is the child's 5, the parent's anchor -50 and position 10, and half the view
// width 50, which makes 15; y is 6 + 0 + 20 + 30 = 56.
TEST(EfcData, LayerDrivesItsObjectWithAnchorParentAndViewCentre) {
    EffectWriter effect(10);
    effect.Layer(kEfcNothing).Track(kTrackAnchor).Key(0, Anchor{0, 0, 0, 1});
    effect.Track(kTrackPosition).Key(0, Position{10, 20});
    effect.Layer(kEfcAnimation, true)
        .Track(kTrackContent)
        .Key(0, AnimeContent{.animation = 3, .startFrame = 2, .flip = 1});
    effect.Track(kTrackPosition).Key(0, Position{5, 6});
    effect.Track(kTrackColor).Key(0, Colour{1, 1, 1, 0.5f});
    Evaluation e(effect.Build(), 100, 60);
    QelObjCtrl object{};
    object.Initialize();
    object.flipInversion = true;
    e.ref(1).object = &object;
    // The child at index 1 takes its parent's offsets for its object, and the frame runs with the effect.
    e.At(4);
    EXPECT_EQ(object.position.x, 5 + (-50) + 10 + 50.0f);
    EXPECT_EQ(object.position.y, 6 + 0 + 20 + 30.0f);
    EXPECT_EQ(object.colour.a, 0.5f);
    EXPECT_EQ(object.anime.animationID, 3);
    // The start frame 2 plus the effect's frame 4.
    EXPECT_EQ(object.anime.frameCounter, 6.0f);
    // The content asks for a flip, and flipInversion on the object turns that back to 0.
    EXPECT_EQ(object.flip, 0);
    EXPECT_EQ(object.anime.flip, 0);
    EXPECT_EQ(object.anime.position.x, object.position.x);  // updated because it is visible

    // Mirrored, only the layer's own x changes sign.
    e.effect().flip = 1;
    e.At(4);
    // The sum is now 105 instead of 15. The anchor has gone to the view's right edge, +50, while
    // the parent's position still adds 10.
    EXPECT_EQ(object.position.x, -5 + 50 + 10 + 50.0f);
}

// Blobs that are cut short or lie about their tables and counts: the load fails, or evaluation reads only what is
// there (the sanitizer run checks that nothing outside is touched).
TEST(EfcData, DamagedBlobsAreRefusedOrReadOnlyWhereTheyHoldBytes) {
    QelEfcData data;
    data.Initialize();
    EXPECT_FALSE(data.SetData(ByteView(), 0));
    // The header takes 96 bytes, so 95 is one short of it, and 100 ends between the effect's
    // length and its layer count. The last size cuts into the four bytes of the environment colour
    // count at the end.
    for (const size_t size : {size_t{0}, size_t{95}, size_t{100}, kLiteralBlob.size() - 1}) {
        EXPECT_FALSE(data.SetData(ByteView(kLiteralBlob.data(), static_cast<ByteView::Offset>(size)), 0)) << size;
    }
    // Layer counts that the bytes cannot bear out, too large or negative, are refused at loading,
    // before anything is sized by them.
    EXPECT_FALSE(data.SetData(ByteView(EffectWriter(5).ClaimLayerCount(1000).Build()), 0));
    EXPECT_FALSE(data.SetData(ByteView(EffectWriter(5).ClaimLayerCount(-5).Build()), 0));

    // Writes into a copy of the literal blob without a bounds check; the position plus the number
    // of bytes must stay within it.
    const auto patched = [](int at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> blob = kLiteralBlob;
        std::memcpy(blob.data() + at, bytes.data(), bytes.size());
        return blob;
    };
    EXPECT_FALSE(data.SetData(ByteView(patched(224, {0xFF, 0xFF, 0, 0})), 0));  // environment count
    const std::vector<std::vector<uint8_t>> lies = {
        patched(112, {0xFF, 0x7F, 0x00, 0x80}),  // 32767 tracks from -32768
        patched(122, {0xFF, 0x7F, 0xF0, 0x7F}),  // 32767 keys from 32752
        patched(146, {0xFF, 0x7F, 0x00, 0x80}),  // loops
        patched(156, {0xFF, 0x7F}),              // content record 32767
        patched(162, {0x00, 0x80}),              // value record -32768
        patched(40, {0xF0, 0xFF, 0xFF, 0x7F}),   // rectangle table far outside
        patched(56, {0x00, 0x00, 0x00, 0x80}),   // position table at -2^31
        patched(8, {0xDE, 0x00, 0x00, 0x00}),    // tracks overlap the tail
    };
    for (const auto& blob : lies) {
        Evaluation e(blob);
        // A refused blob has no layers, and At would throw on its empty result list.
        if (!e.loaded()) continue;
        QelEfcEventCtrl events;
        events.Initialize();
        // The frames lie before the loop fold, inside it and past it, then at the largest 16-bit
        // value and below zero. The results are not compared, since what counts here is which
        // bytes get read.
        for (const int frame : {0, 7, 12, 32767, -5}) e.At(frame, 0, &events);
    }
}

}  // namespace
