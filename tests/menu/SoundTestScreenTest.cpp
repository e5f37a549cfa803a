/*
 * Works the sound test screen by touch and checks what it asks of the sound service. No audio is
 * listened to: the tests read the kind and ID reserved for the music track, and the loop table
 * switch, which is off while the screen is open and on again after it closes. The last test
 * compares the number of live effects before the screen opens and after it is left.
 */
#include "game/services/SoundPlayer.h"
#include "menu/MenuSoundPlayer.h"
#include "tests/menu/MenuScreenFixture.h"

namespace {

using namespace menu;

constexpr float kListX = 360;
constexpr float kFirstRowY = 90, kRowHeight = 37;
constexpr float kToggleX = 85, kToggleY = 202;
constexpr float kBackX = 596, kBackY = 364;
constexpr int kMusicTrack = static_cast<int>(SoundTrack::Music);

class SoundTest : public MenuScreenFixture {
protected:
    // A tap on the selected row plays or stops it; another row takes a first tap to be selected.
    void TapRow(int row) { TapAt(kListX, kFirstRowY + kRowHeight * static_cast<float>(row)); }
    SoundKind RequestKind() { return static_cast<SoundKind>(game().sound.reserveType[kMusicTrack]); }
    int RequestID() { return game().sound.reserveID[kMusicTrack]; }
    int LiveEffects() {
        int n = 0;
        for (QelEfcCtrl* e = game().efcPool.head; e != nullptr; e = e->next) ++n;
        return n;
    }
};

TEST_F(SoundTest, TheSameEntryPlaysThenStopsAndAnotherSwitchesAtOnce) {
    const SoundPlayerData& tune = *SoundPlayer::getInstance()->getData(0);
    const SoundPlayerData& jingle = *SoundPlayer::getInstance()->getData(1);
    // The steps below need entry 0 to have music and entry 1 to have a jingle but no music.
    ASSERT_GE(tune.bgmID, 1);
    ASSERT_LT(jingle.bgmID, 1);
    ASSERT_GT(jingle.jingleID, 0);
    Open(kMenuSoundTest);
    ASSERT_EQ(screen(), kMenuSoundTest);
    EXPECT_FALSE(game().sound.useLoopTable.load());
    TapRow(0);
    EXPECT_EQ(RequestKind(), SoundKind::Music);
    EXPECT_EQ(RequestID(), tune.bgmID);
    Updates(40);
    run_.Gl().SaveScreenshot("sound-test-playing");
    // Row 0 is still selected, so the first tap only selects row 1 and the second plays it.
    TapRow(1);
    TapRow(1);
    EXPECT_EQ(RequestKind(), SoundKind::Jingle) << "an entry without music plays its jingle";
    EXPECT_EQ(RequestID(), jingle.jingleID);
    TapRow(1);
    // A stop is a music request with ID 0, so the kind turns back to Music although a jingle was
    // playing.
    EXPECT_EQ(RequestKind(), SoundKind::Music) << "the playing entry again stops it";
    EXPECT_EQ(RequestID(), 0);
    TapAt(kToggleX, kToggleY);  // the play button: the list's entry again
    EXPECT_EQ(RequestKind(), SoundKind::Jingle);
    TapAt(kToggleX, kToggleY);  // the stop button in its place
    EXPECT_EQ(RequestKind(), SoundKind::Music);
    EXPECT_EQ(RequestID(), 0);
    TapAt(kBackX, kBackY);
    Updates(2);
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_TRUE(game().sound.useLoopTable.load());
}

TEST_F(SoundTest, LeavingWhileLightsRiseGivesTheirEffectsBack) {
    const int before = LiveEffects();
    Open(kMenuSoundTest);
    TapRow(0);
    Updates(20);
    ASSERT_GT(LiveEffects(), before) << "lights rise while a title plays";
    run_.Host().PressBack();
    Updates(3);
    ASSERT_FALSE(menus().IsOpen());
    EXPECT_EQ(LiveEffects(), before);
}

}  // namespace
