// The title mode: the logo effect and the title music, the press-to-start banner, then the title menu with its main
// buttons (continue, load, new game) and the icon buttons along the edges, which hand over to the menus, the field
// or the host's own screens. Game thread only.

#include <iterator>

#include "game/GameClass.h"
#include "game/services/Achievements.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/animation/AnmData.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 384;
constexpr ColorWord kOpaqueBlack = 0x000000FF;
constexpr ColorWord kWhite = 0xFFFFFFFF;

// Message ids are kept as plain ints because GetSystemMessage and the tables here work with ints;
// the conversion happens at compile time.
constexpr int Text(SystemText text) {
    return static_cast<int>(text);
}
constexpr int kCopyrightText = Text(SystemText::TitleFooter);
constexpr int kPressToStartText = Text(SystemText::StartBanner);
constexpr int kPressToStartTvText = Text(SystemText::StartBannerTv);
constexpr int kNewGameText = Text(SystemText::NewGame);
constexpr int kLoadText = Text(SystemText::LoadGame);
constexpr int kContinueText = Text(SystemText::ContinueGame);

constexpr int kLogoEffectLanguageVariant[2] = {1, 2};  // game language 0, any other
constexpr fVector3 kLogoPosition{0.0f, -100.0f, 0.0f};

// The main buttons, centred as a column on y 288.
constexpr int kMainButtonX = 248;
constexpr int kMainButtonW = 144;
constexpr int kMainButtonH = 48;
constexpr int kMainColumnCentre = 288;
constexpr uint32_t kMainTextColor = 0x404040FF;
constexpr uint32_t kMainGlowColor = 0xA000A020;

// One edge icon. Its id is what ActOnTitleButton receives when the icon fires, while the icon
// frame only selects the picture, so the two numbers are independent.
struct IconButton {
    TitleButton id;
    int icon;  // frame of the title icons' animation
    int x, y;
};
constexpr int kIconButtonSize = 64;
constexpr IconButton kIconButtons[] = {
    {TitleButton::Achievements, 8, 573, 317}, {TitleButton::Help, 2, 578, 252},
    {TitleButton::Bestiary, 1, 508, 322},     {TitleButton::SoundTest, 0, 508, 252},
    {TitleButton::PrivacyPolicy, 10, 0, 138}, {TitleButton::SignIn, 6, 0, 197},
    {TitleButton::Download, 7, 0, 256},       {TitleButton::Cloud, 9, 573, 0},
    {TitleButton::WebPortal, 4, 0, 320},
};

// The three cursor grids, one column each.
constexpr int kGridCellFlags[3] = {kCellArrivalTap, kCellHand | kCellSound, kCellHand | kCellSound};
// Indexed by grid number like kGridCellFlags: 0 is the main column, 1 the right icons, 2 the left
// icons. The three id lists below must be installed under the same numbers.
constexpr int kGridFlags[3] = {kGridActivateOnEnter, 0, 0};
constexpr TitleButton kGridMain[] = {TitleButton::Continue, TitleButton::Load, TitleButton::NewGame};
constexpr TitleButton kGridRight[] = {TitleButton::SoundTest, TitleButton::Help, TitleButton::Bestiary,
                                      TitleButton::Achievements, TitleButton::Cloud};
constexpr TitleButton kGridLeft[] = {TitleButton::SignIn, TitleButton::Download, TitleButton::WebPortal,
                                     TitleButton::PrivacyPolicy};
constexpr int kGridStartId = static_cast<int>(TitleButton::Continue);

// The press-to-start banner.
constexpr int kBannerCentreX = 328;
constexpr int kBannerTopY = 292;
constexpr int kBannerMiddleY = 304;
constexpr int kBannerBandH = 12;
constexpr int kBannerCapRadius = 24;
constexpr int kBannerCapSteps = 8;
constexpr ColorWord kBannerColor = 0xA000A020;
// The same colour as kBannerColor with the last byte, the opacity, at zero. A gradient between the
// two therefore fades out without shifting the hue.
constexpr ColorWord kBannerClear = 0xA000A000;
constexpr int kBannerTextX = 320;
constexpr int kBlinkPeriod = 30;
// Of each 30 ticks the banner shows for the first 20 and is hidden for the other 10.
constexpr int kBlinkShown = 20;

constexpr int kFooterY = 370;
constexpr int kFooterCentringWidth = 622;  // the footer (icon and text) is centred in this width, then follows the logo
constexpr int kFooterIcon = 5;
constexpr int kFooterFontSize = 10;
constexpr int kNormalFontSize = 16;

constexpr int kAnchorCentre = 0x12;
constexpr int kAnchorLeftMiddle = 0x11;
constexpr int kHandOffsetX = 16;
constexpr int kHandOffsetY = 12;

// Decides whether the sound test is offered: one existing slot with the cleared flag is enough.
// The exists test comes first, so the flag word of an empty slot is not considered.
bool AnyClearedSlot(const SaveSlotTable& table) {
    for (const SAVE_SLOT_INFO& slot : table.slots) {
        if (slot.exists && (slot.fieldFlagWord & static_cast<int>(FieldFlagWord::GameCleared)) != 0) return true;
    }
    return false;
}

// A missing effect counts as finished. Otherwise the press-to-start banner, which waits for this,
// would not appear when the logo could not be played.
bool LogoFinished(const QelEfcCtrl* effect) {
    return effect == nullptr || effect->frameCounter >= static_cast<float>(effect->data.length);
}

void SetFontShadow(QelFont* font, bool on) {
    if (font != nullptr) font->shadow = on;
}

// Builds a one-column grid with a row for each id, top to bottom in list order, and installs it as
// grid n. The number n also selects the flags, so it must stay within 0 to 2, and count must fit
// the cell array of PADMENU.
void InstallGrid(MenuWidget& widget, int n, const TitleButton* ids, int count) {
    PADMENU grid{};
    grid.wrap = 1;
    grid.flags = kGridFlags[n];
    grid.cols = 1;
    grid.rows = count;
    for (int i = 0; i < count; ++i) grid.cells[i] = {static_cast<int32_t>(ids[i]), kGridCellFlags[n]};
    grid.cancelId = -1;
    widget.SetPadMenu(n, &grid, kGridStartId);
}

}  // namespace

// Builds everything the title's tick and draw use; TitleSceneEnd gives it back. The widget has to
// exist before SetTitleSceneSelectMode, which adds no buttons without one, and the effect work has
// to be set up before the logo is played from it.
void GameClass::TitleSceneInit() {
    backKeyLatch = false;
    sound.ReserveBGM(0, false);
    LoadSystemImage(kTitleSystemImage);
    title.widget = new MenuWidget;
    title.widget->Initialize();
    battle.InitEffectWork(kTitleEffectSlots);
    title.frameCounter = 0;
    title.logoPosition = kLogoPosition;
    title.waitCounters[0] = title.waitCounters[1] = 0;
    title.logoEffect =
        battle.EffectPlay(kTitleEffectSet, kLogoEffectLanguageVariant[language == 0 ? 0 : 1], nullptr, nullptr, 0);
    // The title runs, draws and gives back its logo itself.
    if (QelEfcCtrl* logo = title.logoEffect; logo != nullptr) {
        logo->isAutoRelease = false;
        logo->isActive = false;
        logo->position = title.logoPosition;
    }
    SetTitleSceneSelectMode();
    scene.step = static_cast<int32_t>(TitleStep::Starting);
    // Every entry prepares a fresh new game, which a load or a resume overwrites.
    GameStart();
}

// Rebuilds the whole menu from the present save state. The widget is emptied and initialised again
// first, so a repeated call replaces the buttons instead of adding a second set.
void GameClass::SetTitleSceneSelectMode() {
    // Read before anything below asks about saves, since the choice of buttons depends on the
    // answers.
    LoadSaveInfo(true);
    if (MenuWidget* widget = title.widget; widget != nullptr) {
        widget->Finalize();
        widget->Initialize();

        struct MainButton {
            TitleButton id;
            int text;
            bool shown;
        };
        const MainButton mains[] = {{TitleButton::Continue, kContinueText, IsSusupendSaveEnable()},
                                    {TitleButton::Load, kLoadText, IsSaveEnable()},
                                    {TitleButton::NewGame, kNewGameText, true}};
        // The buttons are counted first because the column's top depends on how many there are.
        int shown = 0;
        for (const MainButton& main : mains) shown += main.shown ? 1 : 0;
        int k = 0;
        for (const MainButton& main : mains) {
            if (!main.shown) continue;
            // Centres the visible buttons on y 288 without gaps for the hidden ones. With three
            // shown the tops are 288 - 72 = 216, then 264 and 312; with New Game alone the top is
            // 264 and the button spans 264 to 312.
            const int y = kMainColumnCentre - shown * kMainButtonH / 2 + k++ * kMainButtonH;
            auto* button = new JobsMenuButton(JobsMenuButton::kTypeGlow, static_cast<int>(main.id), -1,
                                              GetSystemMessage(main.text), kMainButtonX, y, kMainButtonW, kMainButtonH);
            button->tapMode = kTapSecondTap;
            button->messageColor = kMainTextColor;
            button->glowColor = kMainGlowColor;
            widget->AddItem(button);
        }

        for (const IconButton& icon : kIconButtons) {
            // Icons are wanted unless a condition below says no: the bestiary needs at least one
            // kind of monster killed, the sound test a cleared save, and the web portal a device
            // other than Android TV.
            bool wanted = true;
            if (icon.id == TitleButton::Bestiary) wanted = MonsterBook::getInstance()->getKillMonsterTypeCount() > 0;
            if (icon.id == TitleButton::SoundTest) wanted = AnyClearedSlot(slotTable);
            if (icon.id == TitleButton::WebPortal) wanted = !IsDeviceAndroidTV();
            if (!wanted) continue;
            auto* button = new JobsMenuButton(JobsMenuButton::kTypeTitleIcon, static_cast<int>(icon.id), -1, nullptr,
                                              icon.x, icon.y, kIconButtonSize, kIconButtonSize);
            button->tapMode = kTapConfirm;
            button->typeIconId = icon.icon;
            widget->AddItem(button);
        }

        // The grids list their full set of ids, including buttons that were not added above, so
        // the lists need no change when a button is left out.
        InstallGrid(*widget, 0, kGridMain, static_cast<int>(std::size(kGridMain)));
        InstallGrid(*widget, 1, kGridRight, static_cast<int>(std::size(kGridRight)));
        InstallGrid(*widget, 2, kGridLeft, static_cast<int>(std::size(kGridLeft)));
        // Left and Right step between the grids by number, which is why the right-hand icons are
        // grid 1, directly after the main column.
        PADDIRECT direct{};
        direct.entries[0] = {static_cast<int32_t>(Key::Left), 0, kDirectPreviousGrid};
        direct.entries[1] = {static_cast<int32_t>(Key::Right), 0, kDirectNextGrid};
        widget->SetPadDirect(&direct);
    }
    focusIndex = 0;
    focusCount = 0;
}

void GameClass::GameStart() {
    InitGameData();
    ReadStartData();
}

// Leaves x, y, w and h untouched when the title icons' animation is not loaded, so the caller
// should give them usable values beforehand.
void GameClass::GetTitleIconRect(int anim, int& x, int& y, int& w, int& h) {
    constexpr int titleIcons = static_cast<int>(SystemAnimation::Title);
    if (systemAnimations.data == nullptr || systemAnimations.count <= titleIcons) return;
    systemAnimations.data[titleIcons].GetUVDataSize(anim, x, y, w, h);
}

namespace {

// Carries out a fired button. Most cases only start a menu or call the host; New Game leaves for
// the field, and the cloud and privacy buttons move the title to another step. An id without a
// case does nothing.
void ActOnTitleButton(GameClass& game, TitleButton id) {
    switch (id) {
        case TitleButton::NewGame:
            // The music is stopped and both scenario numbers go back to 0 before the field map
            // starts, so the new game begins from the first scenario.
            game.sound.Stop(static_cast<int>(SoundTrack::Music), false);
            game.state.highestScenario = 0;
            game.field.scenario = 0;
            game.field.FieldMapStart(0, true);
            break;
        case TitleButton::Load:
            // Asked again at the moment of the press, as the button reflects only the state when
            // the menu was built.
            if (game.IsSaveEnable()) menu::MenuSystem::startup(menu::kMenuLoad);
            break;
        case TitleButton::Continue:
            // The load type is set before the menu starts, so that the confirmation opens for the
            // suspend record.
            menu::MenuLoadConfirm::setLoadType(menu::MenuLoadConfirm::kSuspendRecord);
            menu::MenuSystem::startup(menu::kMenuLoadConfirm);
            break;
        case TitleButton::WebPortal: OpenURL(kPortalAddress); break;
        case TitleButton::Help: menu::MenuSystem::startup(menu::kMenuHelp); break;
        case TitleButton::SoundTest: menu::MenuSystem::startup(menu::kMenuSoundTest); break;
        case TitleButton::Achievements: ShowAchievements(); break;
        case TitleButton::Bestiary: menu::MenuSystem::startup(menu::kMenuBestiary); break;
        case TitleButton::SignIn:
            // One button serves both ways: it signs out when the achievements service reports all
            // is well and signs in otherwise.
            if (IsAllOKAchievement()) {
                SignOutGoogle();
            } else {
                SignInGoogle();
            }
            break;
        case TitleButton::Download: StartDownload(); break;
        case TitleButton::Cloud:
        case TitleButton::PrivacyPolicy:
            game.sound.Stop(static_cast<int>(SoundTrack::Music), false);
            // A black out-half of 12 ticks with no in-half, aimed at the title mode itself. The
            // step set next is what makes TitleScene open the host screen rather than show the
            // menu again.
            game.SetWipe(static_cast<int>(MainMode::Title), static_cast<int>(WipeKind::Black),
                         static_cast<int>(WipeKind::None));
            game.scene.step =
                static_cast<int32_t>(id == TitleButton::Cloud ? TitleStep::CloudStart : TitleStep::PrivacyStart);
            break;
    }
}

// After the host's cloud or privacy screen: reload the system record and restart in the boot mode. A failed read
// changes nothing and is tried again on the next tick, so that the slots are never judged from an unread record.
void RestartAfterHostScreen(GameClass& game, bool hostScreenOpen) {
    // While the host screen is open the test stops at the first operand, so the system record is
    // not read until the screen has gone.
    if (hostScreenOpen || !game.InitSystemSaveBuffer()) return;
    // With both kinds None, SetWipe starts no wipe and requests the forced mode change straight
    // away.
    game.SetWipe(static_cast<int>(MainMode::Boot), static_cast<int>(WipeKind::None), static_cast<int>(WipeKind::None));
}

}  // namespace

// One tick of the title. The logo, the counters and the achievements icon advance in every step;
// the switch then runs the current step, which may set the step for the next tick. The normal path
// is Starting, PressToStart, ToMenu, Menu.
void GameClass::TitleScene() {
    ++title.frameCounter;
    QelEfcCtrl* logo = title.logoEffect;
    if (logo != nullptr && scene.step >= 0) logo->Exec();
    ++title.waitCounters[1];
    MenuWidget* widget = title.widget;
    if (widget != nullptr) {
        // The icon is always added to the menu and shown or hidden here each tick, so it follows a
        // sign-in or sign-out without rebuilding the menu.
        if (MenuItem* achievements = widget->GetItem(static_cast<int>(TitleButton::Achievements))) {
            widget->ShowItem(achievements, IsAllOKAchievement());
        }
    }

    switch (static_cast<TitleStep>(scene.step)) {
        case TitleStep::Starting:
            sound.ReserveBGM(kTitleMusic, false);
            // Undoes this tick's increment. TitleSceneDraw keeps the footer invisible while the
            // counter is 0, so it appears from the next tick on.
            title.frameCounter = 0;
            scene.step = static_cast<int32_t>(TitleStep::PressToStart);
            break;
        case TitleStep::PressToStart: {
            ReserveSoft(0, 0);
            if (KeyTrigger(static_cast<int>(Key::Back))) StopApp();
            const QelTouchPanel* touch = GetTouchInfo();
            const bool touched = touch != nullptr && touch->trigger[0];
            // Either a key or the first touch point continues. Back and the soft keys are left out
            // of the key set, so pressing Back to stop the application does not also open the
            // menu.
            if (!KeyTrigger(static_cast<int>(kKeyAnyButSoftAndBack)) && !touched) break;
            sound.ReserveSE(static_cast<int>(SoundEffect::Select));
            // Pressing start early jumps the logo to its end. An effect already past its length
            // keeps its counter and is not wound back.
            if (logo != nullptr && logo->frameCounter < static_cast<float>(logo->data.length)) {
                logo->frameCounter = static_cast<float>(logo->data.length);
            }
            title.waitCounters[0] = title.waitCounters[1] = 0;
            scene.step = static_cast<int32_t>(TitleStep::ToMenu);
            break;
        }
        // A pass-through step of a single tick between the press and the menu, so the widget is
        // first updated on a later tick than the one that saw the press.
        case TitleStep::ToMenu:
            ++title.waitCounters[0];
            scene.step = static_cast<int32_t>(TitleStep::Menu);
            break;
        case TitleStep::Menu:
            ReserveSoft(0, 1);
            if (KeyTrigger(static_cast<int>(Key::Back))) StopApp();
            if (widget == nullptr) break;
            widget->Update();
            if (widget->resultKind == kResultFired) {
                // The action runs inside the tick and may request a mode change or start a wipe,
                // so code after it must not assume the title goes on as before.
                ActOnTitleButton(*this, static_cast<TitleButton>(widget->resultId));
                // The button may have started a menu or a new game; the widget is still the title's.
                if (title.widget != nullptr) title.widget->ResetSelectState();
            }
            break;
        case TitleStep::CloudStart:
            StartCloud();
            scene.step = static_cast<int32_t>(TitleStep::CloudWait);
            break;
        case TitleStep::CloudWait: RestartAfterHostScreen(*this, GetCloudAlive()); break;
        case TitleStep::PrivacyStart:
            ShowPrivacyPolicy();
            scene.step = static_cast<int32_t>(TitleStep::PrivacyWait);
            break;
        case TitleStep::PrivacyWait: RestartAfterHostScreen(*this, GetPrivacyPolicyAlive()); break;
    }
}

namespace {

// Draws a soft horizontal bar behind the text: two bands meeting at y 304, strongest there and
// clear at the outer edges, with a half ellipse at each end. It turns the font's shadow off and
// leaves it off; TitleSceneDraw turns it on again at its end.
void DrawStartBanner(GameClass& game, QelGraphics3D& g) {
    // The bar is measured from the standard text even on Android TV, where another message is
    // drawn over it.
    const int w = game.stringWidth(game.GetSystemMessage(kPressToStartText));
    const int left = kBannerCentreX - w / 2;
    g.SetBlendMode(kBlendAlpha);
    g.FillRect(left, kBannerTopY, w - 16, kBannerBandH, kBannerClear, kBannerClear, kBannerColor, kBannerColor);
    g.FillRect(left, kBannerMiddleY, w - 16, kBannerBandH, kBannerColor, kBannerColor, kBannerClear, kBannerClear);
    g.FillEllipse(left, kBannerMiddleY, kBannerCapRadius, kBannerBandH, 90, 270, kBannerColor, kBannerClear,
                  kBannerCapSteps);
    // The right cap sits exactly where the bands end. For a text 200 wide, left is 328 - 100 = 228
    // and the bands end at 228 + 184 = 412, and here 200 - 100 + 312 is 412 too. The bar's middle
    // is then 320, the text's x.
    g.FillEllipse(w - w / 2 + 312, kBannerMiddleY, kBannerCapRadius, kBannerBandH, 270, 450, kBannerColor, kBannerClear,
                  kBannerCapSteps);
    SetFontShadow(game.app->font, false);
    game.SetColor(static_cast<int>(kOpaqueBlack));
    const int text = IsDeviceAndroidTV() ? kPressToStartTvText : kPressToStartText;
    game.DrawString(&g, game.GetSystemMessage(text), kBannerTextX, kBannerMiddleY, kAnchorCentre);
}

}  // namespace

void GameClass::TitleSceneDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    g->SetBlendMode(kBlendOpaque);
    // While the cloud screen is awaited only black is drawn, so neither the logo nor the menu
    // shows behind it.
    if (scene.step == static_cast<int32_t>(TitleStep::CloudWait)) {
        g->materialColor = kOpaqueBlack;
        g->FillRect(0, 0, kScreenWidth, kScreenHeight);
        return;
    }
    g->materialColor = kWhite;
    g->FillRect(0, 0, kScreenWidth, kScreenHeight);
    // Only the backdrop is opaque: the glow of the menu entries and every glyph's clear edge need blending.
    g->SetBlendMode(kBlendAlpha);
    if (QelEfcCtrl* logo = title.logoEffect; logo != nullptr) {
        // Copied every frame, so title.logoPosition is the one place to move the logo; the footer
        // below follows its x.
        logo->position = title.logoPosition;
        logo->Draw(*g, nullptr);
    }

    QelFont* font = app->font;
    // The small size is set before the footer is measured, and the normal size comes back before
    // the banner and the menu are drawn.
    if (font != nullptr) font->SetSize(kFooterFontSize, false);
    const char* copyright = GetSystemMessage(kCopyrightText);
    // Icon and text together take the text's width plus 18, and 622 is 640 - 18. A text 222 wide
    // gives x = 200: the icon is drawn at 208, the text runs from 218 to 440, and 200 remain on
    // either side.
    const int x = (kFooterCentringWidth - stringWidth(copyright)) / 2 + static_cast<int>(title.logoPosition.x);
    const int alpha = title.frameCounter == 0 ? 0 : 255;
    DrawTitleIcon(g, kFooterIcon, x + 8, kFooterY, 9, 0, alpha, kWhiteTint);
    SetFontShadow(font, false);
    SetColor(static_cast<int>(WithAlpha(kOpaqueBlack, alpha)));
    DrawString(g, copyright, x + 18, kFooterY, kAnchorLeftMiddle);
    SetFontShadow(font, true);
    if (font != nullptr) font->SetSize(kNormalFontSize, false);

    const bool blinkOn = tickCounter % kBlinkPeriod < kBlinkShown;
    if (scene.step == static_cast<int32_t>(TitleStep::PressToStart) && LogoFinished(title.logoEffect) && blinkOn) {
        DrawStartBanner(*this, *g);
    }
    if (scene.step == static_cast<int32_t>(TitleStep::Menu) && title.widget != nullptr) {
        MenuWidget& widget = *title.widget;
        SetFontShadow(font, false);
        widget.Draw(*g);
        const MenuItem* item = widget.lastActiveItem;
        // The hand is drawn here only for the main column. It needs an active item, which must
        // either be a second-tap button or have been reached while the widget holds key history.
        if (widget.padMenuIndex == 0 && item != nullptr && (item->tapMode == kTapSecondTap || widget.keyHistory != 0)) {
            // Left of the item and level with its middle: an item at (248, 264) that is 48 high
            // puts the hand at (232, 276).
            DrawCursor(static_cast<int>(item->position.x) - kHandOffsetX,
                       static_cast<int>(item->position.y + item->size.y / 2) - kHandOffsetY, 0, 255, true);
        }
    }
    SetFontShadow(font, true);
}

// The logo comes from the battle's effect work, so after that is released the pointer is only
// cleared, not deleted. The widget is the title's own and is finalized before it is deleted.
void GameClass::TitleSceneEnd() {
    ReleaseSystemImage(kTitleSystemImage);
    battle.ReleaseEffectWork();
    title.logoEffect = nullptr;
    if (title.widget != nullptr) {
        title.widget->Finalize();
        delete title.widget;
    }
    title.widget = nullptr;
}
