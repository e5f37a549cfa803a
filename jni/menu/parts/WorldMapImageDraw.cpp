// Drawing the world-map image: the texture clipped to the screen rectangle, the places of the shown type (the
// selected one blinking), the route of map 1, the vehicles, the player and the cursor. The draw steps the blink.

#include <cmath>

#include "field/FieldClass2.h"
#include "field/event/FieldEvent.h"
#include "field/event/FlagsVariables.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/parts/MapParts.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/math/Color.h"

namespace menu::parts::map {

namespace {

constexpr ColorWord kPadPanFrame = 0xFF0000FFu;
constexpr int kIconCentred = 18;
constexpr int kWhiteIcon = kWhiteTint;
constexpr int kBlinkHidden = 16;  // the selected place and the player show while the counter is below this
constexpr int kPlaceSize = 5, kSelectedSize = 6;

// The route of map 1: shown while its first event is; the other four points run towards the first.
constexpr int kRouteMap = 1;
constexpr int kRouteScenario = 0;
constexpr int kRouteEvents[5] = {100, 70, 82, 84, 99};
constexpr int kRouteHeadSize = 8, kRouteRunnerSize = 5;
constexpr int kRouteSteps = 30;
constexpr float kDegree = 0.017453292f;
constexpr float kRouteTurn = 8.0f;  // degrees per update

// On map 1 the kinds 4 and 5 are hidden while local variable 3 is 2, and kind 6 always.
constexpr int kHiddenVehicleVariable = 3;
constexpr int kHiddenVehicleValue = 2;
constexpr int kSmallBoat = 4, kBigBoat = 5, kSkyShip = 6;

// Moves the origin to the centre first, so that the turn (in radians) and the scale work about the
// square's middle. The halves are whole numbers: size 6 starts at -3, size 5 at -2.
void DrawCentredSquare(QelGraphics3D* g, float x, float y, int size, float turn, float scale) {
    g->PushMatrix();
    g->Translate(x, y, 0.0f);
    if (turn != 0.0f) g->RotateRad(fVector3{0.0f, 0.0f, 1.0f}, turn);
    if (scale != 1.0f) g->Scale(scale, scale, 1.0f, 1.0f);
    g->DrawObliqueRect(-size / 2, -size / 2, size, size);
    g->PopMatrix();
}

bool RouteVisible(const FieldClass2& field) {
    if (Game().state.scenario != kRouteScenario || field.currentMapId != kRouteMap) return false;
    // A negative index means the map has no such event, and it must not reach the appearance
    // check.
    const int index = field.EventIDToIndex(kRouteEvents[0]);
    return index >= 0 && field.CheckEventAppear(index);
}

bool VehicleHidden(const FieldClass2& field, int kind) {
    if (field.currentMapId != kRouteMap) return false;
    if (kind == kSkyShip) return true;
    return (kind == kSmallBoat || kind == kBigBoat) &&
           field.GetVariable(kVariableLocal, kHiddenVehicleVariable) == kHiddenVehicleValue;
}

}  // namespace

// Draws from back to front inside the scissor rectangle: map, pad frame, places, route, vehicles,
// player, cursor. Once the scissor is set nothing may return early, or the clipping would stay on
// for whatever is drawn next. Without a ready texture nothing is drawn and the blink counter
// stands still.
void WorldMapImage::drawFront(QelGraphics3D* g) {
    QelTexture* tex = GetTexture(kWorldMapTextureSlot);
    if (g == nullptr || tex == nullptr || !tex->HasName()) return;
    FieldClass2& field = Game().field;
    g->SetScissor(static_cast<int>(screenX_), static_cast<int>(screenY_), static_cast<int>(screenW_),
                  static_cast<int>(screenH_));
    // Vehicles show for 24 ticks and are gone for 8: ticks 0 to 23 give 0, 1 and 2, ticks 24 to 31
    // give 3. While the system flag is set they are not drawn at all.
    const bool blinkOn =
        !field.IsFlagEnabled(kFlagSystem, field.constants.U8(kConstantNoBlink)) && (Game().tickCounter / 8) % 4 != 3;
    const FieldMapInfo& info = field.mapState.info;
    // The picture holds two units per map cell in each direction, so a map of 100 by 80 cells
    // takes an area of 200 by 160 from the texture.
    g->DrawImage(*tex, position_.x, position_.y, size_.x * zoomX_, size_.y * zoomY_, 0, 0,
                 static_cast<float>(2 * info.width), static_cast<float>(2 * info.height), 0, 255);
    if (padPan_ != 0) {
        g->materialColor = kPadPanFrame;
        const int x = static_cast<int>(screenX_), y = static_cast<int>(screenY_);
        const int w = static_cast<int>(screenW_), h = static_cast<int>(screenH_);
        g->DrawRect(x, y, w - 1, h - 1);
        g->DrawRect(x + 1, y + 1, w - 2, h - 2);
        // The colour stays in the graphics object between calls, so it is set back to white for
        // what follows.
        g->materialColor = kOpaqueWhite;
    }
    const MapChipData* selected = drawPlaces(g);
    drawRoute(g);
    if (blinkOn) drawVehicles(g);
    // The player shares the selected place's counter, so both appear and vanish together.
    if (blinkCounter_ < kBlinkHidden) {
        const FieldCharaData& player = field.charas[kPlayerSlot];
        const fVector2 at = cellPosition(player.cellX, player.cellY);
        Game().DrawIcon(g, kPlayerIcon, at.x, at.y, kIconCentred, 0, 255, kWhiteIcon);
    }
    // The cursor comes last, to lie on top of the icons. It does not blink, and it is missing when
    // the selected place is not among those that appear.
    if (selected != nullptr) {
        const fVector2 at = cellPosition(selected->cellX, selected->cellY);
        Game().DrawCursor(static_cast<int>(at.x - 32.0f), static_cast<int>(at.y - 8.0f));
    }
    g->ResetScissor();
    // Stepped once per completed draw, so the blink's speed follows the drawing rate, not the tick
    // counter.
    blinkCounter_ = (blinkCounter_ + 1) % kBlinkPeriod;
}

// Both kinds of place show, each in its kind's colour, whichever tab lists them.
const MapChipData* WorldMapImage::drawPlaces(QelGraphics3D* g) {
    const FieldClass2& field = Game().field;
    const MapChipData* selected = nullptr;
    for (int i = 0; places_ != nullptr && i < count_; ++i) {
        const MapChipData& place = places_[i];
        // Places whose event does not appear at present are left out, and so cannot be returned as
        // the selected one either.
        if (place.valid == 0 || !field.CheckEventAppear(place.eventIndex)) continue;
        // The constants hold three bytes in a row for each kind, red, green and blue: kind 0
        // starts at the base, kind 1 three bytes later.
        const int base = kConstantPointColours + 3 * place.pointType;
        // Packs the bytes as 0xRRGGBBAA with full opacity: 0x20, 0x40 and 0x80 give 0x204080FF.
        g->materialColor = static_cast<ColorWord>(field.constants.U8(base)) << 24 |
                           static_cast<ColorWord>(field.constants.U8(base + 1)) << 16 |
                           static_cast<ColorWord>(field.constants.U8(base + 2)) << 8 | 0xFFu;
        const fVector2 at = cellPosition(place.cellX, place.cellY);
        if (place.nameID == selectNameID_) {
            // If several places share the selected name, all of them blink and the last one gets
            // the cursor.
            selected = &place;
            if (blinkCounter_ < kBlinkHidden) DrawCentredSquare(g, at.x, at.y, kSelectedSize, 0.0f, 1.0f);
        } else {
            DrawCentredSquare(g, at.x, at.y, kPlaceSize, 0.0f, 1.0f);
        }
    }
    g->materialColor = kOpaqueWhite;
    return selected;
}

void WorldMapImage::drawRoute(QelGraphics3D* g) {
    const FieldClass2& field = Game().field;
    if (!RouteVisible(field)) return;
    fVector2 points[5];
    for (int i = 0; i < 5; ++i) {
        const FieldEventHeader header = field.GetEventData(field.EventIDToIndex(kRouteEvents[i]));
        const CompressedPosition at = field.GetEventPosition(header);
        // Cell positions already include the image's offset and zoom, so the route follows
        // dragging and zooming without further work.
        points[i] = cellPosition(FieldClass2::CompressToCellX(at), FieldClass2::CompressToCellY(at));
    }
    const int counter = Game().tickCounter;
    // Eight degrees per tick, in radians: a full turn takes 45 ticks.
    const float turn = static_cast<float>(counter) * kRouteTurn * kDegree;
    g->materialColor = kOpaqueWhite;
    // The head square does not turn; it pulses between half and full size, since the sine's
    // absolute value runs from 0 to 1.
    DrawCentredSquare(g, points[0].x, points[0].y, kRouteHeadSize, 0.0f, std::fabs(std::sin(turn)) * 0.5f + 0.5f);
    // Runs from 0 to 29/30 and then jumps back to 0. At tick 45 the remainder is 15, so the
    // runners are halfway to the first point.
    const float t = static_cast<float>(counter % kRouteSteps) / static_cast<float>(kRouteSteps);
    for (int i = 1; i < 5; ++i) {
        const float x = points[i].x + (points[0].x - points[i].x) * t;
        const float y = points[i].y + (points[0].y - points[i].y) * t;
        DrawCentredSquare(g, x, y, kRouteRunnerSize, turn, 1.0f);
    }
}

// Only events with a character count: a place's sort key shares its low byte with the vehicle kind.
void WorldMapImage::drawVehicles(QelGraphics3D* g) {
    FieldClass2& field = Game().field;
    if (!field.charas[kPlayerSlot].Has(chara_flag::kPresent)) return;
    for (int i = 0; i < field.GetEventCount(); ++i) {
        const FieldEventHeader header = field.GetEventData(i);
        // A null header counts as kind 0, which the range test below drops together with negative
        // bytes.
        const int kind = header.IsNull() ? 0 : header.SignedByte(event_header::kVehicleKind);
        if (kind < 1 || kind > kVehicleKinds || !field.CheckEventAppear(i) || VehicleHidden(field, kind)) continue;
        const FieldCharaData* chara = field.GetCharaOfEventID(header.Id());
        if (chara == nullptr || !chara->Has(chara_flag::kVisible)) continue;
        // The place comes from the character, not from the event's own position, so the icon is
        // where the vehicle's character stands.
        const fVector2 at = cellPosition(chara->cellX, chara->cellY);
        // Kinds start at 1 and the icon table at 0; the range test above keeps the index inside
        // the table.
        Game().DrawIcon(g, kVehicleIcons[kind - 1], at.x, at.y, kIconCentred, 0, 255, kWhiteIcon);
    }
}

}  // namespace menu::parts::map
