// The battle's command numbers that the sample must keep free for the engine: command 3 is Guard, the defend
// action. The White Magic school, once listed as command 3, is command 12; it keeps its picture, its place in the
// lists and the passive ability that grants it.

#include "content/MasterDataWriter.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

constexpr int kGuardCommand = 3, kDefendAction = 3;
constexpr int kWhiteMagicCommand = 12;
constexpr int kWhiteMagicPassive = 6;

}  // namespace

void AddGuardCommand(content::MasterDataWriter& boot) {
    const COMMANDABILITY_DATA school = boot.Command(kGuardCommand);
    boot.Command(kWhiteMagicCommand) = school;
    boot.Passive(kWhiteMagicPassive).command = kWhiteMagicCommand;
    COMMANDABILITY_DATA guard{};
    guard.icon = -1;
    guard.action = kDefendAction;
    guard.menuSortKey = school.menuSortKey;
    boot.Command(kGuardCommand) = guard;
}

}  // namespace sample
