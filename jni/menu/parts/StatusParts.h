#pragma once

#include <cstdint>

#include "menu/parts/MenuPartsBase.h"
#include "menu/parts/PlayerInformationWindow.h"

class JobsMenuListControl;

namespace menu::parts::status {

struct WindowCreateParam {
    int windowID = -1;
    int listID = -1;
    int position = 0;  // party position
    int rows = 0;
    fVector2 listSize{0, 0};
    fVector2 listPosition{0, 0};
    fVector2 cellSize{0, 0};
    fVector2 textOffset{0, 0};  // inside a cell
};

// A status page's body: a display-only list (commands or equipment) and the drawn values. (StatusWindow.cpp)
class Window : public MenuPartsBase {
public:
    enum eType : int32_t {
        kParameters = 0,
        kEquipment = 1,
    };
    static constexpr int kCommandRows = 6;
    static constexpr int kEquipmentRows = 5;

    explicit Window(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(eType type, const WindowCreateParam& param);
    // Nothing here: the frame is the page's.
    void createWindow(int windowID);
    void createCommandList(const WindowCreateParam& param);
    // Only a position 0-3 that holds a member.
    void update(int position);

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    // The member's command abilities, skipping id 0.
    void setParam();
    void setEquipList();
    void drawParameters(QelGraphics3D* g);
    void drawEquipment(QelGraphics3D* g);

    JobsMenuListControl* list_ = nullptr;  // in the owner widget
    eType type_ = kParameters;
    int position_ = 0;
};

// The status pages' member header: the full member sheet. (StatusPlayerInformation.cpp)
class PlayerInformationWindow : public parts::PlayerInformationWindow {
public:
    explicit PlayerInformationWindow(MenuWidget* owner) : parts::PlayerInformationWindow(owner) {}

    // The generic create; on success the member's ability list is rebuilt.
    int create(const PlayerInformationWindowCreateParam& param) override;
    // The figure at 104, 40 inside the header.
    void setup() override;

    void drawBack(QelGraphics3D* g) override;
};

}  // namespace menu::parts::status
