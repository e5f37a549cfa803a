/*
 * Builds a row of party tabs, each a button with the head of a member's figure showing above it.
 * create makes both parts of every tab and keeps the locked state, which check returns all tabs to
 * before it brings out the chosen one. setAnime only moves the figures again, while drawFront lays
 * a shade over tabs that are neither enabled nor toggled. The parts stay owned here until release
 * drops them.
 */
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/PlayerImage.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts {

namespace {

// Equal to the button width, so the tabs touch: they start at x 256, 352, 448 and so on.
constexpr float kStep = 96.0f;
constexpr float kButtonX = 256.0f, kButtonW = 96.0f, kButtonH = 32.0f;
constexpr float kFigureX = 304.0f, kFigureY = 26.0f, kRaisedFigureY = 22.0f;
// Only the head shows above the tab.
constexpr float kHeadX = 280.0f, kHeadY = 2.0f, kHeadW = 90.0f, kHeadH = 26.0f;
// Members drawn smaller stand higher: member 4 and the two conditions that change the picture.
constexpr int kRaisedMember = 4;
constexpr int32_t kRaisedConditions = 0x30;
constexpr ColorWord kLockedShade = 0x00000080;

// Answers the y for the member's current state, 22 when raised and 26 otherwise. An empty position
// has no status to test.
float FigureY(int position) {
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position);
    const bool raised = game.GetPartyMemberID(position) == kRaisedMember ||
                        (member != nullptr && (member->status & kRaisedConditions) != 0);
    return raised ? kRaisedFigureY : kFigureY;
}

}  // namespace

void PartySelectButton::create(const PartySelectButtonCreateParam& ids, bool locked) {
    locked_ = locked;
    for (int i = 0; i < kButtons; ++i) {
        const float step = kStep * static_cast<float>(i);
        if (PlayerImage* image = makeSubPart(images_[i], kPartsPlayerImage)) {
            image->load(i, i + kMemberFigureTextureSlot, true, true, true);
            image->setAnimation(kFigureNormal);
            image->useScissor(true);
            // The clip rectangle does not follow the figure's position, so it needs the same step:
            // 280 for the first tab, 376 for the second.
            image->setScissorRect(kHeadX + step, kHeadY, kHeadW, kHeadH);
            image->setPosition(kFigureX + step, FigureY(i));
            image->setGrey(locked);
        }
        if (Button* button = makeSubPart(buttons_[i], kPartsButton)) {
            button->create(ids.ids[i], JobsMenuButton::kTypePartyTab, 0);
            button->setSize(kButtonW, kButtonH);
            button->setPosition(kButtonX + step, 0.0f);
            button->enableCheck(true);
            button->setEnable(!locked);
        }
    }
}

void PartySelectButton::check(int index, bool on) {
    // Every tab goes back to the locked state first, so the previous choice needs no remembering.
    // An index out of range then simply leaves no tab chosen.
    for (int i = 0; i < kButtons; ++i) {
        if (images_[i] != nullptr) images_[i]->setGrey(locked_);
        if (buttons_[i] != nullptr) {
            buttons_[i]->setEnable(!locked_);
            buttons_[i]->check(false);
        }
    }
    if (index < 0 || index >= kButtons) return;
    if (images_[index] != nullptr) images_[index]->setGrey(false);
    if (buttons_[index] != nullptr) {
        // The chosen tab is enabled and ungreyed even when the row is locked. The on argument sets
        // only its check, so check(2, false) on a locked row still leaves tab 2 enabled.
        buttons_[index]->setEnable(true);
        buttons_[index]->check(on);
    }
}

// FigureY depends on the member's conditions, so call this after they change. It moves the figures
// but does not reload their pictures.
void PartySelectButton::setAnime() {
    for (int i = 0; i < kButtons; ++i) {
        if (images_[i] != nullptr) images_[i]->setPosition(kFigureX + kStep * static_cast<float>(i), FigureY(i));
    }
}

void PartySelectButton::release() {
    for (PlayerImage*& image : images_) dropSubPart(image);
    for (Button*& button : buttons_) dropSubPart(button);
}

// Buttons that take no input and are not the chosen one are shaded.
void PartySelectButton::drawFront(QelGraphics3D* g) {
    if (g == nullptr) return;
    for (const Button* button : buttons_) {
        const JobsMenuButton* item = button != nullptr ? button->item() : nullptr;
        // A toggled tab stays bright even when disabled, so the current choice remains visible.
        if (item == nullptr || item->isEnable || item->isToggled) continue;
        g->materialColor = kLockedShade;
        g->FillRect(static_cast<int>(item->position.x), static_cast<int>(item->position.y),
                    static_cast<int>(item->size.x), static_cast<int>(item->size.y));
    }
}

}  // namespace menu::parts
