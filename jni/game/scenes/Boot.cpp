// The boot mode: loads what every later screen needs (system images and animations, message tables, the logos),
// shows the two logos on white, loads the master data behind the first one and passes to the title with a white
// wipe. Game thread only.

#include <cstdio>
#include <new>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 384;
constexpr ColorWord kWhite = 0xFFFFFFFF;

// A tick counts as a skip when the decide key or the first touch point went down in it. Without
// touch information only the key counts.
bool SkipRequested(const GameClass& game) {
    if (game.KeyTrigger(static_cast<int>(kKeyDecide))) return true;
    const QelTouchPanel* touch = GetTouchInfo();
    return touch != nullptr && touch->trigger[0];
}

// "sysanm.dat": a little-endian count n and n little-endian offsets of cell-animation blobs. A damaged file counts
// as one without animations, so that the boot reaches its error mode instead of reading outside the file.
int CountSystemAnimations(const ByteView file) {
    // Held in 64 bits so that 4 * count cannot wrap. In 32 bits a count of 0x40000000 would give a
    // table size of 0 and pass the check below. A count of 3 needs bytes 4 .. 15 of the file.
    const int64_t count = file.S32Le(0);
    if (count <= 0 || !file.Contains(4, 4 * count)) return 0;
    return static_cast<int>(count);
}

// An image reference carries the number of a texture slot; a negative one leaves that image
// without a texture from here. The textures are looked up once, at this call, so the system images
// have to be loaded first.
void BindSystemTextures(QelAnmCtrl& control) {
    for (int image = 0; image < control.data.imageCount; ++image) {
        const int slot = control.data.GetImageRef(image).index;
        if (slot >= 0) control.SetImageList(image, GetTexture(slot));
    }
}

}  // namespace

// The slot number picks both the file and the palette slot: slot 3 reads "sysimg3_0.dat" into slot
// 3. Any int fits the 32 bytes, the longest name having 23 characters.
void GameClass::LoadSystemImage(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, kSystemImagePattern, slot);
    palette.ReadResourceImageForICP(name, slot, false);
}

void GameClass::ReleaseSystemImage(int slot) {
    palette.DisposeImage(slot);
}

// Entering the boot mode again (after the host's cloud screen) reads the system animations anew; the blocks of the
// earlier ones stay in list 1 until the game ends, as nothing tracks who still draws from them.
void GameClass::BootSceneInit() {
    ReserveSoft(0, 0);
    // Everything allocated from here to resetMemoryListType below goes to the long-lived list, so
    // a new early return in between would have to reset the type as well.
    app->setMemoryListType(kMemoryLongLived);
    for (int slot : kBootSystemImages) LoadSystemImage(slot);
    palette.ReadResourceImageForPNG(kFirstLogoFile, kFirstLogoSlot);
    palette.ReadResourceImageForPNG(kSecondLogoFile, kSecondLogoSlot);

    SystemAnimations& animations = systemAnimations;
    // Starts from count 0 and null pointers, which is what remains if the file is damaged or an
    // allocation fails.
    animations = SystemAnimations{};
    animations.file = CreateDataBuffer(kSystemAnimationFile);
    const ByteView file = animations.file.View();
    const int count = CountSystemAnimations(file);
    if (count > 0) {
        // Raw storage: the objects are constructed in place in the loop below.
        animations.controls = static_cast<QelAnmCtrl*>(_MALLOC(count * static_cast<int>(sizeof(QelAnmCtrl))));
        animations.data = static_cast<QelAnmData*>(_MALLOC(count * static_cast<int>(sizeof(QelAnmData))));
    }
    if (animations.controls != nullptr && animations.data != nullptr) {
        animations.count = count;
        for (int i = 0; i < count; ++i) {
            QelAnmData& data = *new (&animations.data[i]) QelAnmData();
            QelAnmCtrl& control = *new (&animations.controls[i]) QelAnmCtrl();
            data.Initialize();
            control.Initialize();
            // The offset of blob i is at byte 4 + 4 * i, so that of blob 2 is at byte 12. An entry
            // whose blob is refused returns to its initial state but keeps its place, so that the
            // SystemAnimation indexes still match the file.
            if (!data.SetData(file, static_cast<int>(file.U32Le(4 + 4 * int64_t{i})))) data.Initialize();
            if (!data.HasBlob()) continue;
            control.SetAnimeData(&data);
            // Comes after SetAnimeData because it walks the images of control.data.
            BindSystemTextures(control);
        }
    }
    LoadMessageData();
    app->resetMemoryListType();

    scene.step = static_cast<int32_t>(BootStep::Start);
    scene.counter = 0;
    nowDate = GetQelLocalDate();
    chimePlay = false;
    chimeFrame = 0;
}

// Runs one tick of the boot. Without a skip, the steps before ToTitle take 1 + 1 + 15 + 1 + 30 +
// 15 + 15 + 30 + 15 = 123 ticks.
void GameClass::BootScene() {
    const bool skip = SkipRequested(*this);
    // Up to LoadMasterData a skip must not leave the mode, as the title would start without the
    // master data. Those steps handle it themselves below.
    if (skip && scene.step > static_cast<int32_t>(BootStep::LoadMasterData)) SetWipe(1, 1, 1);

    switch (static_cast<BootStep>(scene.step)) {
        case BootStep::Start:
            scene.alpha = 0;
            scene.step = static_cast<int32_t>(BootStep::Settle);
            break;
        case BootStep::Settle:
            scene.alpha = 0;
            scene.step = static_cast<int32_t>(BootStep::FirstLogoIn);
            break;
        case BootStep::FirstLogoIn:
            ++scene.counter;
            // The counter runs 1 .. 15 and alpha 17 .. 255, so the last fade tick is exactly
            // opaque.
            scene.alpha = scene.counter * kLogoAlphaStep;
            if (skip) scene.counter = kLogoFadeTicks;
            if (scene.counter < kLogoFadeTicks) break;
            scene.step = static_cast<int32_t>(BootStep::LoadMasterData);
            // Normally the load waits for the next tick. A skip falls through and loads at once.
            if (!skip) break;
            [[fallthrough]];
        case BootStep::LoadMasterData:
            // On failure the step stays as it is and the error mode takes over, before
            // SettingMessageData can run on data that did not load.
            if (LoadBootData(false) == 0) {
                ChangeErrorMode(kBootFailedText);
                return;
            }
            SettingMessageData();
            if (skip) {
                scene.step = static_cast<int32_t>(BootStep::ToTitle);
                SetWipe(1, 1, 1);
            } else {
                scene.counter = 0;
                scene.step = static_cast<int32_t>(BootStep::FirstLogoHold);
            }
            break;
        case BootStep::FirstLogoHold:
        case BootStep::SecondLogoHold:
            // The counter then restarts at 15 for the fade-out to count down. The increment relies
            // on each Out step directly following its Hold step in BootStep.
            if (++scene.counter < kLogoHoldTicks) break;
            scene.counter = kLogoFadeTicks;
            ++scene.step;
            break;
        case BootStep::FirstLogoOut:
        case BootStep::SecondLogoOut:
            --scene.counter;
            scene.alpha = scene.counter * kLogoAlphaStep;
            // The fade ends with the counter at 0, which the fade-in of the second logo needs as
            // its start.
            if (scene.counter <= 0) ++scene.step;
            break;
        case BootStep::SecondLogoIn:
            ++scene.counter;
            scene.alpha = scene.counter * kLogoAlphaStep;
            if (scene.counter < kLogoFadeTicks) break;
            scene.counter = 0;
            scene.step = static_cast<int32_t>(BootStep::SecondLogoHold);
            break;
        case BootStep::ToTitle: SetWipe(1, 1, 1); break;
    }
}

void GameClass::BootSceneDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    g->materialColor = kWhite;
    g->SetBlendMode(kBlendOpaque);
    g->FillRect(0, 0, kScreenWidth, kScreenHeight);
    const int step = scene.step;
    if (step < static_cast<int>(BootStep::FirstLogoIn) || step > static_cast<int>(BootStep::SecondLogoOut)) return;
    // Steps 2 .. 5 show the first logo and 6 .. 8 the second. Reordering BootStep would break this
    // and the range check above.
    const int slot = step < static_cast<int>(BootStep::SecondLogoIn) ? kFirstLogoSlot : kSecondLogoSlot;
    QelTexture* logo = GetTexture(slot);
    if (logo == nullptr || !logo->HasName()) return;
    const int w = logo->width, h = logo->height;
    g->SetBlendMode(kBlendAlpha);
    // Centred at its own size: a logo 200 wide is drawn from x = 220.
    g->DrawImage(*logo, static_cast<float>((kScreenWidth - w) / 2), static_cast<float>((kScreenHeight - h) / 2),
                 static_cast<float>(w), static_cast<float>(h), 0, 0, static_cast<float>(w), static_cast<float>(h), 0,
                 scene.alpha);
}

// Gives back the logos only; the system images and animations stay for the later screens.
void GameClass::BootSceneEnd() {
    palette.DisposeImage(kFirstLogoSlot);
    palette.DisposeImage(kSecondLogoSlot);
}
