#pragma once

#include <cstdint>

#include "qelFramework/math/Geometry.h"
#include "qelFramework/math/Matrix.h"
#include "qelFramework/math/Vector.h"

class QelAnmCtrl;
class QelElementPrimitive;

// What the camera, the scroll and the map drawing keep between frames (Camera.cpp, MapDraw.cpp, Backgrounds.cpp).

inline constexpr int kFarLayers = 3;  // a far animation has at most three layers
inline constexpr int kChipBatches = 8;
inline constexpr float kCameraDistanceReset = 386.0f;
inline constexpr int kScrollFixed = 4096;  // automatic scroll speeds are in 1/4096 pixel per update

enum ViewMode : int32_t { kView2D = 0, kView3D = 1 };

// Chip batches of the map drawing, each bound to one texture slot.
enum ChipBatch : int32_t {
    kBatchChipSet0 = 0,
    kBatchChipSet1 = 1,
    kBatchCoverSet0 = 2,
    kBatchCoverSet1 = 3,
    kBatchWater0 = 4,
    kBatchWater1 = 5,
    kBatchShadow = 6,
    kBatchHiddenPassage = 7,
};

// Per-layer scroll, twelve ints per layer in memory list 4 with the map.
struct LayerScroll {
    int32_t followX, followY;
    int32_t previousFollowX, previousFollowY;
    int32_t autoSpeedX, autoSpeedY;  // 1/4096 pixel per update
    int32_t autoX, autoY;            // accumulators, 1/4096 pixel
    int32_t previousX, previousY;
    int32_t currentX, currentY;  // what drawing uses
};

struct AdjustCamera {
    fVector3 offset;
    float roll;  // degrees
    fVector3 start;
    float startRoll;
    fVector3 target;
    float targetRoll;
    int32_t frames;
    int32_t counter;
    uint8_t active;
};

// A tilt or zoom transition that ends exactly on its target.
struct ViewTransition {
    int32_t current;
    int32_t start;
    int32_t target;
    int32_t counter;
    int32_t frames;
};

struct View3DState {
    int32_t mode;  // ViewMode
    int32_t nextMode;
    float cameraDistance;
    int32_t lookHeight;  // height of the looked-at character, refreshed each 3D frame
    int32_t spare;
    fVector3 viewDirection;
    camera3D camera;  // the 3D camera's; the 2D view leaves the last one
    fMatrix44 invViewport;
    fMatrix44 invProjection;
    fMatrix44 invModelView;
    int32_t fogColour;
    int32_t fogWords[11];
    ViewTransition oblique;
    ViewTransition zoom;
};

// Values that each frame's camera sets and the drawing of chips, characters and effects reads.
struct ViewFrame {
    float width;  // the visible logical size, 640 x 384 at boot
    float height;
    fVector3 centreOffset;
    fVector3 scale;  // 1 in the 2D view; kFieldFirstScale x 4096 / zoom in the 3D view
    fMatrix44 viewMatrix;
};

struct FarBackground {
    QelAnmCtrl* controls[kFarLayers];  // memory list 1
    Rectf rect;                        // of the first animation
    int32_t scrollX;
    int32_t scrollY;
    int32_t offsetX[kFarLayers];
    int32_t offsetY[kFarLayers];
    int32_t layerCount;     // 0 without data
    int32_t resourceEntry;  // the field resource image entry + 1 that the far layers show; 0 none
};

struct BGLayerAnime {
    QelAnmCtrl* control;  // memory list 1
    Rectf rect;           // of the animation shown
    int32_t offsetX;
    int32_t offsetY;
    int32_t speedX;
    int32_t speedY;
    int32_t resourceEntry;  // the field resource image entry + 1; 0 none
};

enum ScreenFilterKind : int32_t { kFilterOff = 0, kFilterSideBars = 1, kFilterVignette = 2 };

// The see-through circle: on, the first masked layer, and the circle's centre and radius.
struct LayerMask {
    uint8_t on;
    int32_t firstLayer;
    int32_t centreX;
    int32_t centreY;
    int32_t radius;
};

struct ScreenFilter {
    int32_t kind;    // ScreenFilterKind
    int32_t colour;  // 0xRRGGBBAA
    float strength;  // 0 .. 2
    LayerMask mask;
};

// The chip buffers of the map drawing: made by the scene's init hook in memory list 8, freed by its end hook.
struct MapDrawBuffers {
    QelElementPrimitive* chips;
    QelElementPrimitive* hiddenPassages;
};

struct FieldViewState {
    ViewFrame frame;
    View3DState view3D;
    AdjustCamera adjust;
    LayerScroll* scroll;  // one per layer, list 4
    FarBackground far;
    BGLayerAnime bgLayer;
    ScreenFilter filter;
    MapDrawBuffers buffers;
};
