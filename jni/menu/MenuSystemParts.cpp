// The part factory and the part slots. A part may delete its sub-parts from its release or destructor, so every
// slot is read again after each deletion and a part is looked up by its pointer alone, never through it.

#include "menu/MenuSystem.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/Button.h"
#include "menu/parts/ConfigListWindow.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/EntryWindow.h"
#include "menu/parts/EquipParts.h"
#include "menu/parts/HelpListWindow.h"
#include "menu/parts/ItemParts.h"
#include "menu/parts/JobParts.h"
#include "menu/parts/ListWindow.h"
#include "menu/parts/MagicParts.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/MapParts.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/MonsterBookParts.h"
#include "menu/parts/PlayerInformationWindow.h"
#include "menu/parts/PlayerStatusList.h"
#include "menu/parts/SaveListWindow.h"
#include "menu/parts/ShopParts.h"
#include "menu/parts/SoundTitleList.h"
#include "menu/parts/StatusParts.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"

namespace menu {

namespace {

using PartMaker = parts::MenuPartsBase* (*)(MenuWidget*);

// One instance per part class gives every constructor call the same signature, so MakerOf can hand
// them out as plain function pointers. A class used here needs a constructor that takes the widget
// and must derive publicly from MenuPartsBase, or the return does not compile.
template <class Part>
parts::MenuPartsBase* Make(MenuWidget* widget) {
    return new Part(widget);
}

// The maker of each part kind.
PartMaker MakerOf(int kind) {
    // Only an address is chosen here; nothing is constructed until createParts has found a free
    // slot for the result.
    switch (kind) {
        case kPartsTitleName: return &Make<parts::TitleName>;
        case kPartsFade: return &Make<parts::Fade>;
        case kPartsButton: return &Make<parts::Button>;
        case kPartsMainSelect: return &Make<parts::MainSelect>;
        case kPartsMainOptionWindow: return &Make<parts::MainOptionWindow>;
        case kPartsPlayerImage: return &Make<parts::PlayerImage>;
        case kPartsPlayerImageFrame: return &Make<parts::PlayerImageFrame>;
        case kPartsPlayerStatusItem: return &Make<parts::PlayerStatusItem>;
        case kPartsPlayerStatusList: return &Make<parts::PlayerStatusList>;
        case kPartsMemberSelectWindow: return &Make<parts::MemberSelectWindow>;
        case kPartsDialogWindow: return &Make<parts::DialogWindow>;
        case kPartsPartySelectButton: return &Make<parts::PartySelectButton>;
        case kPartsPlayerInformationWindow: return &Make<parts::PlayerInformationWindow>;
        case kPartsWindow: return &Make<parts::Window>;
        case kPartsListWindow: return &Make<parts::ListWindow>;
        case kPartsScrollWindow: return &Make<parts::ScrollWindow>;
        // Several classes share a bare name and differ only by namespace: PlayerInformationWindow
        // exists in parts, ability, equip, itemuse and status. Since each maker returns the base
        // pointer, a case that names the wrong namespace still compiles and quietly creates
        // another window.
        case kPartsAbilityPlayerInformation: return &Make<parts::ability::PlayerInformationWindow>;
        case kPartsAbilityCommandList: return &Make<parts::ability::CommandListWindow>;
        case kPartsAbilityEquipCommand: return &Make<parts::ability::EquipCommandWindow>;
        case kPartsConfigList: return &Make<parts::config::ListWindow>;
        case kPartsEquipPlayerInformation: return &Make<parts::equip::PlayerInformationWindow>;
        case kPartsEquipEquipItemList: return &Make<parts::equip::EquipItemListWindow>;
        case kPartsEquipItemList: return &Make<parts::equip::ItemListWindow>;
        case kPartsItemSelectButtons: return &Make<parts::item::SelectButtons>;
        case kPartsItemList: return &Make<parts::item::ListWindow>;
        case kPartsItemCollectList: return &Make<parts::item::CollectListWindow>;
        case kPartsItemEquipDialog: return &Make<parts::item::EquipDialogWindow>;
        case kPartsItemUseInformation: return &Make<parts::itemuse::InformationWindow>;
        case kPartsItemUsePlayerInformation: return &Make<parts::itemuse::PlayerInformationWindow>;
        case kPartsSaveList: return &Make<parts::save::ListWindow>;
        case kPartsStatusPlayerInformation: return &Make<parts::status::PlayerInformationWindow>;
        case kPartsStatusWindow: return &Make<parts::status::Window>;
        case kPartsJobSelectList: return &Make<parts::job::JobSelectList>;
        case kPartsJobInformation: return &Make<parts::job::JobInformationWindow>;
        case kPartsEntryWindow: return &Make<parts::entry::Window>;
        case kPartsMagicSelect: return &Make<parts::magic::MagicSelectWindow>;
        case kPartsMagicView: return &Make<parts::magic::MagicViewWindow>;
        case kPartsMagicCategorySelect: return &Make<parts::magic::MagicCategorySelectWindow>;
        case kPartsMagicUseInformation: return &Make<parts::magicuse::InformationWindow>;
        case kPartsShopMoney: return &Make<parts::shop::MoneyWindow>;
        case kPartsShopCharacter: return &Make<parts::shop::CharacterWindow>;
        case kPartsShopEquipInformation: return &Make<parts::shop::EquipInformationWindow>;
        case kPartsShopItemList: return &Make<parts::shop::ItemListWindow>;
        case kPartsShopSellItemList: return &Make<parts::shop::SellItemList>;
        case kPartsShopBuySellButton: return &Make<parts::shop::BuySellButton>;
        case kPartsHelpList: return &Make<parts::help::ListWindow>;
        case kPartsMonbookMonsterList: return &Make<parts::monbook::MonsterList>;
        case kPartsMonbookMonsterParameter: return &Make<parts::monbook::MonsterParameterWindow>;
        case kPartsMonbookMonsterImage: return &Make<parts::monbook::MonsterImage>;
        case kPartsMonbookBGImage: return &Make<parts::monbook::BGImage>;
        case kPartsMonbookInfo: return &Make<parts::monbook::InfoWindow>;
        case kPartsSoundTitleList: return &Make<parts::sound::SoundTitleList>;
        case kPartsMapAreaNameList: return &Make<parts::map::AreaNameListWindow>;
        case kPartsMapSelectButtons: return &Make<parts::map::SelectButtons>;
        case kPartsMapWorldMapImage: return &Make<parts::map::WorldMapImage>;
        case kPartsTitleNameLong: return &Make<parts::TitleNameLong>;
        // The cases cover 0 to 55, so this is reached only by a number outside the enum or by a
        // new kind that has no case yet.
        default: return nullptr;
    }
}

}  // namespace

// Takes the lowest free slot, not the next one after the newest part. MenuSystem::draw walks the
// slots in order, so a part created after slot 2 was freed is painted before the part in slot 3,
// although it is younger.
parts::MenuPartsBase* MenuSystem::createParts(MenuWidget* widget, eMenuPartsType kind) {
    // The unsigned comparison also covers negative kinds: -1 becomes 4294967295, which is above
    // 56.
    if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(kMenuPartsTypeCount)) return nullptr;
    const PartMaker maker = MakerOf(kind);
    if (maker == nullptr) return nullptr;
    for (parts::MenuPartsBase*& slot : instance_.parts_) {
        if (slot != nullptr) continue;
        // The slot stays null until the constructor has returned. Sub-parts therefore belong in
        // the part's create, when the part already holds its own slot.
        slot = maker(widget);
        return slot;
    }
    return nullptr;
}

int MenuSystem::deleteParts(parts::MenuPartsBase* part) {
    // Free slots are null too. Without this test a null argument would match the first free slot,
    // and release would be called through a null pointer.
    if (part == nullptr) return 0;
    for (parts::MenuPartsBase*& slot : instance_.parts_) {
        if (slot != part) continue;
        // The slot is freed first, so that nothing the part's release does can reach it again.
        slot = nullptr;
        // Comes before the delete because the object is still whole here; inside the base
        // destructor the derived class's part of it would already be gone.
        part->release();
        // Deletes through the base pointer, which relies on a virtual destructor in MenuPartsBase.
        delete part;
        return 1;
    }
    // The pointer was only compared, never followed, so a part that was already deleted also ends
    // here with 0.
    return 0;
}

// Survives parts that delete each other. If the part in slot 3 deletes the one in slot 5 from its
// release, slot 5 reads null when i reaches 5 and is skipped. If its sub-part sat in slot 1, the
// loop has already deleted it, and the deleteParts call from slot 3 finds no match and answers 0.
void MenuSystem::deletePartsAll() {
    for (int i = 0; i < kPartSlots; ++i) {
        parts::MenuPartsBase* part = instance_.parts_[i];
        if (part == nullptr) continue;
        // From here on only the local pointer leads to the part, so a deleteParts call for it from
        // its own release cannot delete it twice.
        instance_.parts_[i] = nullptr;
        part->release();
        delete part;
    }
}

}  // namespace menu
