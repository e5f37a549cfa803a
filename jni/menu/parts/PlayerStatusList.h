#pragma once

#include "menu/parts/PlayerImage.h"

class JobsMenuListControl;

namespace menu::parts {

// One member's status row: figure frame, name, level, hit and magic points, job, job level and conditions.
// (PlayerStatusItem.cpp; the status text in PlayerStatusText.cpp)
class PlayerStatusItem : public MenuPartsBase {
public:
    explicit PlayerStatusItem(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int windowID, int position, int slot);

    void release() override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void drawFront(QelGraphics3D* g) override;

private:
    PlayerImageFrame* frame_ = nullptr;
    int saveSlot_ = kRunningGame;
    int member_ = -1;  // party position
};

struct PlayerStatusListCreateParam {
    int listID;
    int frameIDs[4];
    int saveSlot;  // kRunningGame or a save slot
};

// The party's four status rows over one list control, with a blinking dummy cursor and formation changes.
// (PlayerStatusList.cpp)
class PlayerStatusList : public MenuPartsBase {
public:
    static constexpr int kRows = 4;
    static constexpr float kRowHeight = 83.0f;

    explicit PlayerStatusList(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(const PlayerStatusListCreateParam& param);
    void createPlayerImage();
    void releasePlayerImage();
    // Places row i; with toggleRow the running game's member first changes between front and back row.
    void updateItemPosition(int i, bool toggleRow);
    // Front or back row of one member.
    void changeFormation(int i);
    // Swaps two party positions; each member keeps its own row.
    void changeFormation(int a, int b);
    void setEnable(bool enable);
    void setCursorDraw(bool draw);
    void setFlashEnable(bool flash);
    void setDrawDummyCursor(int index, bool draw);
    void flashDummyCursorON(int index);
    void flashDummyCursorOFF();
    JobsMenuListControl* list() const { return list_; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    int blink_ = 0;  // draws counted, for the dummy cursor's blink
    int dummyIndex_ = -1;
    bool dummyCursor_ = false;
    PlayerStatusItem* items_[kRows] = {};
    JobsMenuListControl* list_ = nullptr;
    int listID_ = 0;
    int frameIDs_[kRows] = {};
    int saveSlot_ = kRunningGame;
};

}  // namespace menu::parts
