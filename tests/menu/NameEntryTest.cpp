/*
 * Plays the name entry screen with taps, pad keys and typed text, and checks what ends up in the
 * member's name. Start sets the offered name and the member and opens the screen, Type edits the
 * text field through the host, and OK or a shutdown ends the screen. The member is called "Old"
 * beforehand, so a name that was not written can be told from one that was.
 */
#include <cstring>
#include <string>

#include "game/scenes/MainMode.h"
#include "menu/MenuNameEntry.h"
#include "menu/MenuUtil.h"
#include "tests/menu/MenuScreenFixture.h"

namespace {

using namespace menu;

constexpr float kFieldX = 512, kFieldY = 66;
constexpr float kDefaultX = 166, kDefaultY = 116;
constexpr float kOkX = 470, kOkY = 180;
constexpr const char* kCluster = "\u0E01\u0E31\u0E48\u0E4C";
constexpr const char* kShortCluster = "\u0E01\u0E31\u0E48";

std::string Repeat(const char* text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

class NameEntry : public MenuScreenFixture {
protected:
    NameEntry() {
        game().ModeChange(static_cast<int>(MainMode::Field), true);
        Updates(2);
        std::strcpy(Member().name, "Old");
    }
    void Start(const char* offered, int member = 0) {
        // The offer and the member are set before Open, because the screen takes them up when it
        // starts.
        MenuSystem::setDefaultCharaName(offered);
        menus().nameEntryMember_ = member;
        Open(kMenuNameEntry);
        ASSERT_EQ(screen(), kMenuNameEntry);
    }
    void Type(const char* text) {
        TapAt(kFieldX, kFieldY);
        ASSERT_NE(g_textInput, nullptr) << "a tap on the field starts the editor";
        // The host can deliver text only while an editor is open, so the tap comes first. The
        // updates afterwards let the screen take over the finished text.
        run_.Host().TypeText(text);
        run_.Host().FinishTextEntry();
        Updates(3);
    }
    MEMBER_STATUS& Member() { return *game().GetMember(0); }
};

TEST_F(NameEntry, ATypedNameIsConfirmedAndWrittenIntoTheMember) {
    Start("Ryn");
    Type("Kessa");
    EXPECT_EQ(g_textInput, nullptr);
    TapAt(kOkX, kOkY);
    Updates(3);
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_STREQ(Member().name, "Kessa");
    ASSERT_EQ(game().SaveGameData(2), 1);
    // Overwrites the name between saving and loading, so "Kessa" can come back only from the save.
    std::strcpy(Member().name, "Other");
    ASSERT_EQ(game().LoadGameData(2), 1);
    EXPECT_STREQ(Member().name, "Kessa") << "the new name survives a save";
}

TEST_F(NameEntry, TheMemberStandsLeftOfTheTextField) {
    // Opened from a running screen, as the field's menu pause opens it inside an update.
    MenuSystem::setDefaultCharaName("Ryn");
    menus().nameEntryMember_ = 0;
    Open(kMenuMain);
    MenuSystem::call(kMenuNameEntry);
    Updates(4);
    ASSERT_EQ(screen(), kMenuNameEntry);
    run_.Gl().SaveScreenshot("name-entry");
    int lit = 0;
    // Counts the pixels that are not black in an area of 30 by 48 left of the text field, ignoring
    // the top byte of each. More than 100 of the 1440 must be lit.
    for (int y = 40; y < 88; ++y) {
        for (int x = 384; x < 414; ++x) lit += (run_.PixelAt(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 100) << "the figure's animation is drawn";
}

TEST_F(NameEntry, AnEmptyNameIsRefusedAndTheDefaultButtonBringsTheOfferBack) {
    Start("Ryn");
    Type("");
    TapAt(kOkX, kOkY);
    EXPECT_EQ(screen(), kMenuNameEntry) << "an empty name keeps the screen open";
    EXPECT_EQ(game().sound.reserveID[static_cast<int>(SoundTrack::Effect)], kSeRefuse);
    // Default puts the offered name back into the emptied field, so the second OK is accepted.
    TapAt(kDefaultX, kDefaultY);
    TapAt(kOkX, kOkY);
    Updates(3);
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_STREQ(Member().name, "Ryn");
}

TEST_F(NameEntry, ThePadStartsOnOkWhichTakesTheOfferedName) {
    Start("Ryn");
    run_.Press(kPadConfirm, 2);
    Updates(3);
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_STREQ(Member().name, "Ryn");
}

// A screen torn down from outside writes only a name that the OK button would have taken.
TEST_F(NameEntry, EndingTheScreenWritesOnlyAValidNameCutToWhatASaveKeeps) {
    // Validity counts characters while the cut counts bytes. "Seventh" is refused for its seven
    // characters, but six clusters of 12 bytes pass. Four of those would need 48 bytes, more than
    // 46, so three remain. In the last case 36 + 9 + 1 gives exactly 46 and nothing is cut.
    const struct {
        const char* what;
        std::string offered;
        std::string written;
    } cases[] = {
        {"too long an offer", "Seventh", "Old"},
        {"an empty offer", "", "Old"},
        {"six wide characters", "ÆÆÆÆÆÆ", "ÆÆÆÆÆÆ"},
        // A consonant with three marks is one character of twelve bytes: three of them fit the 46 bytes a save
        // keeps, and the fourth is not torn.
        {"six long characters", Repeat(kCluster, 6), Repeat(kCluster, 3)},
        // Three of them, one of nine bytes and a letter fill those 46 bytes exactly.
        {"a name of 46 bytes", Repeat(kCluster, 3) + kShortCluster + "a", Repeat(kCluster, 3) + kShortCluster + "a"},
    };
    for (const auto& c : cases) {
        // The case before may have written its own name, so the starting name is restored.
        std::strcpy(Member().name, "Old");
        Start(c.offered.c_str());
        MenuSystem::shutdown(false);
        EXPECT_STREQ(Member().name, c.written.c_str()) << c.what;
    }
}

}  // namespace
