#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "field/FieldClass2.h"
#include "host/HostEnv.h"
#include "qelFramework/graphics/Font.h"
#include "tests/game/services/HostFontFixture.h"
#include "ui/MenuWidget.h"

// The field's text facilities on a real 640 x 384 surface (one pixel a logical unit) with the host's font: message
// tables given in code, the second widget container for the choice list, and one update or draw of the window,
// the choices, the sentences and the ending message at a time. Keys are written into the game's words for one
// update; touches go through the real panel. English (language 1), so texts wrap at spaces.
class MessageFixture : public vyn::test::HostFontFixture {
protected:
    static constexpr uint32_t kConfirm = 0x100020;      // the field's confirm word
    static constexpr uint32_t kWidgetConfirm = 0x1000;  // what the widgets take as confirm
    static constexpr uint32_t kDown = 0x80000;

    MessageFixture();
    ~MessageFixture() override;
    void SetUp() override;
    void TearDown() override;

    // System message n is texts[n].
    void SetSystemTexts(const std::vector<std::string>& texts);
    // Story line n: its text and its speaker ("" none).
    void SetStory(const std::vector<std::pair<std::string, std::string>>& lines);
    // The character-name list that picks a speaker's face.
    void SetCharacterNames(const std::vector<std::string>& names);

    // One update: the touch panel, then the message window, the choice list (while the window waits for it), the
    // sentences and the ending message, with these key words pressed and held.
    void Step(uint32_t keys = 0);
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Steps until the window is in the state; false after `limit` steps.
    bool StepUntil(MessageState state, int limit = 400);
    void TouchDown(float x, float y);
    void TouchUp();
    // Down in one update, up in the next.
    void Tap(float x, float y);
    // One draw of all four on black.
    void Draw();

    const MessageWindow& Window() const { return field.messages.window; }
    MessageState State() const { return static_cast<MessageState>(field.messages.window.state); }
    std::string Shown() const { return field.messages.window.shownText; }
    // How many triggers of the type the last update raised, and the parameter of the first (-1 none).
    int Triggers(int type) const;
    int TriggerParam(int type) const;
    // The box of the pixels brighter than the threshold in every channel within the rectangle; right < 0 when none.
    struct Ink {
        int left = 1 << 16, top = 1 << 16, right = -1, bottom = -1;
    };
    Ink InkIn(int x, int y, int w, int h, int threshold = 200) const;

    FieldClass2& field;
    MenuWidget* second = nullptr;
    int result = 1;  // the choice list's answer in the last update that ran it

private:
    static void FillTable(MyLocalStringArray& table, const std::vector<std::string>& texts);

    std::vector<const char*> story_, speakers_;
    std::vector<std::string> storyTexts_;
};
