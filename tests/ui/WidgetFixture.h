#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

// A zero-filled game object, a view whose touch panel the widgets read, and one widget built in code. Touches go
// through the real panel; keys are written into the game's key words for one update at a time.
class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture() : block_(std::calloc(1, sizeof(GameClass))), game(*static_cast<GameClass*>(block_)) {
        app_.game = &game;
        g_myApplet = &app_;
        view_.touchPanel.Initialize();
        g_MainView = &view_;
    }
    ~WidgetFixture() override {
        delete widget;
        g_MainView = nullptr;
        g_myApplet = nullptr;
        std::free(block_);
    }

    JobsMenuButton* AddButton(int id, int x, int y, int w = 40, int h = 20) {
        auto* button = new JobsMenuButton(JobsMenuButton::kTypeWindow, id, -1, nullptr, x, y, w, h);
        widget->AddItem(button);
        return button;
    }

    // One update: the panel takes the events since the last one, then the widget runs with these key words.
    void Step(uint32_t held = 0, uint32_t trigger = 0, uint32_t repeat = 0) {
        view_.touchPanel.Update();
        game.keys.held = held;
        game.keys.trigger = trigger;
        game.keys.repeat = repeat;
        widget->Update();
    }
    // A key pressed in this update (held, triggered and repeated), then one update without it.
    void PressKey(uint32_t key) {
        Step(key, key, key);
        Step();
    }
    void Down(float x, float y) { view_.touchPanel.SetData(static_cast<int>(TouchAction::Down), x, y, 0); }
    void Move(float x, float y) { view_.touchPanel.SetData(static_cast<int>(TouchAction::Move), x, y, 0); }
    void Up() { view_.touchPanel.SetData(static_cast<int>(TouchAction::Up), 0, 0, 0); }
    // Down in one update, up in the next; the result is that of the release.
    void Tap(float x, float y) {
        Down(x, y);
        Step();
        Up();
        Step();
    }
    bool Fired(int id) const { return widget->resultKind == kResultFired && widget->resultId == id; }

    // A grid of cols x rows whose cells carry the ids given, row by row; the rest of the record is zero.
    static PADMENU Grid(int cols, int rows, std::initializer_list<PADMENU_CELL> cells, int wrap = 0, int flags = 0) {
        PADMENU grid{};
        grid.cols = cols;
        grid.rows = rows;
        grid.wrap = wrap;
        grid.flags = flags;
        grid.cancelId = -1;
        int i = 0;
        for (const PADMENU_CELL& cell : cells) grid.cells[i++] = cell;
        return grid;
    }

private:
    void* block_;
    App app_{};
    QelView view_{};

protected:
    GameClass& game;
    MenuWidget* widget = new MenuWidget;
};
