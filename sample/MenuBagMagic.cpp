// What the bag and magic screens show beyond the battle tables: the command abilities that label the last magic
// categories, a healing spell that may be cast on the whole party, a scroll that teaches a spell and the bedroll's
// field event.

#include "content/MasterDataWriter.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kLastCategoryCommand = 53;
constexpr int kMendAll = 2;
constexpr int kWholePartyTarget = 0x2;
constexpr int kBedroll = 5;
constexpr int kBedrollEvent = 1;
constexpr int kCinderScroll = 7;
constexpr int kTeachesASpell = 9;  // the use value of an item that teaches its spell
constexpr int kCinder = 6;
constexpr int kScrollSound = 2;

}  // namespace

void AddBagAndMagicTables(content::MasterDataWriter& boot) {
    for (int n = 50; n <= kLastCategoryCommand; ++n) {
        COMMANDABILITY_DATA& command = boot.Command(n);
        command.icon = -1;
        command.menuSortKey = static_cast<uint8_t>(n);
        command.typeMask = 0;
    }
    boot.Magic(kMendAll).targetBits |= kWholePartyTarget;
    boot.Item(kBedroll).fieldEvent = kBedrollEvent;
    ITEM_DATA& scroll = boot.Item(kCinderScroll);
    scroll.kind = static_cast<int>(ItemKind::Consumable);
    scroll.price = 200;
    scroll.useValue = kTeachesASpell;
    scroll.useMagic = kCinder;
    scroll.useFlags = static_cast<int>(ItemUse::SelectableByUseValue);
    scroll.useSound = kScrollSound;
}

}  // namespace sample
