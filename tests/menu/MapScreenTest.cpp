#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/EventScript.h"
#include "field/FieldClass2.h"
#include "field/event/FieldEvent.h"
#include "field/scene/FieldModes.h"
#include "game/scenes/MainMode.h"
#include "host/HostEnv.h"
#include "menu/MenuMap.h"
#include "menu/parts/MapParts.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/graphics/TextureManager.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using menu::MenuMap;
using menu::parts::map::MapChipData;
using menu::parts::map::WorldMapImage;

// Host pad bits.
constexpr int kPadConfirm = 0x1, kPadUp = 0x40, kPadTabNext = 0x100, kPadTabPrevious = 0x200, kPadGridPrevious = 0x400,
              kPadGridNext = 0x800;
// The sample's wide world is 48 x 32 cells.
constexpr int kWorldW = 48, kWorldH = 32;
constexpr float kTabX[2] = {496, 592};
constexpr float kTabY = 16;
constexpr float kListX = 480, kFirstRowY = 86;  // the middle of the place list's first row

// One event header as the map stores it: an area event at a cell, with its mark, name and sort key.
struct PlaceHeader {
    int id, cellX, cellY, mark, nameID, sortKey;
    bool hidden = false;  // needs a system flag that is never set
};

std::array<uint8_t, 71> HeaderBytes(const PlaceHeader& p) {
    std::array<uint8_t, 71> b{};
    b[event_header::kId] = static_cast<uint8_t>(p.id >> 8);
    b[event_header::kId + 1] = static_cast<uint8_t>(p.id);
    b[event_header::kCellX] = static_cast<uint8_t>(p.cellX);
    b[event_header::kCellY] = static_cast<uint8_t>(p.cellY);
    b[event_header::kWidth] = b[event_header::kHeight] = 1;
    b[event_header::kKind] = 1;
    if (p.hidden) {
        b[event_header::kAppearFirst] = 1;  // system flag 30000 set, which no table has
        b[event_header::kAppearFirst + 2] = 30000 >> 8;
        b[event_header::kAppearFirst + 3] = 30000 & 0xFF;
        b[event_header::kAppearFirst + 4] = 1;
    }
    // Literal places, so that the screen and the field cannot agree on a wrong one: the mark at 49, the name word
    // at 50, the key word at 52 (whose low byte is the vehicle kind at 53).
    b[49] = static_cast<uint8_t>(p.mark);
    b[50] = static_cast<uint8_t>(p.nameID >> 8);
    b[51] = static_cast<uint8_t>(p.nameID);
    b[52] = static_cast<uint8_t>(p.sortKey >> 8);
    b[53] = static_cast<uint8_t>(p.sortKey);
    return b;
}

// The writer puts a place's name and key where the map screen reads them; the key's low byte is the vehicle kind.
TEST(MapPlaceHeader, TheWriterPutsNameKeyAndVehicleAtBytesFiftyToFiftyThree) {
    content::EventHeader h;
    h.miniMapMark = 3;
    h.nameId = 0x0102;
    h.sortKey = 0x7F;
    h.vehicleKind = 4;
    const std::vector<uint8_t> bytes = content::WriteEventHeader(h);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kEventHeaderBytes));
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 49, bytes.begin() + 54)),
              (std::vector<uint8_t>{0x03, 0x01, 0x02, 0x7F, 0x04}));
    const FieldEventHeader header(bytes.data());
    EXPECT_EQ(header.Word(event_header::kNameId), 0x0102);
    EXPECT_EQ(header.Word(event_header::kSortKey), 0x7F04);
    EXPECT_EQ(header.SignedByte(event_header::kVehicleKind), 4);
}

// The sample game walked out onto its wide world with the mini map shown, as the world-map button needs.
class MapScreen : public MenuScreenFixture {
protected:
    void SetUp() override {
        TapAt(320, 192);
        for (int i = 0; i < 4 && game().sound.nowBGM != 0; ++i) TapAt(320, 288);
        ASSERT_TRUE(run_.RunUntil([this] { return OnField(); }, 1200)) << "mode " << game().modes.current;
        game().AddItem(259, 1);
        field().SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
        ASSERT_TRUE(run_.RunUntil([this] { return field().currentMapId == 2 && OnField(); }, 1200));
        Updates(20);
        ASSERT_TRUE(field().IsWorldMapEnable());
        ASSERT_EQ(field().mapState.info.width, kWorldW);
        ASSERT_EQ(field().mapState.info.height, kWorldH);
    }
    void TearDown() override { RestoreEvents(); }

    FieldClass2& field() { return game().field; }
    bool OnField() {
        return game().modes.current == static_cast<int>(MainMode::Field) && field().mapValues.loaded &&
               !game().IsWipeActive();
    }
    MenuMap* map() { return screen() == menu::kMenuMap ? static_cast<MenuMap*>(menus().currentScreen_) : nullptr; }
    WorldMapImage* image() { return map() != nullptr ? map()->image() : nullptr; }
    JobsMenuListControl* list() { return map() != nullptr ? map()->areaList()->list() : nullptr; }
    fVector2 zoom() { return image()->getZoom(); }
    fVector2 at() { return image()->getPosition(); }

    // The world's map events carry these headers instead of their own until the test ends.
    void ReplaceEvents(const std::vector<PlaceHeader>& places) {
        EventTable& table = field().events;
        ASSERT_LE(static_cast<int>(places.size()), table.mapCount);
        for (size_t i = 0; i < places.size(); ++i) {
            headers_.push_back(HeaderBytes(places[i]));
            saved_.push_back(table.events[i].header);
        }
        for (size_t i = 0; i < places.size(); ++i) table.events[i].header = headers_[i].data();
        for (int i = static_cast<int>(places.size()); i < table.mapCount; ++i) {
            saved_.push_back(table.events[i].header);
            table.events[i].header = blank_.data();
        }
    }
    void RestoreEvents() {
        for (size_t i = 0; i < saved_.size(); ++i) field().events.events[i].header = saved_[i];
        saved_.clear();
    }

    void TwoFingers(float x0, float y0, float x1, float y1) {
        run_.Touch(0, 0, x0, y0);
        Updates(2);
        run_.Touch(0, 1, x1, y1);
        Updates(2);
    }
    void LiftBoth(float x0, float y0, float x1, float y1) {
        run_.Touch(2, 1, x1, y1);
        run_.Touch(2, 0, x0, y0);
        Updates(3);
    }
    void Drag(float x0, float y0, float x1, float y1) {
        run_.Touch(0, 0, x0, y0);
        Updates(2);
        for (int i = 1; i <= 5; ++i) {
            run_.Touch(1, 0, x0 + (x1 - x0) * i / 5, y0 + (y1 - y0) * i / 5);
            Updates(1);
        }
        run_.Touch(2, 0, x1, y1);
        Updates(3);
    }
    // The world's one place of the first type: the town's gate (the sights, of the second, sort before it).
    const MapChipData& Gate() {
        for (int i = 0; i < map()->placeCount(); ++i) {
            if (map()->places()[i].pointType == 2) return map()->places()[i];
        }
        ADD_FAILURE() << "no gate";
        return map()->places()[0];
    }
    // Through the field's world-map button, by a tap on the mini map or by the pad's grid key.
    bool OpenFromField(bool byPad) {
        run_.Press(kPadUp, 2);  // a step away puts the map's name away
        const bool shown = run_.RunUntil(
            [this] {
                const JobsMenuButton* button = field().controls.buttons[kButtonWorldMap];
                return button != nullptr && button->isVisible;
            },
            900);
        EXPECT_TRUE(shown) << "the world-map button shows once the map's name has gone";
        if (byPad) {
            run_.Press(kPadGridPrevious, 2);
        } else {
            TapAt(60, 60);
        }
        const bool open = run_.RunUntil([this] { return map() != nullptr; }, 60);
        Updates(2);
        return open;
    }
    std::string EntryText(int i) {
        const char* text = list()->items[i].message;
        return text != nullptr ? text : "";
    }

    std::vector<std::array<uint8_t, 71>> headers_;
    std::vector<const uint8_t*> saved_;
    std::array<uint8_t, 71> blank_{};  // an event that marks nothing
};

// Moves worked by hand on the screen's layout: image 320 x 264 at (0, 72), the same rectangle, the 48 x 32 world.
TEST_F(MapScreen, ImageZoomsInStepsCentresOnPlacesAndAlwaysCoversItsRectangle) {
    MenuWidget widget;
    WorldMapImage image(&widget);
    image.setSize(320, 264);
    image.setPosition(0, 72);
    image.setScreen({0, 72}, {320, 264});

    // Unzoomed the image cannot move: range pulls any place back, centring does nothing.
    fVector2 p{-50, 10};
    image.range(p);
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 72);
    MapChipData middle;
    middle.valid = 1;
    middle.cellX = 24;
    middle.cellY = 16;
    image.screenCenter(middle);
    EXPECT_FLOAT_EQ(image.getPosition().x, 0);
    EXPECT_FLOAT_EQ(image.getPosition().y, 72);

    // Key steps of 0.2 stop at 4.0 going in and at 1.0 going out.
    const fVector2 keyPoint = image.getZoomPoint();
    EXPECT_FLOAT_EQ(keyPoint.x, 160);
    EXPECT_FLOAT_EQ(keyPoint.y, 168);
    image.zoomInOut(keyPoint, 0.2f);
    EXPECT_NEAR(image.getZoom().x, 1.2f, 1e-5);
    for (int i = 0; i < 20; ++i) image.zoomInOut(keyPoint, 0.2f);
    EXPECT_FLOAT_EQ(image.getZoom().x, 4.0f);
    EXPECT_FLOAT_EQ(image.getZoom().y, 4.0f);
    for (int i = 0; i < 20; ++i) image.zoomInOut(keyPoint, -0.2f);
    EXPECT_FLOAT_EQ(image.getZoom().x, 1.0f);
    EXPECT_FALSE(image.isZoomed());
    EXPECT_FLOAT_EQ(image.getPosition().x, 0);
    EXPECT_FLOAT_EQ(image.getPosition().y, 72);

    // Zoom 2 about the rectangle's middle (160, 204): d = (160, 132) moves the image by -(160, 132).
    image.zoomInOut({160, 204}, 1.0f);
    EXPECT_FLOAT_EQ(image.getPosition().x, -160);
    EXPECT_FLOAT_EQ(image.getPosition().y, -60);

    // Centring at zoom 2: cells are 640 / 48 by 528 / 32; the corners stop where the image still covers.
    const struct {
        int x, y;
        float expectX, expectY;
    } cases[] = {{24, 16, -160, -96}, {0, 0, 0, 72}, {47, 31, -320, -192}, {6, 20, 0, -162}};
    for (const auto& c : cases) {
        MapChipData place;
        place.valid = 1;
        place.cellX = c.x;
        place.cellY = c.y;
        image.screenCenter(place);
        EXPECT_NEAR(image.getPosition().x, c.expectX, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(image.getPosition().y, c.expectY, 1e-3) << c.x << "," << c.y;
    }
    MapChipData unused;
    unused.cellX = 24;
    image.screenCenter(unused);
    EXPECT_NEAR(image.getPosition().y, -162, 1e-3);
}

// Places come in descending sort key, equal keys in table order; hidden events and other marks are left out; the
// list shows the places of the tab's type by their map names.
TEST_F(MapScreen, PlacesAreSortedByKeyAndListedByTheirTabsType) {
    ReplaceEvents({{200, 3, 4, 2, 1, 5},
                   {201, 10, 5, 2, 2, 9},
                   {202, 20, 6, 2, 3, 9},
                   {203, 30, 7, 2, 0, 1},
                   {204, 40, 8, 3, 1, 7},
                   {205, 41, 9, 2, 2, 50, true}});
    Open(menu::kMenuMap);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->pointType(), 2);
    ASSERT_EQ(map()->placeCount(), 5);
    const int order[] = {1, 2, 4, 0, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(map()->places()[i].eventIndex, order[i]) << i;
    EXPECT_EQ(map()->places()[0].cellX, 10);
    EXPECT_EQ(map()->places()[0].cellY, 5);
    EXPECT_EQ(map()->places()[2].pointType, 3);

    ASSERT_EQ(list()->itemCount, 4);
    EXPECT_EQ(EntryText(0), game().GetMapName(2));
    EXPECT_EQ(EntryText(1), game().GetMapName(3));
    EXPECT_EQ(EntryText(2), game().GetMapName(1));
    EXPECT_EQ(EntryText(3), "");
    EXPECT_EQ(list()->items[2].value, 3);        // the entry remembers the place's array index
    EXPECT_EQ(image()->getPointNameIndex(), 2);  // the first entry's place is selected
    Updates(1);
    run_.Gl().SaveScreenshot("menu-map-names");

    TapAt(kTabX[1], kTabY);
    EXPECT_EQ(map()->pointType(), 3);
    ASSERT_EQ(list()->itemCount, 1);
    EXPECT_EQ(EntryText(0), game().GetMapName(1));
}

// Without a place of the first type the screen opens on the second tab; without any, one empty row.
TEST_F(MapScreen, OpensOnTheSecondTabWhenTheFirstHasNoPlace) {
    ReplaceEvents({{200, 3, 4, 3, 1, 5}, {201, 5, 5, 4, 2, 9}});
    Open(menu::kMenuMap);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->pointType(), 3);
    const MenuItemCollection& items = menus().currentScreen_->widget()->items;
    const MenuItem* first = items.GetItem(MenuMap::kFirstTabID);
    const MenuItem* second = items.GetItem(MenuMap::kSecondTabID);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isToggled);
    EXPECT_TRUE(second->isToggled);
    ASSERT_EQ(list()->itemCount, 1);
    EXPECT_TRUE(list()->items[0].isEnable);

    RestoreEvents();
    ReplaceEvents({});
    TapAt(kTabX[0], kTabY);
    EXPECT_EQ(map()->placeCount(), 0);
    ASSERT_EQ(list()->itemCount, 1);
    EXPECT_FALSE(list()->items[0].isEnable);
    EXPECT_EQ(image()->getPointNameIndex(), -1);
}

// Opened from the world-map button; a pinch zooms by the distance change x 0.01 about the fingers' midpoint, one
// finger drags the zoomed image (never the unzoomed one), a tap on the selected place centres on it, and the back
// button closes the screen and frees the world-map texture.
TEST_F(MapScreen, PinchZoomsDragPansTapCentresAndBackCloses) {
    ASSERT_TRUE(OpenFromField(false));
    Updates(2);
    EXPECT_TRUE(GetTexture(menu::parts::map::kWorldMapTextureSlot)->HasName());

    Drag(200, 200, 120, 150);
    EXPECT_FLOAT_EQ(at().x, 0);
    EXPECT_FLOAT_EQ(at().y, 72);

    // Fingers 100 apart, then 150: zoom 1.5 about the moving midpoint.
    TwoFingers(100, 200, 200, 200);
    for (int i = 1; i <= 5; ++i) {
        run_.Touch(1, 1, 200 + 10.0f * i, 200);
        Updates(1);
    }
    EXPECT_NEAR(zoom().x, 1.5f, 1e-4);
    EXPECT_NEAR(zoom().y, 1.5f, 1e-4);
    LiftBoth(100, 200, 250, 200);
    const fVector2 pinched = at();
    EXPECT_LT(pinched.x, 0);
    EXPECT_LT(pinched.y, 72);

    // A drag by (+30, +20) moves the image with it, as far as the rectangle stays covered.
    Drag(150, 250, 180, 270);
    EXPECT_NEAR(at().x, std::min(0.0f, pinched.x + 30), 1e-3);
    EXPECT_NEAR(at().y, std::min(72.0f, pinched.y + 20), 1e-3);
    Drag(100, 250, 300, 330);  // far past the top-left corner
    EXPECT_FLOAT_EQ(at().x, 0);
    EXPECT_FLOAT_EQ(at().y, 72);

    // The gate is the world's one place of the first type; a tap selects it, a second centres on it.
    const MapChipData& gate = Gate();
    EXPECT_EQ(gate.cellX, 21);
    EXPECT_EQ(gate.cellY, 16);
    TapAt(kListX, kFirstRowY);
    TapAt(kListX, kFirstRowY);
    const float cw = 320 * zoom().x / kWorldW, ch = 264 * zoom().y / kWorldH;
    EXPECT_NEAR(at().x, 160 - 21 * cw, 1e-3);
    EXPECT_NEAR(at().y, std::max(336 - 264 * zoom().y, 168 - 16 * ch), 1e-3);
    run_.Gl().SaveScreenshot("menu-map-zoomed");

    TapAt(608, 352);  // the back button
    Updates(3);
    EXPECT_EQ(screen(), menu::kMenuNone);
    EXPECT_FALSE(GetTexture(menu::parts::map::kWorldMapTextureSlot)->HasName());
}

// The selected place shows for 16 draws of every 32 in its type's colour, whatever the zoom.
TEST_F(MapScreen, TheSelectedPlaceBlinksSixteenDrawsInThirtyTwo) {
    ASSERT_TRUE(OpenFromField(true));
    const MapChipData& gate = Gate();
    ASSERT_EQ(image()->getPointNameIndex(), gate.nameID);
    const int base = menu::parts::map::kConstantPointColours + 3 * 2;
    const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(field().constants.U8(base)) << 16 |
                            static_cast<uint32_t>(field().constants.U8(base + 1)) << 8 |
                            static_cast<uint32_t>(field().constants.U8(base + 2));
    const int x = static_cast<int>(gate.cellX * 320.0f / kWorldW + 320.0f / kWorldW / 2);
    const int y = static_cast<int>(72 + gate.cellY * 264.0f / kWorldH + 264.0f / kWorldH / 2);
    int shown = 0, changes = 0;
    bool last = false;
    for (int frame = 0; frame < 64; ++frame) {
        run_.Render();
        const bool on = run_.PixelAt(x, y) == colour;
        shown += on ? 1 : 0;
        if (frame > 0 && on != last) ++changes;
        last = on;
    }
    EXPECT_EQ(shown, 32);
    EXPECT_LE(changes, 4);
    EXPECT_GE(changes, 3);

    // The places of the other tab's kind show too, in their own colour and without blinking.
    const MapChipData& tower = map()->places()[0];
    ASSERT_EQ(tower.pointType, 3);
    const int other = menu::parts::map::kConstantPointColours + 3 * 3;
    const uint32_t otherColour = 0xFF000000u | static_cast<uint32_t>(field().constants.U8(other)) << 16 |
                                 static_cast<uint32_t>(field().constants.U8(other + 1)) << 8 |
                                 static_cast<uint32_t>(field().constants.U8(other + 2));
    ASSERT_NE(otherColour, colour);
    const int tx = static_cast<int>(tower.cellX * 320.0f / kWorldW + 320.0f / kWorldW / 2);
    const int ty = static_cast<int>(72 + tower.cellY * 264.0f / kWorldH + 264.0f / kWorldH / 2);
    for (int frame = 0; frame < 32; ++frame) {
        run_.Render();
        ASSERT_EQ(run_.PixelAt(tx, ty), otherColour) << frame;
    }
}

// The sample world's places carry names: the town's gate under the first tab, the sights in the order of their
// keys under the second, and the selected place's name in the information bar.
TEST_F(MapScreen, TheWorldsPlacesAreListedByName) {
    ASSERT_TRUE(OpenFromField(false));
    ASSERT_EQ(list()->itemCount, 1);
    for (const int name : {1, 4, 5, 6}) EXPECT_STRNE(game().GetMapName(name), "") << name;
    EXPECT_EQ(EntryText(0), game().GetMapName(1));
    EXPECT_EQ(image()->getPointNameIndex(), Gate().nameID);
    // The name is white text in the middle of the dark information bar.
    const auto barTextPixels = [this] {
        run_.Render();
        int white = 0;
        for (int y = 42; y < 62; ++y) {
            for (int x = 220; x < 420; ++x) {
                const uint32_t p = run_.PixelAt(x, y);
                if ((p & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p >> 16 & 0xFF) > 200) ++white;
            }
        }
        return white;
    };
    EXPECT_GT(barTextPixels(), 20);
    run_.Gl().SaveScreenshot("menu-map-towns");

    TapAt(kTabX[1], kTabY);
    ASSERT_EQ(map()->pointType(), 3);
    ASSERT_EQ(list()->itemCount, 3);
    EXPECT_EQ(EntryText(0), game().GetMapName(5));
    EXPECT_EQ(EntryText(1), game().GetMapName(6));
    EXPECT_EQ(EntryText(2), game().GetMapName(4));
    EXPECT_EQ(image()->getPointNameIndex(), 5);
    EXPECT_GT(barTextPixels(), 20);
    Updates(1);
    run_.Gl().SaveScreenshot("menu-map-sights");
}

// The pad: the tab keys zoom in 0.2 steps about the rectangle's (x + w) / 2, (y + h) / 2; the grid key switches pad
// panning on (the list then ignores the pad) and the held direction moves the view 8 units an update; the confirm
// key on a place centres on it; the other grid key closes, and so does the host's back key.
TEST_F(MapScreen, PadZoomsPansConfirmsAndCloses) {
    ASSERT_TRUE(OpenFromField(true));
    run_.Gl().SaveScreenshot("menu-map");
    for (int i = 0; i < 3; ++i) {
        run_.Press(kPadTabNext, 2);
        Updates(1);
    }
    EXPECT_NEAR(zoom().x, 1.6f, 1e-4);
    run_.Press(kPadTabPrevious, 2);
    Updates(1);
    EXPECT_NEAR(zoom().x, 1.4f, 1e-4);

    // Up held without pad panning: the image stays.
    const fVector2 before = at();
    run_.Press(kPadUp, 6);
    Updates(1);
    EXPECT_FLOAT_EQ(at().y, before.y);
    run_.Press(kPadGridNext, 2);
    Updates(1);
    ASSERT_TRUE(image()->isPadPan());
    EXPECT_FALSE(list()->isPadEnable);
    const float y0 = at().y;
    run_.Hold(kPadUp);
    Updates(3);
    run_.Release(kPadUp);
    Updates(1);
    const float moved = at().y - y0;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(static_cast<int>(moved) % 8, 0);
    EXPECT_LE(at().y, 72);
    run_.Gl().SaveScreenshot("menu-map-pad-pan");
    run_.Press(kPadGridNext, 2);
    Updates(1);
    EXPECT_FALSE(image()->isPadPan());
    EXPECT_TRUE(list()->isPadEnable);

    run_.Press(kPadConfirm, 2);
    Updates(2);
    const MapChipData& gate = Gate();
    const float cw = 320 * zoom().x / kWorldW;
    EXPECT_NEAR(at().x, 160 - gate.cellX * cw, 1e-3);

    run_.Press(kPadGridPrevious, 2);
    Updates(3);
    EXPECT_EQ(screen(), menu::kMenuNone);

    ASSERT_TRUE(OpenFromField(true));
    run_.Host().PressBack();
    Updates(3);
    EXPECT_EQ(screen(), menu::kMenuNone);
}

}  // namespace
