#include <gtest/gtest.h>

#include "qelFramework/animation/AnmCtrl.h"
#include "tests/game/scenes/SceneRun.h"

namespace vyn::test {
namespace {

constexpr int kBoot = static_cast<int>(MainMode::Boot);
constexpr int kTitle = static_cast<int>(MainMode::Title);
constexpr int kError = static_cast<int>(MainMode::Error);
constexpr uint32_t kRedLogo = 0xFF0000FF;
constexpr uint32_t kBlueLogo = 0x0000FFFF;

// The boot files: both logos (64 x 32, red and blue), the atlas and system texts.
SceneRun::Files BootFiles() {
    return {{"KORVATH.png", SolidPng(64, 32, kRedLogo)},
            {"QELBRIN.png", SolidPng(64, 32, kBlueLogo)},
            {"sysanm.dat", SystemAnimationFile({AtlasBlob(0), AtlasBlob(2)})},
            {"system_message.dat", SystemMessages()}};
}

// The master data count as loaded, as they are when the boot is entered again after the cloud screen; the sample's
// full tables are not needed for the boot's own steps.
void MarkMasterDataLoaded(SceneRun& run) {
    ASSERT_TRUE(run.RunToMode(kBoot));
    run.game().master.loaded = true;
}

// The boot step after each of the next `ticks` ticks, one character per tick ('W' once the wipe runs).
std::string Steps(SceneRun& run, int ticks) {
    std::string seen;
    for (int i = 0; i < ticks; ++i) {
        run.Ticks(1);
        seen += run.game().wipe.active ? 'W' : static_cast<char>('0' + run.game().scene.step);
    }
    return seen;
}

TEST(Boot, ShowsBothLogosInTurnAndStartsTheWhiteWipeAtItsHundredTwentyFourthTick) {
    SceneRun run(BootFiles());
    MarkMasterDataLoaded(run);
    const int first = run.game().tickCounter;
    const std::string expected = "12" + std::string(14, '2') + "3" + "4" + std::string(29, '4') + "5" +
                                 std::string(14, '5') + "6" + std::string(14, '6') + "7" + std::string(29, '7') + "8" +
                                 std::string(14, '8') + "9";
    // The tick that entered the boot already ran state 0.
    ASSERT_EQ(run.game().scene.step, 1);
    const std::string seen = Steps(run, 123);
    EXPECT_EQ(seen.substr(0, 122), expected.substr(1, 122));
    EXPECT_EQ(seen.back(), 'W');
    EXPECT_EQ(run.game().tickCounter - first + 1, 124);
    // Twelve ticks of white, then the title.
    Steps(run, 11);
    EXPECT_EQ(run.game().modes.current, kBoot);
    run.Ticks(1);
    EXPECT_EQ(run.game().modes.current, kTitle);
}

TEST(Boot, DrawsTheLogoOfItsStateCentredOnWhite) {
    SceneRun run(BootFiles());
    MarkMasterDataLoaded(run);
    run.Ticks(30);  // the first logo holds
    ASSERT_EQ(run.game().scene.step, static_cast<int>(BootStep::FirstLogoHold));
    EXPECT_EQ(run.Rgb(320, 192), kRedLogo >> 8);
    EXPECT_EQ(run.Rgb(288, 176), kRedLogo >> 8);  // (640 - 64) / 2, (384 - 32) / 2
    EXPECT_EQ(run.Rgb(287, 192), 0xFFFFFFu);
    EXPECT_EQ(run.Rgb(10, 10), 0xFFFFFFu);
    run.Ticks(60);
    ASSERT_EQ(run.game().scene.step, static_cast<int>(BootStep::SecondLogoHold));
    EXPECT_EQ(run.Rgb(320, 192), kBlueLogo >> 8);
}

TEST(Boot, ATapDuringTheFirstFadeLoadsAndStartsTheWipeInTheSameTick) {
    SceneRun run(BootFiles());
    MarkMasterDataLoaded(run);
    run.Ticks(4);
    run.fixture().Touch(0, 0, 320, 192);
    run.Ticks(1);
    EXPECT_EQ(run.game().scene.step, static_cast<int>(BootStep::ToTitle));
    EXPECT_TRUE(run.game().wipe.active);
    EXPECT_EQ(run.game().wipe.targetMode, kTitle);
}

TEST(Boot, ConfirmFromTheFirstHoldOnStartsTheWipeAtOnceButNotBeforeTheLogo) {
    SceneRun run(BootFiles());
    MarkMasterDataLoaded(run);
    run.Press(kPadConfirm);  // state 1: nothing but the next state
    EXPECT_EQ(run.game().scene.step, static_cast<int>(BootStep::FirstLogoIn));
    EXPECT_FALSE(run.game().wipe.active);
    run.Ticks(20);
    ASSERT_EQ(run.game().scene.step, static_cast<int>(BootStep::FirstLogoHold));
    run.Press(kPadConfirm);
    EXPECT_TRUE(run.game().wipe.active);
}

TEST(Boot, ReadsOneAnimationPerEntryOfSysanmAndBindsItsImagesToTheirSlots) {
    SceneRun run(BootFiles());
    ASSERT_TRUE(run.RunToMode(kBoot));
    const SystemAnimations& animations = run.game().systemAnimations;
    ASSERT_EQ(animations.count, 2);
    EXPECT_EQ(animations.data[1].cellCount, 1);
    ASSERT_EQ(animations.controls[0].imageListCount, 1);
    EXPECT_EQ(animations.controls[0].imageList[0], GetTexture(0));
    EXPECT_EQ(animations.controls[1].imageList[0], GetTexture(2));
}

TEST(Boot, ADamagedOrMissingSysanmCountsAsNoAnimations) {
    SceneRun::Bytes huge = SystemAnimationFile({AtlasBlob(0)});
    huge[3] = 0x40;  // a count of about a billion
    SceneRun::Bytes outside = SystemAnimationFile({AtlasBlob(0)});
    outside[5] = 0x70;  // the blob's offset far past the end
    const struct {
        const char* name;
        SceneRun::Files files;
        int count;
        bool hasBlob;
    } cases[] = {
        {"missing", {{"system_message.dat", SystemMessages()}}, 0, false},
        {"huge count", {{"sysanm.dat", huge}}, 0, false},
        {"offset outside", {{"sysanm.dat", outside}}, 1, false},
    };
    for (const auto& c : cases) {
        SceneRun run(c.files);
        ASSERT_TRUE(run.RunToMode(kError)) << c.name;
        EXPECT_EQ(run.game().systemAnimations.count, c.count) << c.name;
        if (c.count > 0) {
            EXPECT_EQ(run.game().systemAnimations.data[0].HasBlob(), c.hasBlob) << c.name;
        }
    }
}

TEST(Boot, WithoutMasterDataTheErrorModeBeginsInTheTickAfterTheFirstFade) {
    SceneRun run(BootFiles());
    ASSERT_TRUE(run.RunToMode(kBoot));
    const std::string seen = Steps(run, 16);
    EXPECT_EQ(seen, std::string(15, '2') + "3");
    EXPECT_EQ(run.game().modes.current, kBoot);
    run.Ticks(1);
    EXPECT_EQ(run.game().modes.current, kError);
    EXPECT_STREQ(run.game().modes.errorMessage, kBootFailedText);
}

}  // namespace
}  // namespace vyn::test
