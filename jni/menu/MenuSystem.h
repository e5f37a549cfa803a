#pragma once

#include <cstdint>

class QelGraphics3D;

namespace menu {

// Menu screens the game core opens.
enum eMenuType : int32_t {
    kMenuHelp = 3,
    kMenuBestiary = 23,
    kMenuSoundTest = 25,
    kMenuLoad = 29,
    kMenuLoadConfirm = 30,
};

class MenuBase;

// The one menu system, a static object. Declared here with what the game core calls and reads; the menus' own code
// extends it.
class MenuSystem {
public:
    static MenuSystem instance_;

    static void initialize();
    static void execute();
    static void shutdown(bool dispose);
    static void terminate();
    static void draw(QelGraphics3D* g);
    static void startup(eMenuType type);

    bool IsOpen() const { return current != nullptr; }
    bool CloseRequested() const { return (flags & kCloseRequest) != 0; }
    void ClearCloseRequest() { flags = static_cast<uint8_t>(flags & ~kCloseRequest); }

    static constexpr uint8_t kCloseRequest = 0x1;
    MenuBase* current;  // first member: the open screen, null while none
    uint8_t flags;
};

class MenuLoadConfirm {
public:
    enum eType : int32_t { kSuspendRecord = 0 };
    static void setLoadType(eType type);
};

}  // namespace menu
