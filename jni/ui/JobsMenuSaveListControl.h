#pragma once

#include <cstdint>

#include "qelFramework/animation/AnmCtrl.h"
#include "ui/JobsMenuListControl.h"

struct MEMBER_STATUS;

// The list of save slots (kind 10): row r shows slot r of the game's slot table with its leader, place, time and the
// party's sprites. Keeps the list's touch handling; draws itself and caches party sprite images in texture slots 19
// to 50, loading at most three per draw (JobsMenuSaveListControl.cpp).
class JobsMenuSaveListControl : public JobsMenuListControl {
public:
    static constexpr int kSpriteCache = 32;
    static constexpr int kFirstSpriteSlot = 19;
    static constexpr int kLoadsPerDraw = 3;

    JobsMenuSaveListControl();
    ~JobsMenuSaveListControl() override;
    void Initialize() override;
    void Finalize() override;
    void Draw(QelGraphics3D& g) override;

    void Create(int n);
    // The cached sprite of the member's pattern key, or null.
    QelAnmCtrl* GetCharaAnime(MEMBER_STATUS* member);
    void LoadUseImage();
    // A x 65536 + I x 256 + V of the member's save-list pattern.
    static int CalcSpriteKey(MEMBER_STATUS& member);

    QelAnmCtrl spriteAnime[kSpriteCache];
    int32_t spriteKey[kSpriteCache];  // 0 = free

private:
    void DrawSlot(QelGraphics3D& g, int slot, int x, int y);
};
