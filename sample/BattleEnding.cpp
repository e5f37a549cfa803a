// The closing chain: four quiet battles, each a member's farewell before a lone rodent that never strikes in time,
// from the last formation down to the first; the first ends with the whole party and the closing scene.

#include <map>

#include "battle/scene/BattleFlow.h"
#include "content/FormationWriter.h"
#include "sample/SampleGame.h"

namespace sample {

void AddEndingFormations(std::map<int, content::Formation>& formations) {
    constexpr int kRodent = 1;
    for (int formation = btl::kEndingFirstFormation; formation <= kLastEndingFormation; ++formation) {
        formations[formation] = {.flags = 2,  // no escape from a farewell
                                 .escapeChance = 0,
                                 .enemies = {{.enemy = kRodent, .x = 120, .y = 150}},
                                 .members = {}};
    }
}

}  // namespace sample
