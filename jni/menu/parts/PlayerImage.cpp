/*
 * Makes a member's job model into a texture slot and draws it as an animated figure. The load
 * methods differ in where the member record comes from: the running party, a save slot or a member
 * id. All of them end in LoadFigure, which shares a per-slot model cache with the rest of the game
 * and resets the animation, so a caller picks its animation after loading. Drawing happens in the
 * front or the back pass, as the draw group says.
 */
#include "menu/parts/PlayerImage.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts {

namespace {

constexpr ColorWord kGreyTint = 0x808080FF;

// Makes the member's job model into texture slot `texSlot` for `anime`, reloading the picture only when the slot's
// cached model differs; the image list of the previous figure is freed first.
int LoadFigure(QelAnmCtrl& anime, MEMBER_STATUS& member, int texSlot, bool dead, bool alive, bool flag) {
    // Keeps the cache index below in range; on 0 the current figure is left untouched.
    if (texSlot < 0 || texSlot >= kTextureSlots) return 0;
    GameClass& game = Game();
    anime.Release();
    // A reference, so the model answered by the read becomes the slot's cached value for the next
    // load.
    int32_t& cached = game.jobModelCache[texSlot];
    cached = game.ReadPlayerJobModel(member, anime, texSlot, cached, dead, alive, member.status, flag);
    anime.SetAnimeID(kFigureNormal);
    return 1;
}

}  // namespace

PlayerImage::PlayerImage(MenuWidget* owner) : MenuPartsBase(owner), anime_{} {
    anime_.Initialize();
}

int PlayerImage::load(int position, int texSlot, bool dead, bool alive, bool flag) {
    if (position < 0 || position >= kPartySize) return 0;
    MEMBER_STATUS* member = Game().GetPartyMemberData(position);
    if (member == nullptr) return 0;
    if (LoadFigure(anime_, *member, texSlot, dead, alive, flag) == 0) return 0;
    member_ = position;
    // Hands the part's stored place to the figure, so a position set before loading still counts.
    setPosition(position_);
    return 1;
}

int PlayerImage::load(int position, int texSlot, int slot, bool dead, bool alive, bool flag) {
    if (slot == kRunningGame) return load(position, texSlot, dead, alive, flag);
    // A saved member is read into a local copy, while the running game's own record is used
    // directly in the other overload.
    MEMBER_STATUS member;
    if (getStatus(member, position, slot) == 0) return 0;
    if (LoadFigure(anime_, member, texSlot, dead, alive, flag) == 0) return 0;
    member_ = position;
    setPosition(position_);
    return 1;
}

int PlayerImage::loadMemberImage(int memberID, int texSlot, bool dead, bool alive, bool flag) {
    MEMBER_STATUS* member = Game().GetMember(memberID);
    if (member == nullptr) return 0;
    if (LoadFigure(anime_, *member, texSlot, dead, alive, flag) == 0) return 0;
    // The figure was chosen by member id, so there is no party position to report; member()
    // answers -1 although a figure is loaded.
    member_ = -1;
    setPosition(position_);
    return 1;
}

void PlayerImage::setAnimation(int id) {
    anime_.SetAnimeID(id);
}

int PlayerImage::getAnimation() const {
    return anime_.animationID;
}

void PlayerImage::updateAnimation() {
    anime_.Exec();
}

void PlayerImage::setScissorRect(float x, float y, float w, float h) {
    scissorRect_[0] = x;
    scissorRect_[1] = y;
    scissorRect_[2] = w;
    scissorRect_[3] = h;
}

void PlayerImage::setPriority(int priority) {
    anime_.priority = priority;
}

// Frees the figure but keeps the part itself, which can be loaded again.
void PlayerImage::release() {
    anime_.Release();
    member_ = -1;
}

void PlayerImage::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void PlayerImage::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
    // The figure draws from its own position, so both must change together; the two-float overload
    // comes through here for that reason.
    anime_.position = fVector3{position.x, position.y, 0.0f};
}

void PlayerImage::drawFront(QelGraphics3D* g) {
    if (drawGroup_ == kDrawFront) drawFigure(g, grey_);
}

void PlayerImage::drawBack(QelGraphics3D* g) {
    // The grey setting is ignored in the back group.
    if (drawGroup_ == kDrawBack) drawFigure(g, false);
}

void PlayerImage::drawFigure(QelGraphics3D* g, bool grey) {
    if (g == nullptr) return;
    if (useScissor_) {
        // The rectangle is passed on as stored, so moving the part does not move its clipping.
        g->SetScissor(static_cast<int>(scissorRect_[0]), static_cast<int>(scissorRect_[1]),
                      static_cast<int>(scissorRect_[2]), static_cast<int>(scissorRect_[3]));
    }
    // The tint is put on for this one draw and the former colour restored, so it does not stay on
    // the figure.
    const ColorWord colour = anime_.colour;
    if (grey) anime_.colour = kGreyTint;
    anime_.Draw(*g);
    anime_.colour = colour;
    if (useScissor_) g->ResetScissor();
}

FigureState figureStateOf(int position, int slot) {
    // Dead is tested first because a member without hit points would also pass the weakened test.
    // With 80 maximum hit points and no conditions, 0 is dead, 10 is weak and 11 is normal.
    if (isPlayerDead(position, slot)) return {true, false, kFigureDead};
    if (isPlayerDown(position, slot)) return {false, true, kFigureWeak};
    return {false, true, kFigureNormal};
}

}  // namespace menu::parts
