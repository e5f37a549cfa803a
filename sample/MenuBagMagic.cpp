// What the bag and magic screens show beyond the battle tables: the command abilities that label the last magic
// categories, and a healing spell that may be cast on the whole party.

#include "content/MasterDataWriter.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kLastCategoryCommand = 53;
constexpr int kMendAll = 2;
constexpr int kWholePartyTarget = 0x2;

}  // namespace

void AddBagAndMagicTables(content::MasterDataWriter& boot) {
    for (int n = 50; n <= kLastCategoryCommand; ++n) {
        COMMANDABILITY_DATA& command = boot.Command(n);
        command.icon = -1;
        command.menuSortKey = static_cast<uint8_t>(n);
        command.typeMask = 0;
    }
    boot.Magic(kMendAll).targetBits |= kWholePartyTarget;
}

}  // namespace sample
