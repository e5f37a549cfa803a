// The sound test: a title list with play and stop, and coloured lights rising behind it while a title plays.

#include "menu/MenuSoundPlayer.h"

#include "game/GameClass.h"
#include "game/services/SoundPlayer.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/SoundTitleList.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Plays the titles of a list on request and shows coloured lights meanwhile. List taps and the
// play and stop buttons all end in pushButton(), which compares the list's row with the last one
// played to start, switch or stop. The other methods follow stopped_: it decides whether the title
// text is drawn and whether new lights appear. Opening the screen saves the current music and
// turns the loop table off; closing undoes both, so the two methods must stay paired.
constexpr fVector2 kToggleSize{80, 80};
constexpr fVector2 kTogglePlace{45, 162};
constexpr int kPlayingTextX = 230, kPlayingTextY = 28;
constexpr int kFontSize = 12;
constexpr int kDefaultFontSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kLightX = 16, kLightXRange = 608;
constexpr int kLightY = 16, kLightYRange = 352;
constexpr int kAlphaRange = 64;

}  // namespace

// ---- LightEffect ----

void LightEffect::create() {
    GameClass& game = Game();
    const auto r = static_cast<uint32_t>(game.Rand(256));
    const auto g = static_cast<uint32_t>(game.Rand(256));
    const auto b = static_cast<uint32_t>(game.Rand(256));
    const auto a = static_cast<uint32_t>(game.Rand(kAlphaRange) - kAlphaRange) & 0xFFu;  // 192 to 255
    // Red 255, green 128, blue 0 and alpha 192 give 0xFF8000C0.
    color_ = r << 24 | g << 16 | b << 8 | a;
    // x falls between 16 and 623, y between 16 and 367.
    x_ = static_cast<float>(game.Rand(kLightXRange) + kLightX);
    y_ = static_cast<float>(game.Rand(kLightYRange) + kLightY);
    // Colour and place must be set by now, since this overload copies them into the effect.
    create(kEffect);
}

void LightEffect::create(int effect) {
    // Overwrites effect_ without freeing it, so call this only on a light that has none, as
    // updateLights() does.
    effect_ =
        Game().battle.EffectPlay(kEffectSet, effect, static_cast<BTLACT*>(nullptr), static_cast<BTLACT*>(nullptr), 0);
    // Without an effect the light still counts as not created, so a later spawn can try it again.
    if (effect_ == nullptr) return;
    state_ = 1;
    effect_->position = fVector3{x_, y_, 0.0f};
    effect_->colour =
        QelGraphics3D::CalcRGBAColor(static_cast<int>(color_ >> 24), static_cast<int>(color_ >> 16 & 0xFF),
                                     static_cast<int>(color_ >> 8 & 0xFF), static_cast<int>(color_ & 0xFF));
}

void LightEffect::execute() {
    if (effect_ != nullptr) effect_->Exec();
}

void LightEffect::draw(QelGraphics3D* g) {
    if (effect_ != nullptr && g != nullptr) effect_->Draw(*g, nullptr);
}

bool LightEffect::isEnd() const {
    return effect_ != nullptr && effect_->frameCounter >= static_cast<float>(kLastFrame);
}

void LightEffect::release() {
    state_ = 0;
    // An effect no longer in use is not freed again. The pointer is cleared either way, so a
    // second release does nothing more.
    if (effect_ != nullptr && effect_->isUse) Game().battle.FreeEfcCtrl(*effect_);
    effect_ = nullptr;
}

// ---- MenuSoundPlayer ----

void MenuSoundPlayer::doInitialize() {
    GameClass& game = Game();
    // Read before ReserveBGM(0) asks for silence, or the music to return to could be lost.
    savedMusic_ = game.sound.nowBGM.load();
    game.sound.ReserveBGM(0, false);
    createBackButton(backButton_);
    if (makePart(list_, kPartsSoundTitleList) != nullptr) list_->create(kListID);
    if (makePart(playButton_, kPartsButton) != nullptr) {
        playButton_->create(kPlayButtonID, JobsMenuButton::kTypePlay, 0);
        playButton_->setSize(kToggleSize);
        playButton_->setPosition(kTogglePlace);
        playButton_->setShow(true);
    }
    if (makePart(stopButton_, kPartsButton) != nullptr) {
        stopButton_->create(kStopButtonID, JobsMenuButton::kTypeStop, 0);
        stopButton_->setSize(kToggleSize);
        // Play and stop share one place, so only one of them may be shown; play comes first
        // because stopped_ starts true.
        stopButton_->setPosition(kTogglePlace);
        stopButton_->setShow(false);
    }
    // The titles play as recorded, without the game's loop points.
    game.sound.useLoopTable = false;
    if (widget_ != nullptr) {
        const PADMENU grid = backGrid(1, {{kListID, kCellListCursor}});
        widget_->SetPadMenu(0, &grid, kBackButtonId);
    }
    FocusRingClear(game);
}

void MenuSoundPlayer::doTerminate() {
    GameClass& game = Game();
    // Must come before the saved music is reserved below, so that it is requested with the loop
    // table on again.
    game.sound.useLoopTable = true;
    dropPart(stopButton_);
    dropPart(playButton_);
    dropPart(backButton_);
    dropPart(list_);
    // The lights hold effect controls of the shared pool: give them back with the screen.
    for (LightEffect& light : lights_) light.release();
    game.sound.ReserveBGM(savedMusic_, false);
}

void MenuSoundPlayer::drawBG(QelGraphics3D* g) {
    MenuBase::drawBG(g);
    for (LightEffect& light : lights_) light.draw(g);
}

void MenuSoundPlayer::onDraw(QelGraphics3D* g) {
    if (stopped_ || currentIndex_ < 0 || list_ == nullptr) return;
    GameClass& game = Game();
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.SetColor(kWhite);
    game.DrawString(g, list_->getItemMessage(currentIndex_), kPlayingTextX, kPlayingTextY, kAnchorLeftTop);
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

void MenuSoundPlayer::pushButton() {
    if (list_ == nullptr) return;
    currentIndex_ = list_->currentIndex();
    // Pushing row 3 plays it and sets lastIndex_ to 3. Pushing 3 again stops it, while pushing 5
    // skips this branch and switches directly. After a stop, stopped_ makes the same row play
    // again.
    if (!stopped_ && currentIndex_ == lastIndex_) {
        stopped_ = true;
        if (playButton_ != nullptr) playButton_->setShow(true);
        if (stopButton_ != nullptr) stopButton_->setShow(false);
        Game().sound.ReserveBGM(0, false);
        lastIndex_ = currentIndex_;
        // This 0 is not used as a row: onDraw() returns while stopped_ is set, and the next push
        // reads the list again.
        currentIndex_ = 0;
        return;
    }
    stopped_ = false;
    if (playButton_ != nullptr) playButton_->setShow(false);
    if (stopButton_ != nullptr) stopButton_->setShow(true);
    SoundCtrlClass& sound = Game().sound;
    if (const SoundPlayerData* entry = SoundPlayer::getInstance()->getData(currentIndex_)) {
        // A music id wins over a jingle id; an entry with both at 0 reserves silence.
        if (entry->bgmID >= 1) {
            sound.ReserveBGM(entry->bgmID, false);
        } else if (entry->jingleID > 0) {
            sound.ReserveJINGLE(entry->jingleID);
        } else {
            sound.ReserveBGM(0, false);
        }
    }
    lastIndex_ = currentIndex_;
}

void MenuSoundPlayer::onExecute() {
    const int id = tappedID();
    const bool backKey = id < 0 && Game().KeyTrigger(static_cast<int>(Key::Back));
    if (id == kBackButtonId || backKey) {
        MenuSystem::requestClose();
    } else if (id == kListID) {
        // pushButton() reads the row back from the list, so the tapped row has to be stored first.
        if (list_ != nullptr && widget_ != nullptr) list_->setCurrentIndex(widget_->resultParam);
        pushButton();
    } else if (id == kPlayButtonID || id == kStopButtonID) {
        pushButton();
    }
    // Runs on every update, even after a stop, so lights already up can finish.
    updateLights();
}

void MenuSoundPlayer::updateLights() {
    for (LightEffect& light : lights_) {
        light.execute();
        // Freed in the same update that reaches the last frame, so the slot can be reused by the
        // spawn below.
        if (light.isCreated() && light.isEnd()) light.release();
    }
    if (stopped_ || spawnWait_ > 0) {
        // A wait of 3 counts down over three updates and the fourth spawns; a wait of 0 spawns on
        // the very next one. The count also runs down while stopped.
        if (spawnWait_ > 0) --spawnWait_;
        return;
    }
    spawnWait_ = Game().Rand(kSpawnWaitRange);
    for (LightEffect& light : lights_) {
        // Fills the first free slot, at most one per spawn. With all slots taken nothing is added
        // and the new wait still applies.
        if (!light.isCreated()) {
            light.create();
            break;
        }
    }
}

}  // namespace menu
