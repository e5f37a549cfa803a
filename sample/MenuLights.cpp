// The sound test's rising lights: entry 8 of effect set 6, a soft dot that drifts up and fades out.

#include "content/EffectWriter.h"
#include "qelFramework/animation/EfcData.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kLightEntry = 8;
constexpr int kLightFrames = 36;  // the screen lets a light go at frame 30

}  // namespace

std::vector<content::Bytes> SoundTestLights() {
    content::EffectWriter light(kLightFrames);
    light.Layer(kEfcCircle)
        .Track(kTrackContent)
        .Key(0, content::CircleContent{.radius = 9, .segments = 20, .centreAlpha = 1.0f, .rimAlpha = 0.0f})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = 0, .xAlign = 0, .yMode = 0, .yAlign = 0})
        .Track(kTrackPosition)
        .Key(0, content::Position{0, 0}, kEfcLinear)
        .Key(kLightFrames, content::Position{0, -48})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 1, 1, 0}, kEfcLinear)
        .Key(6, content::Colour{1, 1, 1, 1}, kEfcLinear)
        .Key(kLightFrames, content::Colour{1, 1, 1, 0});
    std::vector<content::Bytes> set(kLightEntry + 1);
    set[kLightEntry] = light.Build();
    return set;
}

}  // namespace sample
