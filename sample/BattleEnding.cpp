// The closing chain: four quiet battles, each a member's farewell before the sentinel, who only watches and takes the
// member's one blow, from the last formation down to the first; the first ends with the whole party and the closing
// scene.

#include <map>

#include "battle/scene/BattleFlow.h"
#include "content/FormationWriter.h"
#include "sample/SampleGame.h"

namespace sample {

void AddEndingFormations(std::map<int, content::Formation>& formations) {
    for (int formation = btl::kEndingFirstFormation; formation <= kLastEndingFormation; ++formation) {
        formations[formation] = {.flags = 2,  // no escape from a farewell
                                 .escapeChance = 0,
                                 .enemies = {{.enemy = kSentinelMonster, .x = 120, .y = 150}},
                                 .members = {}};
    }
}

}  // namespace sample
