// The closing chain: four quiet battles, each a member's farewell before the sentinel, who only watches and takes the
// member's one blow, from the last formation down to the first; the first ends with the whole party and the closing
// scene.

#include <map>
#include <vector>

#include "battle/scene/BattleFlow.h"
#include "content/EffectWriter.h"
#include "content/FormationWriter.h"
#include "qelFramework/animation/EfcData.h"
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

// The closing scene's light, entries 40 and 41 of effect set 6 (the second for the languages that read the roll the
// other way; the light is the same): a glow that swells from the centre of the screen and fades away.
void AddClosingEffects(std::vector<content::Bytes>& set) {
    constexpr int kFrames = 150, kFirst = 40, kSecond = 41;
    content::EffectWriter glow(kFrames);
    glow.Layer(kEfcCircle)
        .Track(kTrackContent)
        .Key(0, content::CircleContent{.radius = 12, .segments = 32, .centreAlpha = 1.0f, .rimAlpha = 0.0f})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = 0, .xAlign = 0, .yMode = 0, .yAlign = 0})
        .Track(kTrackPosition)
        .Key(0, content::Position{320, 192})
        .Track(kTrackScale)
        .Key(0, content::Scale{1, 1, 1}, kEfcLinear)
        .Key(kFrames, content::Scale{12, 12, 1})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 0.9f, 0.6f, 0}, kEfcLinear)
        .Key(40, content::Colour{1, 0.9f, 0.6f, 1}, kEfcLinear)
        .Key(kFrames, content::Colour{1, 1, 1, 0});
    if (set.size() <= kSecond) set.resize(kSecond + 1);
    set[kFirst] = glow.Build();
    set[kSecond] = set[kFirst];
}

}  // namespace sample
