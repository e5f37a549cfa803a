// The world map screen: the places of the current field map, their names in a list under two tabs (one per kind of
// place), the selected place's name in the information bar, and the map image beside the list.

#include "menu/MenuMap.h"

#include "field/FieldClass2.h"
#include "field/event/FieldEvent.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/KeyWords.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MapParts.h"
#include "menu/parts/MonsterBookParts.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

using parts::map::MapChipData;

// Collects the visible marked events of the field into places_, sorted by key, and shows them as a
// name list, a map image and an information bar. selectSelectButton is the centre: each tab choice
// rebuilds the array, then the list and the image made from it. List entries carry an index into
// places_, so every lookup goes from entry to value to place. onExecute then keeps the image and
// the bar in step with taps and with a finger on the list.
constexpr fVector2 kInfoPlace{0, 32};
constexpr fVector2 kInfoSize{640, 40};
constexpr fVector2 kImagePlace{0, 72};
constexpr fVector2 kImageSize{320, 264};
constexpr int kBackDirectKey = static_cast<int>(Key::GridPrevious);

// The place of event `index`, or an unused record when the event marks no place or is not shown.
MapChipData PlaceOfEvent(const FieldClass2& field, int index) {
    // The early returns hand back this untouched record, and createChipData skips it because valid
    // is 0. The field is set to 1 only at the end, when the rest is filled in.
    MapChipData place;
    const FieldEventHeader header = field.GetEventData(index);
    // Must come before the header's bytes are read, as an event index may have no data.
    if (header.IsNull()) return place;
    const int mark = header.Byte(event_header::kMiniMapMark);
    if (mark != MenuMap::kPointTypeFirst && mark != MenuMap::kPointTypeSecond) return place;
    if (!field.CheckEventAppear(index)) return place;
    const CompressedPosition at = field.GetEventPosition(header);
    place.eventIndex = index;
    place.nameID = header.Word(event_header::kNameId);
    place.pointType = mark;
    place.cellX = FieldClass2::CompressToCellX(at);
    place.cellY = FieldClass2::CompressToCellY(at);
    place.sortKey = header.Word(event_header::kSortKey);
    place.valid = 1;
    return place;
}

// The place array index that list entry `entry` stands for, or -1.
int PlaceOfEntry(const JobsMenuListControl* list, int entry, int count) {
    if (list == nullptr || list->items == nullptr || entry < 0 || entry >= list->itemCount) return -1;
    // The value is a place index, not the entry's own number: under the second tab, entry 0 may
    // stand for place 3. It is checked against the count before anyone indexes places_ with it.
    const int place = list->items[entry].value;
    return place >= 0 && place < count ? place : -1;
}

}  // namespace

MenuMap::~MenuMap() {
    // Covers a screen destroyed without doTerminate. After doTerminate the pointer is null, and
    // delete[] on null does nothing.
    delete[] places_;
}

void MenuMap::doInitialize() {
    createChipData(kPointTypeFirst);
    createBackButton();
    createTitle();
    createInfoWindow();
    // Passes pointType_ rather than the first type, because createChipData has already switched it
    // to the second if the map has no place of the first kind. The screen then opens on the tab
    // that fits.
    selectSelectButton(pointType_);
    if (widget_ != nullptr) {
        PADMENU grid{};
        grid.wrap = 1;
        grid.cols = 1;
        grid.rows = 1;
        grid.cells[0] = {kAreaListID, kCellListCursor};
        grid.cancelId = kBackButtonId;
        widget_->SetPadMenu(0, &grid, kBackButtonId);
        PADDIRECT direct{};
        direct.entries[0] = {kBackDirectKey, kBackButtonId, kDirectReport};
        widget_->SetPadDirect(&direct);
    }
    GameClass& game = Game();
    game.focusIndex = 0;
    game.focusCount = 0;
}

void MenuMap::doTerminate() {
    // The image and the list were created from places_, so they are dropped before the array is
    // freed.
    dropPart(image_);
    dropPart(areaList_);
    listControl_ = nullptr;
    dropPart(tabs_);
    dropPart(infoWindow_);
    dropPart(title_);
    dropPart(backButton_);
    delete[] places_;
    places_ = nullptr;
    placeCount_ = 0;
}

void MenuMap::createBackButton() {
    MenuBase::createBackButton(backButton_);
}

void MenuMap::createTitle() {
    MenuBase::createTitle(title_, kMessageTitle);
}

void MenuMap::createInfoWindow() {
    if (makePart(infoWindow_, kPartsMonbookInfo) == nullptr) return;
    infoWindow_->setSize(kInfoSize);
    infoWindow_->setPosition(kInfoPlace);
    infoWindow_->create(kInfoWindowID);
    infoWindow_->setMessage("");
    if (infoWindow_->frame() != nullptr) infoWindow_->frame()->setEnable(false);
}

void MenuMap::createSelectButton() {
    if (makePart(tabs_, kPartsMapSelectButtons) != nullptr) tabs_->create(kFirstTabID, kSecondTabID);
}

void MenuMap::createAreaNameListWindow(int type) {
    // Cleared before the part is made, so a failed makePart can't leave a pointer into the
    // previous list.
    listControl_ = nullptr;
    if (makePart(areaList_, kPartsMapAreaNameList) == nullptr) return;
    listControl_ = areaList_->create(places_, placeCount_, kAreaListID, type);
    if (listControl_ != nullptr) listControl_->isCursorEnable = true;
}

void MenuMap::createWorldMapImage(int type, int nameID) {
    if (makePart(image_, kPartsMapWorldMapImage) == nullptr) return;
    image_->create(places_, placeCount_);
    image_->setSize(kImageSize);
    image_->setPosition(kImagePlace);
    image_->setScreen(kImagePlace, kImageSize);
    image_->setPointType(type);
    image_->setPointNameIndex(nameID);
}

// Records go in table order and each moves in front of every earlier one with a smaller key: descending keys,
// equal keys in table order.
void MenuMap::createChipData(int type) {
    // Frees the array that the list and the image were built from, so whoever calls this has to
    // rebuild both, as selectSelectButton does. Without events the method ends with a null array,
    // a count of 0 and the requested type.
    delete[] places_;
    places_ = nullptr;
    placeCount_ = 0;
    pointType_ = type;
    const FieldClass2& field = Game().field;
    const int n = field.GetEventCount();
    if (n <= 0) return;
    // One slot per event is the upper limit, since each event adds at most one place. placeCount_
    // tells how many are really filled.
    places_ = new MapChipData[n];
    bool hasType = false;
    for (int index = 0; index < n; ++index) {
        const MapChipData place = PlaceOfEvent(field, index);
        if (place.valid == 0) continue;
        int at = placeCount_++;
        // The strict comparison keeps equal keys in table order. Keys 5, 9, 5 give 5, then 9 5,
        // then 9 5 5: the last 5 stops behind the first because 5 < 5 is false.
        while (at > 0 && places_[at - 1].sortKey < place.sortKey) {
            places_[at] = places_[at - 1];
            --at;
        }
        places_[at] = place;
        hasType = hasType || place.pointType == type;
    }
    // Places of both kinds are stored whatever the type asked for; only the tab changes here.
    // Asking for the first kind on a map that has only the second ends on the second tab.
    if (!hasType) pointType_ = kPointTypeSecond;
}

void MenuMap::selectSelectButton(int type) {
    if (tabs_ == nullptr) createSelectButton();
    // Has to run before the tab is checked and the parts are made, because it may change
    // pointType_. From here on the code uses that field and not the type argument.
    createChipData(type);
    if (tabs_ != nullptr) {
        using Tab = parts::map::SelectButtons;
        tabs_->check(pointType_ == kPointTypeSecond ? Tab::kSecond : Tab::kFirst, true);
    }
    dropPart(areaList_);
    createAreaNameListWindow(pointType_);
    int nameID = -1;
    if (listControl_ != nullptr && listControl_->items != nullptr && listControl_->itemCount > 0) {
        // Without a selection (a negative index) the first entry is used, so a filled list starts
        // with a place name. An index past the end gives place -1, and nameID stays -1.
        const int entry = listControl_->selectIndex >= 0 ? listControl_->selectIndex : 0;
        const int place = entry < listControl_->itemCount ? listControl_->items[entry].value : -1;
        if (place >= 0 && place < placeCount_) nameID = places_[place].nameID;
    }
    dropPart(image_);
    createWorldMapImage(pointType_, nameID);
    showPlaceName(nameID);
}

void MenuMap::selectButton(int id) {
    switch (id) {
        case kFirstTabID: selectSelectButton(kPointTypeFirst); break;
        case kSecondTabID: selectSelectButton(kPointTypeSecond); break;
        case kBackButtonId: MenuSystem::requestClose(); break;
        default: break;
    }
}

// A confirmed entry (a tap on the selected row, or the pad's confirm) also centres the image on its place; while a
// finger is on the list the place under it is shown.
void MenuMap::onExecute() {
    // Fetched anew on each call, since a tab change replaces the list and its control.
    listControl_ = areaList_ != nullptr ? areaList_->list() : nullptr;
    const int id = tappedID();
    if (id >= 0) {
        // Read before ResetSelectState, which clears the selection this value belongs to.
        const int entry = widget_ != nullptr ? widget_->resultParam : -1;
        if (widget_ != nullptr) widget_->ResetSelectState();
        if (id != kAreaListID) {
            selectButton(id);
            return;
        }
        const int place = PlaceOfEntry(listControl_, entry, placeCount_);
        if (place >= 0) {
            if (image_ != nullptr) {
                image_->setPointNameIndex(places_[place].nameID);
                image_->screenCenter(places_[place]);
            }
            showPlaceName(places_[place].nameID);
        }
        // Runs even when the entry stood for no place, so the touch ends in either case.
        if (listControl_ != nullptr) listControl_->ResetTouch();
        return;
    }
    // The image gets the input only when no finger is on the list, so dragging the list can't move
    // the map as well. The back key is read in this branch only.
    if (listControl_ == nullptr || !listControl_->isTouchIn) {
        if (Game().KeyTrigger(static_cast<int>(Key::Back))) {
            MenuSystem::requestClose();
            return;
        }
        worldMapImageMoveScale();
        return;
    }
    const int place = PlaceOfEntry(listControl_, listControl_->touchIndex, placeCount_);
    if (place < 0) return;
    const int nameID = places_[place].nameID;
    if (image_ != nullptr) image_->setPointNameIndex(nameID);
    // A negative id leaves the name in the bar as it is, although the image has already been given
    // that id.
    if (nameID >= 0) showPlaceName(nameID);
}

void MenuMap::showPlaceName(int nameID) {
    if (infoWindow_ == nullptr) return;
    // Only ids above 0 are looked up; 0 and the -1 that stands for no place never reach
    // GetMapName.
    infoWindow_->setMessage(nameID > 0 ? Game().GetMapName(nameID) : "");
}

}  // namespace menu
