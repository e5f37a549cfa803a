// The townsfolk's talk as the player meets it after New Game: a message with its speaker and face typed and paged,
// the baker's yes or no answered by keys, the guard's list of places answered by touch, and the old tale told as a
// sentence over the map.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"

namespace {

constexpr int kElder = 30, kBaker = 32, kGuard = 33;

class FieldMessages : public ::testing::Test {
protected:
    FieldClass2& field() { return m.game().field; }
    const MessageWindow& window() { return field().messages.window; }
    MessageState state() { return static_cast<MessageState>(window().state); }
    std::string shown() { return window().shownText; }

    bool Walking() {
        return m.mode() == static_cast<int>(MainMode::Field) && field().mapValues.loaded && !m.game().IsWipeActive() &&
               field().mode == ToCode(FieldMode::Main) && !field().IsMessageActive();
    }
    void NewGame() {
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(320, 192);
        for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
        ASSERT_TRUE(m.Until([&] { return Walking(); }, 900)) << "mode " << m.mode();
        m.game().field.mapNameWindow.shown = 0;
    }
    // The townsperson is brought to the cell above the player, who turns to them and presses confirm.
    void TalkTo(int eventId) {
        FieldCharaData* person = field().GetCharaOfEventID(eventId);
        ASSERT_NE(person, nullptr);
        // The walkers stand still while the player talks: their wandering would take them out of reach.
        person->autoPattern = 0;
        FieldCharaData* player = field().GetChara(kPlayerSlot);
        const int x = static_cast<int>(player->posX) / 32, y = static_cast<int>(player->posY) / 32;
        field().SetCharaPosition(person, player->layer, x, y - 1, kMoveDown, 0, 0);
        field().SetCharaPosition(player, player->layer, x, y, kMoveUp, 0, 0);
        m.Updates(4);
        m.Key(MenuRun::kConfirm);
        ASSERT_TRUE(m.Until([&] { return field().IsMessageActive(); }, 60)) << "event " << eventId;
    }
    // Confirm until the window has typed all of the text it holds.
    // Then a few updates more, since an advance is taken only some steps after the page is typed.
    bool TypedOut(const std::string& text) {
        const bool typed = m.Until([&] { return EndsWith(shown(), text); }, 400);
        m.Updates(12);
        return typed;
    }
    static bool EndsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    // The number of pixels in the rectangle whose colour is near (r, g, b).
    int Near(int x, int y, int w, int h, int r, int g, int b) {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                const uint32_t c = m.run().PixelAt(xx, yy);
                const int dr = static_cast<int>(c >> 16 & 0xFF) - r, dg = static_cast<int>(c >> 8 & 0xFF) - g,
                          db = static_cast<int>(c & 0xFF) - b;
                n += dr * dr + dg * dg + db * db < 40 * 40 ? 1 : 0;
            }
        }
        return n;
    }

    MenuRun m;
};

// The elder's greeting types out its first page, waits for confirm, then its second; her name heads the window and
// her face stands beside it.
TEST_F(FieldMessages, AMessageTypesPagesAndShowsTheSpeakersNameAndFace) {
    NewGame();
    TalkTo(kElder);
    EXPECT_EQ(window().face, 2);
    EXPECT_EQ(std::string(window().fullText).rfind("Grandma Hesk\n", 0), 0u) << window().fullText;
    // Typing: part of the page first, then all of it, and no more until confirm.
    m.Updates(2);
    EXPECT_FALSE(EndsWith(shown(), "Welcome to Emberford, travellers."));
    ASSERT_TRUE(TypedOut("Welcome to Emberford, travellers."));
    m.Updates(30);
    EXPECT_TRUE(EndsWith(shown(), "Welcome to Emberford, travellers.")) << shown();
    m.Screenshot("field-message-face");
    // The face: skin and hair colours in the picture's box at the window's left.
    const int faceInk = Near(0, 200, 200, 184, 0, 0, 0);
    EXPECT_LT(faceInk, 200 * 184 * 9 / 10) << "the window's left is not all black";
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(TypedOut("Mind the well. It is deeper than it looks.")) << shown();
    // The end of the text closes the window with confirm; the elder then gives her map.
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return EndsWith(shown(), "better than I did."); }, 120)) << shown();
    EXPECT_EQ(m.game().GetItemHaveCount(259), 1);
    for (int i = 0; i < 10 && !Walking(); ++i) m.Key(MenuRun::kConfirm);
    EXPECT_TRUE(Walking());
}

// The baker's offer: the list of yes and no follows her line; the pad moves to no and confirm takes it.
TEST_F(FieldMessages, YesOrNoIsAnsweredByKeys) {
    NewGame();
    TalkTo(kBaker);
    ASSERT_TRUE(TypedOut("Fresh bread! Well, fresh yesterday."));
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until(
        [&] { return field().messages.choices.list != nullptr && field().mode == ToCode(FieldMode::MainSelect); }, 300))
        << shown();
    ASSERT_TRUE(TypedOut("Care for a loaf for the road?"));
    m.Updates(20);
    m.Screenshot("field-yes-no");
    m.Key(MenuRun::kDown);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return EndsWith(shown(), "More for the birds."); }, 300)) << shown();
    for (int i = 0; i < 10 && !Walking(); ++i) m.Key(MenuRun::kConfirm);
    EXPECT_TRUE(Walking());

    // Asked again, confirm at once takes yes.
    TalkTo(kBaker);
    ASSERT_TRUE(TypedOut("Fresh bread! Well, fresh yesterday."));
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return field().mode == ToCode(FieldMode::MainSelect); }, 300));
    ASSERT_TRUE(TypedOut("Care for a loaf for the road?"));
    m.Updates(20);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return EndsWith(shown(), "Still warm, almost."); }, 300)) << shown();
}

// The guard's list of three places, answered by touch: a tap advances his line, a tap on the third row asks for
// the tale, which fades in over the map and out again; then the field walks on.
TEST_F(FieldMessages, AChoiceListAndASentenceByTouch) {
    NewGame();
    TalkTo(kGuard);
    ASSERT_TRUE(TypedOut("The road east runs out into the wide world. Keep your wits about you."));
    m.TapAt(320, 200);
    ASSERT_TRUE(m.Until([&] { return field().mode == ToCode(FieldMode::MainSelect); }, 300))
        << shown() << " state " << window().state << " mode " << std::hex << field().mode;
    ASSERT_TRUE(TypedOut("Where are you bound, then?"));
    m.Updates(20);
    const JobsMenuListControl* list = field().messages.choices.list;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->itemCount, 3);
    EXPECT_STREQ(list->items[2].message, "Tell me the old tale");
    m.Screenshot("field-choices");
    m.TapAt(list->position.x + list->size.x / 2, list->position.y + 48.0f * 2 + 24.0f);
    ASSERT_TRUE(
        m.Until([&] { return !field().IsMessageActive() && field().messages.sentences.blocks[0].state != 0; }, 120));
    // The sentence stands in its rectangle (120, 120, 400 x 120) in its pale violet once faded in, and nowhere
    // else; it is gone once the field walks on.
    m.Updates(40);
    m.Screenshot("field-sentence");
    EXPECT_GT(Near(120, 120, 400, 120, 0xE0, 0xA0, 0xFF), 100);
    EXPECT_EQ(Near(0, 0, 640, 110, 0xE0, 0xA0, 0xFF), 0);
    ASSERT_TRUE(m.Until([&] { return Walking(); }, 600)) << "mode " << std::hex << field().mode;
    m.Updates(2);
    EXPECT_EQ(Near(120, 120, 400, 120, 0xE0, 0xA0, 0xFF), 0) << "the sentence is gone";
}

// The ending message over story rows 17-19, as its line starts it: a page to row 17, which ends in a page mark,
// then one to rows 18 and 19, each for half the frames; then it is gone.
TEST_F(FieldMessages, TheEndingMessageTurnsItsPagesAndEnds) {
    NewGame();
    const uint8_t line[] = {253, 0x00, 17, 0x00, 19, 0x00, 0xF0, 0};
    Registry registry{};
    field().MoveScript(ScriptLine(line, sizeof line), registry);
    const EndingMessage& e = field().messages.ending;
    ASSERT_EQ(e.pageCount, 2);
    m.Updates(30);
    EXPECT_EQ(e.pageFirst, 17);
    EXPECT_EQ(e.pageLast, 17);
    m.Screenshot("field-ending-first-page");
    ASSERT_TRUE(m.Until([&] { return e.pageFirst == 18; }, 240));
    EXPECT_EQ(e.pageLast, 19);
    EXPECT_GE(e.counter, 120);
    m.Updates(10);
    m.Screenshot("field-ending-second-page");
    ASSERT_TRUE(m.Until([&] { return e.counter >= e.totalFrames; }, 240));
    EXPECT_TRUE(Walking());
}

}  // namespace
