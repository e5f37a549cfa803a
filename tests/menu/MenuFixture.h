#pragma once

#include <iterator>

#include "menu/MenuSystem.h"
#include "tests/ui/WidgetFixture.h"

// A zero-filled game with an empty party and a menu system reset as at start-up; whatever a test leaves in the
// menu's slots is released while the widget still exists.
class MenuFixture : public WidgetFixture {
protected:
    MenuFixture() {
        std::fill(std::begin(game.state.party), std::end(game.state.party), kNoMember);
        menu::MenuSystem::initialize();
    }
    ~MenuFixture() override {
        menu::MenuSystem::deletePartsAll();
        menu::MenuSystem::instance_ = menu::MenuSystem{};
    }

    static int OccupiedSlots() {
        int n = 0;
        for (const auto* part : menu::MenuSystem::instance_.parts_) n += part != nullptr ? 1 : 0;
        return n;
    }
};
