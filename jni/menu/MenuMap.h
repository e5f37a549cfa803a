#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class TitleName;
namespace monbook {
class InfoWindow;
}
namespace map {
class AreaNameListWindow;
class SelectButtons;
class WorldMapImage;
struct MapChipData;
}  // namespace map
}  // namespace parts

// The world map of the current field map (screen 32): a pannable, zoomable image with its places, their names in a
// list and two tabs for the two kinds of place. (MenuMap.cpp; panning and zooming in MenuMapMove.cpp)
class MenuMap : public MenuBase {
public:
    enum eItemID : int32_t {
        kInfoWindowID = 50,
        kFirstTabID = 51,   // places of type 2
        kSecondTabID = 52,  // places of type 3
        kAreaListID = 53,
    };
    enum eMessage : int32_t {
        kMessageTitle = 489,
    };
    // Point types: the mini-map mark of a place's event.
    static constexpr int kPointTypeFirst = 2;
    static constexpr int kPointTypeSecond = 3;
    static constexpr float kZoomKeyStep = 20.0f;  // times 0.01 per key press
    static constexpr float kPinchScale = 0.01f;

    MenuMap() = default;
    ~MenuMap() override;

    void doInitialize() override;
    // Deletes the six parts and frees the place array.
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override;

    parts::map::WorldMapImage* image() const { return image_; }
    parts::map::AreaNameListWindow* areaList() const { return areaList_; }
    int pointType() const { return pointType_; }
    const parts::map::MapChipData* places() const { return places_; }
    int placeCount() const { return placeCount_; }

private:
    void createBackButton();
    void createTitle();
    void createInfoWindow();
    // Nothing calls it: selectSelectButton creates the tabs when missing.
    void createSelectButton();
    void createAreaNameListWindow(int type);
    void createWorldMapImage(int type, int nameID);
    // The places of the current map in descending sort-key order; type 3 when none has the type asked for.
    void createChipData(int type);
    void selectSelectButton(int type);
    void selectButton(int id);
    void worldMapImageMoveScale();
    // The information window shows the map name of `nameID`, or nothing for 0 or less.
    void showPlaceName(int nameID);

    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::monbook::InfoWindow* infoWindow_ = nullptr;
    parts::map::SelectButtons* tabs_ = nullptr;
    parts::map::AreaNameListWindow* areaList_ = nullptr;
    parts::map::WorldMapImage* image_ = nullptr;
    parts::map::MapChipData* places_ = nullptr;  // new[]; owned
    int placeCount_ = 0;
    int pointType_ = kPointTypeFirst;
    JobsMenuListControl* listControl_ = nullptr;  // inside areaList_
    float pinchDistance_ = 0;                     // the two fingers' distance at the last update
};

}  // namespace menu
