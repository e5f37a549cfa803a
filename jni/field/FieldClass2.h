#pragma once

#include <cstdint>

class QelGraphics3D;

// The field object, held by value in the game object. Declared here with what the game core calls and touches; the
// field's own code extends it.
enum class FieldMode : int32_t {
    Main = 0x20000,
    MainWait = 0x20100,
    MainPause = 0x20103,
};
inline constexpr int kFieldMapNameBytes = 129;  // up to 128 bytes and a terminator
inline constexpr int kFieldVehicles = 7;

// A vehicle entry as the game record keeps it.
struct FIELD_VEHICLE_RECORD {
    int32_t x, y;
    int16_t cells[3];
    float pixelX, pixelY;
    int16_t direction;
};

class FieldClass2 {
public:
    int GetMode() const { return mode; }
    void SetNextMode(int next);
    void Suspend();
    int FieldSceneBoot();
    void FieldSceneInit();
    void FieldScene();
    void FieldSceneDraw(QelGraphics3D* g);
    void FieldSceneEnd();
    void FieldMapStart(int map, bool select);
    // After a game record or the suspend record was loaded: the field starts on the loaded map or resumes.
    void FieldMapLoad();
    void FieldMapContinue();
    void FieldImageDispose();
    void InitGameData();
    void SetPartyMember(int position, int id);
    int GetPartyMemberFormation(int id) const;
    void InitFlagAndVariableOfStart();
    void InitFlagAndVariableOfSelect();
    void InitFlagAndVariableOfLoad();
    bool IsFlagEnabled(int group, int n) const;
    void SetFlag(int group, int n, bool on);
    int GetVariable(int group, int n) const;
    void SetVariable(int group, int n, int value);
    int GetReferenceVariable(int kind, int group, int n) const;
    void SetMessageList(const char** first, const char** second);
    void SaveData(uint8_t* buffer, int offset);
    void LoadData(const uint8_t* buffer, int offset);
    void SaveResumeData(uint8_t* buffer, int offset);
    void LoadResumeData(const uint8_t* buffer, int offset);
    bool IsSaveEnabled() const;
    void CallItemEvent(int n);
    bool IsTeleportEnabled() const;
    static int CompressPosition(int x, int y, int z, int layer, int turns);

    int32_t mode;  // main mode in the upper 16 bits, sub-mode in the lower 16
    int32_t nextMode;
    int32_t currentMapId;
    int32_t scenario;    // the field's scenario value
    uint8_t restricted;  // items with ItemUse::BlockedByRestriction are not selectable while set
    uint16_t flagWord;
    uint16_t shownMapNumber;
    char mapName[kFieldMapNameBytes];
    int16_t position[3];
    float pixelPosition[2];
    int16_t positionByte;
    FIELD_VEHICLE_RECORD vehicles[kFieldVehicles];
    uint8_t stateBytes[2];
    uint8_t stateByte;
    float fieldNumber;
    int32_t neighbourWords[2];
    int16_t extraValue;
};
