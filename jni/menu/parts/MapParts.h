#pragma once

#include <cstdint>

#include "menu/parts/ListWindow.h"
#include "menu/parts/MenuPartsBase.h"

class JobsMenuListControl;

namespace menu::parts {
class Button;
}

namespace menu::parts::map {

// One place on the world map, taken from an event of the current map.
struct MapChipData {
    int eventIndex = -1;  // in the map's event table; -1 unused
    int nameID = 0;       // map-name text of the place (event header word at byte 50)
    int pointType = 0;    // the event's mini-map mark (header byte 49): 2 or 3
    int cellX = 0;        // the event's current cell
    int cellY = 0;
    int sortKey = 0;    // event header word at byte 52
    uint8_t valid = 0;  // 1 for a filled record
};

// Vehicle kinds and their icons on the map.
inline constexpr int kVehicleKinds = 6;
inline constexpr int kVehicleIcons[kVehicleKinds] = {297, 296, 298, 299, 299, 299};  // kinds 1 to 6
inline constexpr int kPlayerIcon = 295;
inline constexpr int kWorldMapTextureSlot = 12;
// field_constant.dat bytes: the blink switch and the colours of the point types.
inline constexpr int kConstantNoBlink = 292;
inline constexpr int kConstantPointColours = 190;  // 190 + 3 x type: red, green, blue

// The zoomable world-map image with places, vehicles, the player and the route of map 1. (WorldMapImage.cpp; the
// drawing in WorldMapImageDraw.cpp)
class WorldMapImage : public MenuPartsBase {
public:
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 4.0f;
    static constexpr float kPadPanSpeed = 8.0f;
    static constexpr int kBlinkPeriod = 32;

    explicit WorldMapImage(MenuWidget* owner) : MenuPartsBase(owner) {}

    // Keeps the places (not owned) and builds the image into texture slot 12.
    void create(MapChipData* places, int count);
    void setScreen(const fVector2& position, const fVector2& size);
    void setPointType(int type) { pointType_ = type; }
    void setPointNameIndex(int nameID) { selectNameID_ = nameID; }
    // Keeps the zoomed image over the whole screen rectangle.
    void range(fVector2& position) const;
    // Edges included; nothing calls it.
    bool isRange(const fVector2& point) const;
    void slidePad();
    void screenCenter(const MapChipData& place);
    void zoomInOut(const fVector2& point, float delta);
    bool isPadPan() const { return padPan_ != 0; }
    void setPadPan(bool on) { padPan_ = on ? 1 : 0; }
    bool isZoomed() const { return zoomX_ > kMinZoom || zoomY_ > kMinZoom; }
    fVector2 getZoom() const { return {zoomX_, zoomY_}; }
    int getPointNameIndex() const { return selectNameID_; }
    // Where the zoom keys zoom about: ((x + width) / 2, (y + height) / 2) of the screen rectangle.
    fVector2 getZoomPoint() const { return {(screenX_ + screenW_) / 2.0f, (screenY_ + screenH_) / 2.0f}; }

    int slide() override;
    void drawFront(QelGraphics3D* g) override;
    // Disposes texture slot 12.
    void release() override;

private:
    // Returns the selected place, or null when none is drawn.
    const MapChipData* drawPlaces(QelGraphics3D* g);
    void drawRoute(QelGraphics3D* g);
    void drawVehicles(QelGraphics3D* g);
    // The screen place of a cell's centre.
    fVector2 cellPosition(int cellX, int cellY) const;

    MapChipData* places_ = nullptr;  // the screen's array
    int count_ = 0;
    float zoomX_ = 1.0f;
    float zoomY_ = 1.0f;
    float screenX_ = 0, screenY_ = 0, screenW_ = 0, screenH_ = 0;
    int blinkCounter_ = 0;
    uint8_t padPan_ = 0;
    int pointType_ = 2;
    int selectNameID_ = -1;
    fVector2 lastTouch_{0, 0};  // where the finger was at the last update
};

// The names of the places of one type. (MapParts.cpp)
class AreaNameListWindow : public parts::ListWindow {
public:
    explicit AreaNameListWindow(MenuWidget* owner) : parts::ListWindow(owner) {}
    using parts::ListWindow::create;

    JobsMenuListControl* create(MapChipData* places, int count, int id, int type);
    void updateItemInfo(MapChipData* places, int count, int type);

    void release() override;

private:
    int type_ = 2;
};

// The two place-type tabs. (MapParts.cpp)
class SelectButtons : public MenuPartsBase {
public:
    enum eButton : int32_t {
        kFirst = 0,
        kSecond = 1,
    };
    static constexpr int kLabels[2] = {490, 491};

    explicit SelectButtons(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int id1, int id2);
    // Unchecks both, then sets the given one's toggle.
    void check(eButton button, bool on);

    void release() override;

private:
    Button* buttons_[2] = {};
};

}  // namespace menu::parts::map
