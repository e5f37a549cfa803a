// A bestiary monster's battle picture and the battle background behind it.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/GameClass.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"
#include "menu/parts/MonsterBookParts.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::monbook {

namespace {

// Sway of a wobbling picture to either side of its resting place, before the random tremble is
// added.
constexpr float kWobbleX = 6.0f, kWobbleY = 4.0f;
constexpr int kTrembleX = 300, kTrembleY = 200;  // Rand ranges, in hundredths
constexpr float kLowBackgroundX = -180.0f, kLowBackgroundRise = 10.0f;

float Degrees(int degrees) {
    return static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

// ---- MonsterImage ----

void MonsterImage::create(int texSlot, int dataID, int monsterID, int /*id*/) {
    texSlot_ = texSlot;
    dataID_ = dataID;
    monsterID_ = monsterID;
    GameClass& game = Game();
    const MonsterBookData* record = MonsterBook::getInstance()->getData(dataID);
    // The bestiary record's own picture wins and is read with variant 0. Without a record, or with
    // an imageID of 0 or less, the enemy record supplies both picture and variant; if that is null
    // too, nothing is read into the slot.
    if (record != nullptr && record->imageID > 0) {
        game.battle.ReadEnemyImage(texSlot, record->imageID, 0);
        return;
    }
    if (const MONSTER_DATA* enemy = game.GetEnemyData(monsterID)) {
        game.battle.ReadEnemyImage(texSlot, enemy->image, enemy->imageVariant);
    }
}

void MonsterImage::drawImage(QelGraphics3D* g, int texSlot, const fVector2& offset) {
    QelTexture* texture = GetTexture(texSlot);
    const MonsterBookData* record = MonsterBook::getInstance()->getData(dataID_);
    // These checks come before the scissor is set, so an early return cannot leave clipping
    // switched on.
    if (g == nullptr || texture == nullptr || !texture->HasName() || record == nullptr) return;
    GameClass& game = Game();
    const int w = texture->width, h = texture->height;
    float x = position_.x + size_.x / 2 - static_cast<float>(w / 2);
    float y = position_.y;
    if ((record->flags & kFlagPictureTop) == 0) y = position_.y + size_.y / 2 - static_cast<float>(h / 2);
    // A picture wider than the box keeps its right edge inside and overflows to the left: with box
    // x 100, width 200 and picture width 260, centring gives 70 and this lowers it to 40. A
    // picture that fits keeps its centred place. The next line pins a too tall picture to the top,
    // so it overflows downwards.
    x = std::min(x, position_.x + size_.x - static_cast<float>(w));
    y = std::max(y, position_.y);
    if ((record->flags & kFlagWobble) != 0) {
        // Random numbers are drawn here, in the drawing pass, as the floating figure trembles per drawn frame.
        const int frame = game.tickCounter;
        // The sway is added after the clamps, so it may push the picture over the box edge, where
        // the scissor cuts it. At 8 and 6 degrees a tick, x repeats every 45 ticks and y every 60,
        // so the whole path closes after 180.
        x += std::cos(Degrees((frame * 8) % 360)) * kWobbleX + static_cast<float>(game.Rand(kTrembleX) / 100);
        y += std::sin(Degrees((frame * 6) % 360)) * kWobbleY + static_cast<float>(game.Rand(kTrembleY) / 100);
    }
    g->SetScissor(static_cast<int>(position_.x), static_cast<int>(position_.y), static_cast<int>(size_.x),
                  static_cast<int>(size_.y));
    game.DrawImage(g, texture, static_cast<int>(x + offset.x), static_cast<int>(y + offset.y), 0, 0, w, h, 0, 255);
    g->ResetScissor();
}

void MonsterImage::drawFront(QelGraphics3D* g) {
    drawImage(g, texSlot_, fVector2{0, 0});
}

// ---- BGImage ----

void BGImage::create(int dataID) {
    dataID_ = dataID;
    const MonsterBookData* record = MonsterBook::getInstance()->getData(dataID);
    if (record != nullptr) Game().battle.LoadBtlBg(record->bgID, 0);
}

void BGImage::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    QelTexture* texture = GetTexture(btl::kBackgroundImageSlot);
    QelEfcCtrl* effect = game.battle.background.bgEffect;
    // A missing record does not stop the drawing here, unlike in drawImage; the background then
    // takes its ordinary place.
    if (g == nullptr || texture == nullptr || !texture->HasName() || effect == nullptr) return;
    const MonsterBookData* record = MonsterBook::getInstance()->getData(dataID_);
    g->SetScissor(static_cast<int>(position_.x), static_cast<int>(position_.y), static_cast<int>(size_.x),
                  static_cast<int>(size_.y));
    float x = 0.0f, y = position_.y / 2;
    if (record != nullptr && (record->flags & kFlagBackgroundLow) != 0) {
        x = kLowBackgroundX;
        y = position_.y / 2 - kLowBackgroundRise;
    }
    // The effect belongs to the battle background, not to this part, so its place is written anew
    // before each draw. With the part at y 60 it stands at (0, 30), or at (-180, 20) for a low
    // background.
    effect->position = fVector3{x, y, 0.0f};
    effect->Draw(*g, nullptr);
    g->ResetScissor();
}

}  // namespace menu::parts::monbook
