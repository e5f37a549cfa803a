/*
 * Drives the field's message window, choice list, sentences and ending message without the rest of
 * the game loop. SetUp connects the view, the touch panel and the second widget container to the
 * field, the setters supply texts, and then each Step plays one update and Draw one picture. Tests
 * read the window, the trigger queue and the pixels between those calls. TearDown undoes SetUp
 * while the base fixture is still up.
 */
#include "tests/field/MessageFixture.h"

#include <GLES/gl.h>

#include "game/GameClass.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"

// The reference is bound to the field inside the base fixture's game, so tests and game code work
// on the same object.
MessageFixture::MessageFixture() : field(game.field) {}

MessageFixture::~MessageFixture() = default;

void MessageFixture::SetUp() {
    // Everything, the fixture's textures too, is made and freed while the lists keep account.
    HostFontFixture::SetUp();
    view.touchPanel.Initialize();
    g_MainView = &view;
    second = new MenuWidget;
    field.controls.second = second;
    field.InitMessage();
    field.InitSentence();
}

void MessageFixture::TearDown() {
    // The choice list goes first, while the widget container it was given still exists.
    field.ReleaseMessageSelect();
    delete second;
    field.controls.second = nullptr;
    field.ReleaseMessage();
    field.ReleaseSentence();
    ReleaseFont();
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
    g_MainView = nullptr;
    game.messages.system.free();
    game.messages.field.free();
    HostFontFixture::TearDown();
}

void MessageFixture::FillTable(MyLocalStringArray& table, const std::vector<std::string>& texts) {
    std::vector<std::vector<uint8_t>> records;
    for (const std::string& text : texts) {
        // Each record starts with its length in two bytes, high byte first: "Hello" gives 00 05,
        // and 300 bytes give 01 2C. A text may therefore have at most 65535 bytes.
        std::vector<uint8_t> record{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
        record.insert(record.end(), text.begin(), text.end());
        records.push_back(std::move(record));
    }
    const ScopedMemoryList longLived(kMemoryLongLived);  // list 0 goes after every update
    table.free();
    table.new_array(static_cast<int>(texts.size()));
    // The table is handed views, and the records behind them stay alive until create() has run.
    for (size_t i = 0; i < records.size(); ++i) table.set(static_cast<int>(i), ByteView(records[i]));
    table.create();
}

void MessageFixture::SetSystemTexts(const std::vector<std::string>& texts) {
    FillTable(game.messages.system, texts);
}

void MessageFixture::SetCharacterNames(const std::vector<std::string>& names) {
    FillTable(game.messages.field, names);
}

void MessageFixture::SetStory(const std::vector<std::pair<std::string, std::string>>& lines) {
    // The strings and pointer arrays are members because the field is handed the raw arrays. A new
    // story replaces them, so pointers from the previous one must not be used afterwards.
    storyTexts_.clear();
    for (const auto& [text, speaker] : lines) {
        storyTexts_.push_back(text);
        storyTexts_.push_back(speaker);
    }
    story_.clear();
    speakers_.clear();
    // Pointers are taken only once every string is stored, since growing the vector may move the
    // strings. Line n has its text at 2n and its speaker at 2n + 1.
    for (size_t i = 0; i < lines.size(); ++i) {
        story_.push_back(storyTexts_[2 * i].c_str());
        speakers_.push_back(storyTexts_[2 * i + 1].c_str());
    }
    // Both lists end with a null pointer.
    story_.push_back(nullptr);
    speakers_.push_back(nullptr);
    field.SetMessageList(story_.data(), speakers_.data());
}

void MessageFixture::Step(uint32_t keys) {
    field.triggers.count = 0;  // the field runs and empties its queue before the window moves
    // The panel comes before the moves, so a touch set since the last step is seen in this one.
    view.touchPanel.Update();
    // Held, trigger and repeat get the same word and are overwritten by the next step, so a key
    // counts as pressed for one update.
    game.keys.held = keys;
    game.keys.trigger = keys;
    game.keys.repeat = keys;
    AsHost([&] {
        field.MoveMessage(false);
        // Read after the window has moved, so the choices can run in the very step that brings it
        // to one of these states. In other steps `result` keeps its last value.
        const int state = field.messages.window.state;
        if (field.messages.choices.list != nullptr && (state == 4 || state == 12)) result = field.MoveMessageSelect();
        field.MoveSentence();
        field.MoveEndingMessage();
    });
    // Whatever was made in the scratch list during the step is gone when a test looks.
    releaseMemoryList(kMemoryScratch);
}

bool MessageFixture::StepUntil(MessageState state, int limit) {
    // The state is tested before each step, so a window already there is not moved at all; the
    // return below covers the state reached by the last step.
    for (int i = 0; i < limit; ++i) {
        if (State() == state) return true;
        Step();
    }
    return State() == state;
}

void MessageFixture::TouchDown(float x, float y) {
    view.touchPanel.SetData(static_cast<int>(TouchAction::Down), x, y, 0);
}

void MessageFixture::TouchUp() {
    view.touchPanel.SetData(static_cast<int>(TouchAction::Up), 0, 0, 0);
}

// Costs two updates, which matters to tests that count steps, and leaves only the triggers of the
// second one in the queue.
void MessageFixture::Tap(float x, float y) {
    TouchDown(x, y);
    Step();
    TouchUp();
    Step();
}

void MessageFixture::Draw() {
    // Glyphs made in one pass are drawn from the next: draw once, make them ready, draw again.
    for (int pass = 0; pass < 2; ++pass) {
        // Clearing in each pass leaves just the second drawing in the picture.
        Clear(0x000000FF);
        AsHost([&] {
            field.DrawSentence(&g);
            field.DrawMessage(&g);
            field.DrawMessageSelect(&g);
            field.DrawEndingMessage(&g);
            g.Flush();
        });
        font.Sync(true);
        releaseMemoryList(kMemoryScratch);
    }
}

int MessageFixture::TriggerParam(int type) const {
    for (int i = 0; i < field.triggers.count; ++i) {
        if (field.triggers.records[i].type == type) return field.triggers.records[i].param;
    }
    return -1;
}

int MessageFixture::Triggers(int type) const {
    int n = 0;
    for (int i = 0; i < field.triggers.count; ++i) n += field.triggers.records[i].type == type ? 1 : 0;
    return n;
}

MessageFixture::Ink MessageFixture::InkIn(int x, int y, int w, int h, int threshold) const {
    const std::vector<uint32_t> picture = gl.ReadPixels();
    // The box starts inside out, so the first bright pixel sets all four sides. The rectangle must
    // lie within the surface, as pixels are looked up without a bounds check. A pure red pixel is
    // not ink, because its green and blue are 0.
    Ink ink;
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            const uint32_t argb = picture[static_cast<size_t>(py) * gl.width() + px];
            if (static_cast<int>((argb >> 16) & 0xFF) < threshold || static_cast<int>((argb >> 8) & 0xFF) < threshold ||
                static_cast<int>(argb & 0xFF) < threshold) {
                continue;
            }
            ink.left = std::min(ink.left, px);
            ink.right = std::max(ink.right, px);
            ink.top = std::min(ink.top, py);
            ink.bottom = std::max(ink.bottom, py);
        }
    }
    return ink;
}
