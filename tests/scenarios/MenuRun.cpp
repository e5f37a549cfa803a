/*
 * Drives a game fixture for the menu scenarios, turning updates, logical points and conditions
 * into its steps, surface pixels and bounded runs. Key and TapAt let three updates pass after the
 * input, so callers read the state that follows it. PressUntil and NewGameByTouch build on these
 * two, and AtTitle on Until.
 */
#include "tests/scenarios/MenuRun.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "game/scenes/MainMode.h"
#include "menu/MenuBase.h"
#include "ui/MenuWidget.h"

namespace {

vyn::test::GameOptions SampleOnLogicalSurface(const std::string& saveDirectory) {
    vyn::test::GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    options.saveDirectory = saveDirectory;
    options.width = 640;
    options.height = 384;
    return options;
}

}  // namespace

MenuRun::MenuRun(const std::string& saveDirectory) : MenuRun(SampleOnLogicalSurface(saveDirectory)) {}
// The width alone sets the scale: at 1280 wide it is 2, so a tap at (320, 192) lands on pixel
// (640, 384).
MenuRun::MenuRun(const vyn::test::GameOptions& options)
    : run_(options), surfacePerUnit_(static_cast<float>(options.width) / 640.0f) {}

MenuItem* MenuRun::Find(int kind, int id) {
    if (!menus().IsOpen() || menus().currentScreen_->widget() == nullptr) return nullptr;
    for (MenuItemNode* node = menus().currentScreen_->widget()->items.list.head; node != nullptr; node = node->next) {
        if (node->item->kind == kind && (id < 0 || node->item->id == id)) return node->item;
    }
    return nullptr;
}

void MenuRun::Key(int bits) {
    run_.Press(bits, 4);
    Updates(3);
}

bool MenuRun::PressUntil(int bits, const std::function<bool()>& done, int presses) {
    for (int i = 0; i < presses; ++i) {
        // Tested before each press, so a condition that already holds sends no key.
        if (done()) return true;
        Key(bits);
    }
    return done();
}

void MenuRun::TapAt(float x, float y) {
    run_.Tap(x * surfacePerUnit_, y * surfacePerUnit_, 4);
    Updates(3);
}

bool MenuRun::Until(const std::function<bool()>& done, int updates) {
    return run_.RunUntil(done, 2 * updates);
}

bool MenuRun::AtTitle() {
    return Until([this] { return mode() == static_cast<int>(MainMode::Title) && !game().IsWipeActive(); }, 450);
}

void MenuRun::NewGameByTouch(menu::eMenuType screen) {
    ASSERT_TRUE(AtTitle());
    TapAt(320, 192);
    // The music is checked before each tap, so tapping ends once it has stopped.
    for (int i = 0; i < 4 && game().sound.nowBGM != 0; ++i) TapAt(320, 288);
    ASSERT_EQ(game().sound.nowBGM, 0);
    game().ModeChange(static_cast<int>(MainMode::Field), true);
    Updates(2);
    menu::MenuSystem::startup(screen);
    Updates(20);
    ASSERT_EQ(this->screen(), screen);
}

std::string MenuRun::DialogText() {
    const char* text = game().IsDialogExec() ? game().dialog.message : nullptr;
    // A std::string must not be built from a null pointer, so no dialog or no message gives an
    // empty text.
    return text != nullptr ? text : "";
}

double MenuRun::MusicLevel() {
    const std::vector<int16_t> samples = run_.Sound(22050);
    double sum = 0.0;
    // Absolute values keep the wave's halves from cancelling: -100 and 100 average 100, not 0.
    for (const int16_t s : samples) sum += std::abs(static_cast<int>(s));
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}
