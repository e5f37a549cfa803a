// The shop's four members, each reacting to the piece of equipment (or the magic) on the current row. The
// reaction to equipment is worked out on a copy of each member record, so browsing never changes a member.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/ShopParts.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::shop {

namespace {

constexpr fVector2 kSize{120, 264}, kPlace{0, 72};
constexpr int kAnimationStill = 0, kAnimationBetter = 14, kAnimationWorse = 3;
constexpr float kIconRight = 16.0f, kIconDown = 8.0f;

}  // namespace

CharacterWindow::CharacterWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    // create reads the size and position for the frame, the row height and the figures, so they
    // are set here first.
    size_ = kSize;
    position_ = kPlace;
    basePosition_ = kPlace;
}

void CharacterWindow::create(int windowID, eType type) {
    viewType_ = type;
    if (makeSubPart(window_, kPartsWindow) != nullptr) {
        window_->setSize(size_);
        window_->setPosition(position_);
        window_->create(windowID, JobsMenuButton::kTypeFrame, 0);
        // The window serves as a frame only and is disabled.
        window_->setEnable(false);
    }
    // The height is shared equally: with four members, 264 / 4 = 66 each.
    const float row = size_.y / kMembers;
    for (int i = 0; i < kMembers; ++i) {
        if (makeSubPart(images_[i], kPartsPlayerImage) == nullptr) continue;
        // Each member loads into a texture slot of its own, and the still animation is set only
        // when load answers non-zero.
        if (images_[i]->load(i, i + kMemberFigureTextureSlot, true, true, true) != 0) {
            images_[i]->setAnimation(kAnimationStill);
        }
        // Figures stand at the centre of their share: member 1 is at x 60, y 72 + 66 + 33 = 171.
        images_[i]->setPosition(position_.x + size_.x / 2, position_.y + static_cast<float>(i) * row + row / 2);
    }
}

void CharacterWindow::setSelectItem(int item) {
    selectItem_ = item;
    // The type given to create decides whether the number is taken as an item or as a magic, so
    // create must come first.
    if (viewType_ == kItems) {
        updateSelectItem(item);
    } else {
        updateSelectMagic(item);
    }
}

void CharacterWindow::updateSelectItem(int item) {
    GameClass& game = Game();
    for (int i = 0; i < kMembers; ++i) {
        // Reset before the checks below, so a member they skip does not keep the mark of the
        // previously selected row.
        setIcon(i, kIconNone);
        const MEMBER_STATUS* member = game.GetPartyMemberData(i);
        if (member == nullptr) continue;
        MEMBER_STATUS trial = *member;
        int difference = 0;
        bool worn = false;
        if (!game.CalcEquipUpdateValue(trial, item, difference, worn)) continue;
        // Worn is tested first and wins over any difference in value.
        if (worn) {
            setIcon(i, kIconWorn);
        } else if (difference > 0) {
            setIcon(i, kIconBetter);
        } else if (difference < 0) {
            setIcon(i, kIconWorse);
        } else {
            setIcon(i, kIconSame);
        }
    }
}

void CharacterWindow::updateSelectMagic(int magic) {
    const MGC_DATA* record = Game().GetMgcData(magic);
    for (int i = 0; i < kMembers; ++i) {
        setIcon(i, kIconNone);
        // In the magic view the animation alone marks a member who can use it; the icon stays at
        // none. It must follow setIcon, which sets the figure back to still.
        if (record != nullptr && AbilityManager::isEquipAbilityForMagicType(i, record->type) && images_[i] != nullptr) {
            images_[i]->setAnimation(kAnimationBetter);
        }
    }
}

// Keeps icon and animation in step: better and worse have their own motions, while same and worn
// leave the figure still. An icon value not listed is stored as none.
void CharacterWindow::setIcon(int index, int icon) {
    if (index < 0 || index >= kMembers) return;
    int animation = kAnimationStill;
    switch (icon) {
        case kIconSame:
        case kIconWorn: break;
        case kIconBetter: animation = kAnimationBetter; break;
        case kIconWorse: animation = kAnimationWorse; break;
        default: icon = kIconNone; break;
    }
    icons_[index] = icon;
    if (images_[index] != nullptr) images_[index]->setAnimation(animation);
}

void CharacterWindow::release() {
    for (PlayerImage*& image : images_) dropSubPart(image);
    dropSubPart(window_);
}

void CharacterWindow::drawFront(QelGraphics3D* g) {
    // In the item view, anything that is not equipment leaves the icons undrawn and the animations
    // paused.
    if (viewType_ == kItems && !ItemManager::isEquipItem(selectItem_)) return;
    GameClass& game = Game();
    const float row = size_.y / kMembers;
    for (int i = 0; i < kMembers; ++i) {
        // Drawing is what advances the figures, so this comes before the icon check and runs for
        // members without an icon too.
        if (images_[i] != nullptr) images_[i]->updateAnimation();
        if (icons_[i] < 0) continue;
        // The icon sits 16 right of and 8 below the figure's centre: for member 0 at x 76, y 72 +
        // 33 + 8 = 113.
        game.DrawIcon(g, icons_[i], position_.x + size_.x / 2 + kIconRight,
                      position_.y + static_cast<float>(i) * row + row / 2 + kIconDown, kAnchorLeftTop, 0, 255,
                      static_cast<int>(0xFFFFFF00u));
    }
}

}  // namespace menu::parts::shop
