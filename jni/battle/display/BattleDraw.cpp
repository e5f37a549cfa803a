// Drawing the battle scene once per drawn frame: the scene states' covers, the scene in its layers, the pause screen,
// the field's timer, the marks and numbers over the actors, the ending's spotlight and closing roll, and the victory
// and item result screens. Nothing here changes the battle's state. Game thread.

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/BattleClass.h"
#include "battle/display/BattleDraw.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Sprite.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

constexpr int kScreenW = 640, kScreenH = 384;
constexpr int kFirstPassLastPriority = 6;  // effects up to it are drawn below the status marks
constexpr float kMirrorShift = -520.0f;    // a back attack mirrors the scene to 520 - x
// The digits sit 16 apart in the strip but are cut 15 wide, so the last column of a cell is not
// drawn. The pitch is also the distance between the two digits on screen.
constexpr int kDigitCell = 15, kDigitPitch = 16;
constexpr int kDigitTexture = 1;

// The ending's perspective view.
constexpr float kEndingFov = 45.0f, kEndingAspect = 1.6666666f, kEndingNear = 1.0f, kEndingFar = 1024.0f;
constexpr int kSpotlightSegments = 48;
constexpr int kSpotlightSteps = 6;  // ending steps 0-5

// Victory steps in which a member's news is shown (scene/Victory.cpp).
constexpr int kWinStepLevelUp = 4;
constexpr int kWinStepNewAbilities = 102, kWinStepAfterAbilities = 103;

// Used for colour channels as well as alpha: 300 becomes 255 and -5 becomes 0, so a value cannot
// leave its byte when the colour is packed.
int Alpha(int alpha) {
    return std::clamp(alpha, 0, 255);
}

// FillRect takes no colour, so the colour has to be set just before it. Fill, Text and Value all
// leave their colour set afterwards; a caller must not count on the earlier one.
void Fill(GameClass& game, QelGraphics3D* g, uint32_t colour, int x, int y, int w, int h) {
    game.SetColor(g, static_cast<int>(colour));
    game.FillRect(x, y, w, h);
}

void FillScreen(GameClass& game, QelGraphics3D* g, uint32_t colour) {
    Fill(game, g, colour, 0, 0, kScreenW, kScreenH);
}

void Text(GameClass& game, QelGraphics3D* g, const char* text, int x, int y, int anchor, uint32_t colour) {
    if (text == nullptr) return;
    game.SetColor(g, static_cast<int>(colour));
    game.DrawString(g, text, x, y, anchor);
}

void Value(GameClass& game, QelGraphics3D* g, int value, int x, int y, int anchor, uint32_t colour) {
    game.SetColor(g, static_cast<int>(colour));
    game.DrawValueString(value, x, y, anchor);
}

// Gives "" for a missing message, so the result can go straight into a "%s" of _sprintf, where a
// null pointer would be undefined behaviour.
const char* MessageText(GameClass& game, int n) {
    const char* text = game.GetSystemMessage(n);
    return text != nullptr ? text : "";
}

// A texture slot that holds a loaded image, or null.
QelTexture* LoadedTexture(int slot) {
    QelTexture* texture = GetTexture(slot);
    return texture != nullptr && texture->HasName() ? texture : nullptr;
}

// Adds the pool's drawn effects of one priority band to the sprite list and draws them in priority order.
void DrawEffectBand(GameClass& game, QelGraphics3D& g, bool upper) {
    // Both bands share this one list, so it is reset before it is filled; otherwise the upper pass
    // would start from what the lower pass left in it.
    QelSpriteManager& sprites = game.spritePool;
    sprites.Reset();
    // The actors and their animations are drawn with the first band; the second holds only effects.
    if (!upper) {
        sprites.SetAnimeManager(game.anmPool);
        sprites.SetObjctManager(game.objPool);
    }
    for (QelEfcCtrl* e = game.efcPool.head; e != nullptr; e = e->next) {
        if (!e->isActive) continue;
        // The comparison puts an active effect in exactly one band: priority 6 gives false and
        // goes with the lower pass, 7 gives true and goes with the upper.
        if ((e->priority > kFirstPassLastPriority) == upper) sprites.SetEffect(e, e->priority);
    }
    sprites.Sort();
    sprites.Draw(g);
}

}  // namespace

int btl::FadeInCoverAlpha(int sceneFrame) {
    // The cover loses 12.75 of alpha a frame: frame 0 gives 255, frame 10 gives 127 and frame 20
    // gives 0. Later frames would go negative and are held at 0.
    return std::clamp((5100 - sceneFrame * 255) / 20, 0, 255);
}

int btl::PauseIcon(int updateCounter) {
    // Each icon stays for eight counts: 0-7 give icon 5, 8-15 give icon 6, and 16 starts again
    // with 5.
    return BattleIcon::PauseFirst + (updateCounter / 8) % 2;
}

Spotlight btl::SpotlightAt(int endingStep, int phaseStep) {
    const int n = phaseStep;
    // s is the progress of step 0 over 30 frames; in later steps it is 1. At step 0, frame 15, it
    // is 0.5, which puts the centre at (390, 194) and the radius at 216.
    const float s = endingStep == 0 ? static_cast<float>(std::min(n, 30)) / 30.0f : 1.0f;
    // The screen's centre is the default, which step 5 keeps. Step 4 has brought the spot back
    // there by its frame 30.
    Spotlight spot{320.0f, 192.0f, 0};
    switch (endingStep) {
        case 0:
            spot.x = 320.0f + s * 140.0f;
            spot.y = 192.0f + s * 4.0f;
            break;
        case 1:
        case 2:
        case 3:
            spot.x = 460.0f;
            spot.y = 196.0f;
            break;
        case 4: {
            const float back = static_cast<float>(std::min(n, 30)) / 30.0f;
            spot.x = 460.0f - back * 140.0f;
            spot.y = 196.0f - back * 4.0f;
            break;
        }
        default: break;
    }
    if (endingStep <= 3) {
        // The opening radius of 384 reaches past the corners, which are about 373 from the centre,
        // so the black closes in from nothing. With s at 1 the radius is 48 and steps 1 to 3 hold
        // it.
        spot.radius = static_cast<int>(384.0f - 336.0f * s);
    } else if (endingStep == 4) {
        // Goes on from the 48 of step 3 and reaches 128 at frame 30, where step 5 begins. Unlike
        // the centre, the radius is not held after frame 30: frame 45 gives 168.
        spot.radius = 48 + 80 * n / 30;
    } else {
        // Opens from 128 to 640 in 30 frames. From frame 15, with a radius of 384, the corners are
        // inside the disc and no black is left.
        spot.radius = 128 + 512 * n / 30;
    }
    return spot;
}

int btl::CountdownNumber(const BTLACT& actor) {
    // The death sentence comes first: an actor that has it shows this count or nothing, even when
    // a prediction is pending too.
    if (actor.Has(Status::DeathSentence)) {
        const float timer = actor.conditionTimer[static_cast<int>(Condition::DeathSentence)];
        // Comes to timer / 60, so 600 shows 10 and anything from 0 to below 60 shows 0.
        const float number = timer / 120.0f * 30.0f / 15.0f;
        // Converting a float that is not finite or does not fit an int is undefined behaviour, so
        // such values are turned away before the cast.
        if (!std::isfinite(number) || number < 0.0f || number > 1.0e9f) return -1;
        return static_cast<int>(number);
    }
    if (actor.prediction.predictionPending != 0)
        return actor.prediction.shownNumber >= 0 ? actor.prediction.shownNumber : -1;
    return -1;
}

DigitPlaces btl::CountdownPlaces(bool party, float x, float y, float offsetY, float width, float height,
                                 bool backAttack) {
    // x is cut to a whole number before half the width comes off, and the result is cut again; y
    // below is cut only once, at the end.
    const int left = static_cast<int>(static_cast<float>(static_cast<int>(x)) - width / 2.0f);
    const int top = static_cast<int>(y + offsetY - height / 2.0f);
    // A party member's number starts at the left edge of its figure. For others the 32-wide pair
    // is centred: x 100 and width 48 give left 76, so the tens go to 84 and the units to 100.
    int at = party ? left : static_cast<int>(static_cast<float>(left) + width / 2.0f - 16.0f);
    const int row = party ? top - 8 : top - 16;
    // A back attack uses the same two places with the digits swapped: 84 and 100 become units and
    // tens. The mirrored scene turns them round again, so the number still reads from left to
    // right.
    if (backAttack) at += kDigitPitch;
    return {at, backAttack ? at - kDigitPitch : at + kDigitPitch, row};
}

void BattleClass::DrawBattleWindow(QelGraphics3D* g, int x, int y, int w, int h, bool second) {
    Game().DrawImageWindow(g, second ? kBattleWindowStyleSecond : kBattleWindowStyle, x, y, w, h, kBattleWindowColour);
}

void BattleClass::BattleSceneDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    // The cover is black when the ending comes next and white otherwise. Start and FadeIn share
    // it, and the fade begins at alpha 255, so the change between the two states does not show.
    const uint32_t cover = flow.battleFlags.Has(BattleFlag::EndingNext) ? kDrawBlack : kDrawWhite;
    switch (flow.sceneState) {
        case Scene::Start: FillScreen(game, g, cover); break;
        case Scene::FadeIn:
            BattleDraw(g);
            FillScreen(game, g, ::WithAlpha(cover, FadeInCoverAlpha(flow.sceneFrame)));
            break;
        case Scene::Main: BattleDraw(g); break;
        case Scene::Result:
            BattleDraw(g);
            BattleResultDraw(g);
            break;
        case Scene::Pause:
            BattleDraw(g);
            DrawPauseScreen(g);
            break;
        case Scene::End:
        case Scene::Restart: break;
    }
    // Drawn last, so the timer stays on top of the covers, the pause screen and the item screen.
    // End and Restart draw no scene, but the timer can still appear in them.
    if (ending.endingBattle == 0) DrawFieldTimer(g);
}

void BattleClass::DrawPauseScreen(QelGraphics3D* g) {
    GameClass& game = Game();
    FillScreen(game, g, ::WithAlpha(kDrawBlack, 160));
    DrawBattleWindow(g, 240, 168, 160, 48, false);
    Text(game, g, kPauseLabel, 320, 192, DrawAnchor::Centre, kDrawWhite);
    // The icon's lower right corner lies 3 units inside that of the box, which ends at (400, 216).
    game.DrawIcon(g, PauseIcon(game.logicTickCounter), 397.0f, 213.0f, DrawAnchor::RightBottom, 0, 184,
                  static_cast<int>(kDrawWhite));
}

// The field's countdown box at the lower left, minutes and seconds with a blinking separator.
void BattleClass::DrawFieldTimer(QelGraphics3D* g) {
    GameClass& game = Game();
    const FieldClass2& field = game.field;
    if (!field.IsTimerExec()) return;
    // The dark box depends only on the timer running; the digits also need the timer to be in
    // view.
    Fill(game, g, ::WithAlpha(kDrawBlack, 128), 0, 255, 76, 20);
    if (!field.IsTimerView()) return;
    // The count is in thirtieths of a second: 4530 gives 4530 / 1800 = 2 minutes and 151 % 60 = 31
    // seconds, shown as 02 and 31. A count below zero shows 00 and 00.
    const int n = std::max(0, field.GetTimeCount());
    // The separator is out for 15 ticks and in for 15. The digits are anchored 8 units to either
    // side of it, so they do not move when it blinks.
    if ((game.tickCounter / 15) % 2 == 1)
        Text(game, g, MessageText(game, BattleSystemMessage::Timer), 38, 257, DrawAnchor::CentreTop, kDrawWhite);
    Text(game, g, game._sprintf("%02d", n / 1800), 30, 257, DrawAnchor::Right, kDrawWhite);
    Text(game, g, game._sprintf("%02d", n / 30 % 60), 46, 257, DrawAnchor::Left, kDrawWhite);
}

void BattleClass::BattleDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    const bool endingPhase = flow.phase == Phase::Ending;
    // Without the depth test the order of the calls decides what covers what, so moving a call in
    // this method changes the picture.
    g->SetDepthTest(false);
    if (endingPhase) {
        g->PushMatrix();
        g->SetMatrixMode(kProjection);
        g->LoadIdentity();
        g->Perspective(kEndingFov, kEndingAspect, kEndingNear, kEndingFar);
        g->SetMatrixMode(kModelView);
        g->LoadIdentity();
        // The distance is 192 / tan(22.5 degrees), about 463.5. From there a 45 degree view takes
        // in 384 units of height and 640 of width at z = 0, so positions on that plane match
        // screen units. The up vector points to negative y because y grows downwards on the
        // screen.
        const float eyeZ = -(320.0f / std::tan(22.5f * 3.14159265f / 180.0f)) / kEndingAspect;
        g->LookAt(fVector3{320.0f, 192.0f, eyeZ}, fVector3{320.0f, 192.0f, 0.0f}, fVector3{0.0f, -1.0f, 0.0f});
        ParticleCtrlWorkDraw(g);
        if (ending.effect != nullptr) ending.effect->Draw(*g, nullptr);
        g->PopMatrix();
    }

    DrawBtlBg(g);
    // Set again so that the layers from here on do not depend on the depth state DrawBtlBg leaves
    // behind.
    g->SetDepthTest(false);
    if (flow.screenColour[3] > 0.0f) {
        auto channel = [&](int k) { return Alpha(static_cast<int>(flow.screenColour[k] * 255.0f)); };
        FillScreen(game, g, static_cast<uint32_t>(GameClass::GetColor(channel(0), channel(1), channel(2), channel(3))));
    }
    // Layer B lies over the background but under the actors; layer C, at the end of the method,
    // also covers the windows.
    ScreenEffectDraw(g, screen.layerB, 0, 0, kScreenW, kScreenH);

    // The mirroring holds only up to the matching PopMatrix, so actors, effects and marks are
    // turned round while messages, menus and windows are not.
    g->PushMatrix();
    if (flow.battleFlags.Has(BattleFlag::BackAttack)) {
        g->Flip(1);
        g->Translate(kMirrorShift, 0.0f, 0.0f);
    }
    // In the ending the particles were already drawn above in the perspective view, so they are
    // left out here.
    if (!endingPhase) ParticleCtrlWorkDraw(g);
    DrawEffectBand(game, *g, false);
    // The test relies on the order of the SceneState values: the marks appear from Main onwards,
    // not under the opening fade.
    if (static_cast<int>(flow.sceneState) >= static_cast<int>(Scene::Main) && flow.phase == Phase::Main)
        StatusDispDraw(g);
    DrawEffectBand(game, *g, true);
    if (endingPhase && ending.endingStep < kSpotlightSteps) DrawSpotlight(g);
    g->PopMatrix();

    if (ending.endingBattle != 0) {
        const int step = ending.endingStep;
        // RollIn to RollOut is tested as a range, so the order of the EndingStep values matters
        // here.
        if (endingPhase && step >= static_cast<int>(EndingStep::RollIn) &&
            step <= static_cast<int>(EndingStep::RollOut))
            DrawClosingRoll(g);
        // The bars take the top and bottom quarter of the screen, each running from opaque black
        // at two corners to alpha 0 at the other two. Drawn after the roll, they fade its lines
        // near both edges.
        g->FillRect(0, 0, kScreenW, 96, kDrawBlack, kDrawBlack, 0, 0);
        g->FillRect(0, 288, kScreenW, 96, 0, 0, kDrawBlack, kDrawBlack);
    } else {
        if (topMessage.topMessageOpen != 0) TopMessageDraw(g);
        bool systemBox = false;
        const bool menuShown = commandMenu.menuAllowed != 0 && commandMenu.menuOpen != 0;
        // An open bottom message takes the place of the command menu, the parameter windows and
        // the system box.
        if (bottomMessage.bottomMessageOpen != 0) {
            BottomMsgDraw(g);
        } else {
            DrawMenuActCursor(g);
            const int state = static_cast<int>(commandMenu.menuState);
            // A list counts as open only while no target is being chosen. The test takes the
            // states from Skills to EquipSecond as one unbroken range of MenuState.
            const bool listOpen = targetWindow.targetSelecting == 0 && menuShown &&
                                  state >= static_cast<int>(MenuState::Skills) &&
                                  state <= static_cast<int>(MenuState::EquipSecond);
            if (listOpen) {
                DrawSkillInfoWindow(g);
            } else {
                DrawPlayerParamWindow(g);
                DrawEnemyParamWindow(g);
                // The box is only noted here and drawn further down, so that it lies over the menu
                // and the target cursor.
                systemBox = true;
            }
            if (menuShown && flow.phase == Phase::Main) BattleMenuDraw(g);
        }
        if (targetWindow.cursorShown != 0 && targetWindow.cursorActor != nullptr)
            DrawTargetCursor(g, targetWindow.cursorActor->slot, 255);
        if (systemBox) {
            DrawBattleWindow(g, 0, 275, 84, 109, false);
            if (systemButtons.systemWidget != nullptr) systemButtons.systemWidget->Draw(*g);
        }
        if (flow.phase == Phase::Victory) BattleScaduleWinDraw(g);
    }
    ScreenEffectDraw(g, screen.layerC, 0, 0, kScreenW, kScreenH);
    g->SetDepthTest(true);
}

// Everything outside a disc round actor 0 goes black; actor 0 itself stays in view over the black.
void BattleClass::DrawSpotlight(QelGraphics3D* g) {
    GameClass& game = Game();
    // phaseStep serves as the frame within the ending step, so the radius and centre follow from
    // the current step and frame alone.
    const Spotlight spot = SpotlightAt(ending.endingStep, flow.phaseStep);
    g->PushMatrix();
    g->Set2DModeMatrix(static_cast<float>(kScreenW), static_cast<float>(kScreenH));
    g->SetClearDepth(1.0f);
    // Depths left by earlier drawing would disturb the test below, which needs one known value
    // everywhere outside the disc.
    g->ClearDepthBuffer();
    g->SetDepthTest(true);
    g->SetDepthFunc(GL_LEQUAL);
    g->SetDepthMask(true);
    // The disc is drawn for its depth and not its colour, which is 0 with alpha 0. It marks the
    // part of the screen the black must leave out.
    g->materialColor = 0x00000000u;
    g->FillCircle(static_cast<int>(spot.x), static_cast<int>(spot.y), static_cast<float>(spot.radius),
                  kSpotlightSegments);
    // From here the stored depths only serve as a mask; the full-screen black must not overwrite
    // them.
    g->SetDepthMask(false);
    // The black passes where the stored depth differs from its own. Inside the disc the two are
    // equal and the scene stays; outside, the cleared 1.0 lets the black through. This needs
    // FillCircle and FillRect to draw at the same depth.
    g->SetDepthFunc(GL_NOTEQUAL);
    FillScreen(game, g, kDrawBlack);
    // The actor was drawn with the first band, and the black has covered whatever reached out of
    // the disc, so it is drawn once more.
    if (act[0].objCtrl != nullptr) act[0].objCtrl->Draw(*g);
    // Depth writing and the usual comparison are put back, and the test is turned off again for
    // the layers BattleDraw still has to draw.
    g->SetDepthMask(true);
    g->SetDepthFunc(GL_LEQUAL);
    g->SetDepthTest(false);
    g->PopMatrix();
}

// The closing roll of one member: its figures slide in from above and out below, its abilities scroll up.
void BattleClass::DrawClosingRoll(QelGraphics3D* g) {
    GameClass& game = Game();
    const BTLACT& actor = act[0];
    const MEMBER_STATUS* member = actor.member;
    if (member == nullptr) return;
    const int u = ending.endingStep == static_cast<int>(EndingStep::RollOut) ? flow.phaseCounter[1] : 0;
    // The figures hang from t. At phaseStep 0 it is -208, which puts the lowest row, t + 80, at
    // -128, above the screen. At 400 the rows run from 104 to 272, and in RollOut u pushes them on
    // downwards.
    const int t = flow.phaseStep - 208 + u;
    const int s = flow.phaseCounter[0];
    constexpr int kLeft = DrawAnchor::Left;

    Text(game, g, member->name, 48, t - 88, kLeft, kDrawWhite);
    const JOB_DATA* job = game.GetJobData(member->job);
    const char* jobName = job != nullptr && job->name != nullptr ? job->name : "";
    // The stored level counts from 0, so a member with level 0 is shown as level 1.
    Text(game, g,
         game._sprintf("%s %2d - %s", MessageText(game, BattleSystemMessage::Level), member->level + 1, jobName), 48,
         t - 48, kLeft, kDrawWhite);
    Text(game, g, MessageText(game, BattleSystemMessage::MaxHp), 48, t, kLeft, kDrawWhite);
    Value(game, g, actor.maxHp, 96, t, kLeft, kDrawWhite);
    Text(game, g, MessageText(game, BattleSystemMessage::MaxMp), 48, t + 40, kLeft, kDrawWhite);
    Value(game, g, actor.maxMp, 96, t + 40, kLeft, kDrawWhite);
    Text(game, g, MessageText(game, BattleSystemMessage::ExperienceTotal), 48, t + 80, kLeft, kDrawWhite);
    Value(game, g, member->experience, 96, t + 80, kLeft, kDrawWhite);

    // The clamp keeps the loop inside the entries whatever the list's count says. The total at the
    // end prints this clamped number.
    const int count = std::clamp(game.abilityList.count, 0, static_cast<int>(std::size(game.abilityList.entries)));
    for (int i = 0; i < count; ++i) {
        // This is the text's y plus 15, so rows are drawn with y from -15 to 383. With s at 100,
        // row 0 has 299 and is drawn at 284; row 5 has 409 and is still below the screen.
        const int shown = 399 - s + 22 * i;
        if (shown < 0 || shown > 398) continue;
        const PASSIVEABILITY_DATA* ability = game.GetPassiveAbilityData(game.abilityList.entries[i]);
        // An entry without data leaves its row empty and still counts in the total.
        if (ability == nullptr) continue;
        const char* name = ability->name != nullptr ? ability->name : "";
        const char* text =
            (ability->abilityFlags & static_cast<int>(AbilityFlag::HasLevel)) != 0
                ? game._sprintf("%s %s%d", name, MessageText(game, BattleSystemMessage::Level), ability->grade)
                : name;
        Text(game, g, text, 400, 384 - s + 22 * i, kLeft, kDrawWhite);
    }
    // The total follows 192 units below the row after the last one. With 10 abilities it enters at
    // s = 413, comes to rest at y 160 from s = 636, and then leaves upwards as u grows.
    const int c = count * 22 - s + 576;
    if (c <= 383)
        Text(game, g, game._sprintf("%s %d", MessageText(game, BattleSystemMessage::AbilityTotal), count), 400,
             std::max(c, 160) - u, kLeft, kDrawWhite);
}

void BattleClass::StatusDispDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    const bool back = flow.battleFlags.Has(BattleFlag::BackAttack);
    // Without a loaded digit texture the numbers are left out, but the status marks are still
    // drawn.
    QelTexture* digits = LoadedTexture(kDigitTexture);
    for (BTLACT& actor : act) {
        const QelObjCtrl* object = actor.objCtrl;
        if (actor.inUse == 0 || object == nullptr || !object->anime.visible) continue;
        if (actor.Has(Status::Petrified | Status::Defeated)) continue;
        if (actor.HasEx(StatusEx::Hidden | StatusEx::Airborne | StatusEx::Away | StatusEx::Removed)) continue;
        const StatusDisplay& display = actor.statusDisplay;
        // Two frames of offset per slot keep the marks of neighbouring actors from moving in step.
        if (display.on != 0 && display.hidden == 0 && display.mark >= 0)
            game.DrawBtlStatusAnime(g, display.mark, actor.slot * 2 + flow.frameCount,
                                    object->position.x + object->offset.x, object->position.y + object->offset.y,
                                    object->flip, 255);
        if (actor.isActing != 0 || digits == nullptr) continue;
        const int n = CountdownNumber(actor);
        if (n < 0) continue;
        const DigitPlaces at = CountdownPlaces(actor.IsParty(), object->position.x, object->position.y,
                                               object->offset.y, object->width, object->height, back);
        // The digits are flipped once more in a back attack, since the mirrored scene would
        // otherwise show them reversed.
        const int flip = back ? 1 : 0;
        // A tens digit of 0 is not drawn, so 7 has no leading zero and stays in the units place.
        // For 42 the cells are cut at 64 and 32.
        if (const int tens = n / 10 % 10; tens != 0)
            game.DrawImage(g, digits, at.tensX, at.y, kDigitPitch * tens, 0, kDigitCell, kDigitCell, flip, 255);
        game.DrawImage(g, digits, at.unitsX, at.y, kDigitPitch * (n % 10), 0, kDigitCell, kDigitCell, flip, 255);
    }
}

void BattleClass::BattleScaduleWinDraw(QelGraphics3D* g) {
    // The totals wait for victory step 2 and give way to the item screen in the Result state.
    if (flow.phaseStep < 2 || flow.sceneState == Scene::Result) return;
    GameClass& game = Game();
    // In a back attack the windows move to the other side: 268 + 372 = 640, flush with the right
    // edge.
    const int x0 = flow.battleFlags.Has(BattleFlag::BackAttack) ? 268 : 0;
    const bool withAp = rewards.abilityPoints > 0;
    DrawBattleWindow(g, x0, 40, 372, 72, false);
    const struct {
        int label, value;
    } totals[3] = {{BattleSystemMessage::Money, rewards.money},
                   {BattleSystemMessage::Experience, rewards.experience},
                   {BattleSystemMessage::AbilityPoints, rewards.abilityPoints}};
    for (int k = 0; k < (withAp ? 3 : 2); ++k) {
        const int y = RewardRowY(withAp, k);
        Text(game, g, MessageText(game, totals[k].label), x0 + 16, y, DrawAnchor::LeftMiddle, kDrawWhite);
        Value(game, g, totals[k].value, x0 + 356, y, DrawAnchor::RightMiddle, kDrawWhite);
    }

    DrawBattleWindow(g, x0, 128, 372, 132, false);
    Text(game, g, MessageText(game, BattleSystemMessage::Name), x0 + 148, 140, DrawAnchor::RightMiddle, kDrawWhite);
    Text(game, g, MessageText(game, BattleSystemMessage::NextLevel), x0 + 248, 140, DrawAnchor::RightMiddle,
         kDrawWhite);
    Text(game, g, MessageText(game, BattleSystemMessage::AbilityPoints), x0 + 356, 140, DrawAnchor::RightMiddle,
         kDrawWhite);
    const int step = flow.phaseStep, counter = flow.phaseCounter[0];
    for (int i = 0; i < kPartySlots; ++i) {
        BTLACT& actor = act[i];
        // An unused slot leaves its row empty, because y follows the slot number; a used slot
        // without a member ends the list.
        if (actor.inUse == 0) continue;
        if (actor.member == nullptr) break;
        const int y = 160 + 20 * i;
        // GetUserMemberString below takes no member, so the member has to be selected first. The
        // last one drawn stays selected after the loop.
        game.SetUserMember(actor.member);
        // In the news steps the counter is the party slot being reported, so only that member's
        // row turns yellow and shows the "up" text in place of its number.
        const bool levelUp = step == kWinStepLevelUp && counter == i;
        const bool newAbilities = (step == kWinStepNewAbilities || step == kWinStepAfterAbilities) && counter == i;
        const char* up = MessageText(game, BattleSystemMessage::Up);
        Text(game, g, levelUp ? up : game.GetUserMemberString(16), x0 + 248, y, DrawAnchor::RightMiddle,
             levelUp ? kDrawYellow : kDrawWhite);
        Text(game, g, newAbilities ? up : game.GetUserMemberString(35), x0 + 356, y, DrawAnchor::RightMiddle,
             newAbilities ? kDrawYellow : kDrawWhite);
        Text(game, g, actor.member->name, x0 + 16, y, DrawAnchor::LeftMiddle, levelUp ? kDrawYellow : kDrawWhite);
    }
}

int btl::RewardRowY(bool withAbilityPoints, int row) {
    // Three rows lie at 56, 76 and 96, two at 66 and 86. Both sets are centred on 76, the middle
    // of the window that runs from 40 to 112.
    return (withAbilityPoints ? 56 : 66) + 20 * row;
}

void BattleClass::BattleResultDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    DrawBattleWindow(g, 0, 0, 640, 32, false);
    Text(game, g, MessageText(game, BattleSystemMessage::Items), 320, 16, DrawAnchor::Centre, kDrawWhite);
    DrawBattleWindow(g, 48, 53, 544, 200, false);
    for (int i = 0; i < kDropKinds; ++i) {
        const int id = rewards.dropIds[i];
        // A skipped kind leaves its cell empty, because the place comes from the index and not
        // from the number of items drawn.
        if (id < 1 || id > 299 || rewards.dropCounts[i] <= 0) continue;
        const ITEM_DATA* item = game.GetItemData(id);
        if (item == nullptr) continue;
        // Even indexes go left and odd ones right, two to a row: index 3 lands at (344, 111).
        const int x = i % 2 == 0 ? 72 : 344, y = 72 + 39 * (i / 2);
        game.DrawIcon(g, game.GetItemIconIndex(*item), static_cast<float>(x), static_cast<float>(y), DrawAnchor::Left,
                      0, 255, static_cast<int>(kDrawWhite));
        Text(game, g, item->name, x + 16, y, DrawAnchor::Left, kDrawWhite);
        Value(game, g, rewards.dropCounts[i], x + 224, y, DrawAnchor::Right, kDrawWhite);
    }
    // Drawn last, so the fade to black covers both windows as well as the scene behind them.
    if (flow.resultAlpha > 0) FillScreen(game, g, ::WithAlpha(kDrawBlack, Alpha(flow.resultAlpha)));
}
