#pragma once

#include <cstdint>

#include "qelFramework/math/Color.h"

// Image slots and their colouring (Palette.cpp). Every image enters and leaves a texture slot of the registry through
// this class, which keeps one colour work entry per slot and drives the texture's colour parameters from it: timed
// colour changes (the field, stepped per tick), colour events (battle, stepped per scene frame), immediate colours and
// palette-entry changes. Held by value in the game object; game thread only.

#include "qelFramework/graphics/TextureManager.h"  // kTextureSlots
inline constexpr int32_t kEnvModulate = 0x2100;    // GL_MODULATE
inline constexpr int32_t kEnvBlend = 0x0BE2;       // GL_BLEND
inline constexpr int kFirstBattleSlot = 7;         // the end of a battle disposes every slot from here up

enum class PalChgFlag : int32_t { Running = 0x1, Paused = 0x4 };
enum class PaletteEvent : int32_t { None = 0, OneShot = 1, PingPong = 2 };
enum class PaletteSet : int32_t { Now = 0, Target = 1, Start = 2 };
enum class PaletteChangeType : int32_t {
    Plain = -1,
    Modulate = 0,
    Blend = 4,
    KeepFirst = 5,
    KeepSecond = 6,
    BlendBoth = 7
};

class PaletteCtrlClass {
public:
    struct TexColorParam {
        int32_t envMode;  // kEnvModulate or kEnvBlend
        color4f color;
        color4f envColor;

        void Init();
        void Copy(const TexColorParam& other);
    };

    struct PalChgWork {
        int32_t flags;  // PalChgFlag bits
        int32_t event;  // PaletteEvent
        int32_t count;
        int32_t time;
        int32_t legs;  // 0 endless
        int32_t reverse;
        int32_t delay;
        TexColorParam startParam;
        TexColorParam nowParam;
        TexColorParam targetParam;
    };

    void Init();
    // Image slots.
    void ReadResourceImageForPNG(const char* name, int slot);
    void ReadResourceImageForICP(const char* name, int slot, bool keepPalette);
    void DisposeImage(int slot);
    void InitPalChgWork(int slot);
    TexColorParam* GetPaletteWork(int kind, int slot);
    // Timed colour changes.
    void SetPaletteChange(int slot, int type, int color, int time, int legs, bool forward);
    void PausePaletteChange(int slot);
    void RestartPaletteChange(int slot);
    void ResetPaletteChange(int slot);
    bool IsPaletteChange(int slot) const;
    void PaletteSync();
    int GetPaletteTime(int slot) const;
    void SyncTextureColor(int slot);
    void ChangeOriginalPalette(int slot);
    // Colour events.
    void SetPaletteEvent(int slot, int event, int color, int level, int time, bool reverse, int delay);
    void SetPaletteEventAll(int slot, int event, int color, int level, int envColor, int envLevel, int time,
                            bool reverse, int delay);
    void ResetPaletteEvent(int slot);
    bool IsPaletteEventExec(int slot) const;
    void PaletteExec();
    // Immediate colours.
    void CreatePaletteFade(int slot, int kind, int color, int level);
    void CreatePaletteEnvColor(int slot, int kind, int color, int level);
    void SetPaletteColor(int slot, int kind, int color, int level, int envColor, int envLevel);
    void SetOriginalPalette(int slot);
    void CreatePaletteMono();
    void SetPaletteRotate();
    void CreatePaletteChange();
    void FlushPalette();
    // Palette entries.
    void ResetTexturePalette(int slot);
    void SetTexturePalette(int slot, int color, int first, int end);
    void SetTexturePaletteForDst(int slot, int color, int first, int end);
    void SetTexturePaletteMono(int slot, int color, int first, int end);

    PalChgWork work[kTextureSlots];
};
