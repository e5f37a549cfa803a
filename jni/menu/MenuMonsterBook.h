#pragma once

#include <cstdint>

#include "menu/MemberSwipe.h"
#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class TitleName;
namespace monbook {
class BGImage;
class InfoWindow;
class MonsterImage;
class MonsterList;
class MonsterParameterWindow;
}  // namespace monbook
}  // namespace parts

// Base of the two bestiary screens: back button, title, name bar and the list of defeated monsters; its statics
// remember the entry shown across screen switches and a quit of the host, so check their range on entry.
// (MenuMonsterBook.cpp)
class MenuMonsterBookBase : public MenuBase {
public:
    enum eItemID : int32_t {
        kInfoWindowID = 2,
        kListID = 3,
        kParameterWindowID = 16,
        kPictureID = 18,
        kPreviousArrowID = 44,
        kNextArrowID = 45,
        kFormButtonID = 46,
        kPageButtonID = 47,
    };
    enum eMessage : int32_t {
        kMessageTitle = 580,
        kMessageCompletion = 581,  // "%s %d%%" with the completion percentage
        kMessageFormButton = 448,
        kMessagePageButton = 630,
    };
    // The enemy shown under another's name, and whose name it takes.
    static constexpr int kRenamedEnemy = 400;
    static constexpr int kRenamedEnemyNameSource = 382;

    static int selectID_;         // shown-entry index
    static int selectDataID_;     // bestiary record
    static int selectMonsterID_;  // enemy shown; another form of the record's own enemy after a form change

    MenuMonsterBookBase() = default;

    void doInitialize() override {}
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override {}

    // The name of `enemy` as the bestiary shows it (kRenamedEnemy takes its source's).
    static const char* enemyName(int enemy);

protected:
    void createBackButton();
    void createTitle();
    void createInfoWindow();
    void setInformationWindowMessage(const char* text);
    // The list, first selected entry selectID_; it rebuilds the shown-entry table.
    void createListWindow();

    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::monbook::InfoWindow* infoWindow_ = nullptr;
    parts::monbook::MonsterList* list_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // inside list_
};

// The list of defeated monsters with the completion percentage (screen 23). (MenuMonsterBook.cpp)
class MenuMonsterBook : public MenuMonsterBookBase {
public:
    MenuMonsterBook() = default;

    void doInitialize() override;
    // Back on a bestiary opened from the title ends the whole menu (MenuSystem::terminate): return at once.
    void onExecute() override;
};

// One monster: picture on its battle background, three parameter pages, paging by arrows, tab keys or a swipe of
// the name bar, the forms of a group and the monster's battle music. (MenuMonsterPicture.cpp)
class MenuMonsterPicture : public MenuMonsterBookBase {
public:
    enum eState : int32_t {
        kStateNormal = 0,
        kStateSliding = 1,
    };
    static constexpr int kPictureTextureSlot = 48;
    static constexpr int kPages = 3;

    MenuMonsterPicture() = default;

    void doInitialize() override;
    // Deletes its parts and the battle background, then the base's, and plays the music of before again.
    void doTerminate() override;
    // The state's handler, then the background effect's step.
    void onExecute() override;

private:
    void normalState();
    // The name bar's swipe; slideState_ is a MemberSwipe::eDirection.
    void slideState();
    // The previous or next shown entry, cyclically; nothing with one entry or none.
    void changeMonster(bool next);
    // Remakes the background, the parameter window and the picture for the selected record and monster.
    void remakeMonsterParts();
    // The form button is shown and enabled only for a record with other forms.
    void updateFormButton();

    eState state_ = kStateNormal;
    int slideState_ = MemberSwipe::kNone;
    int page_ = 0;
    parts::monbook::MonsterParameterWindow* paramWindow_ = nullptr;
    parts::monbook::MonsterImage* image_ = nullptr;
    parts::monbook::BGImage* background_ = nullptr;
    parts::Button* leftButton_ = nullptr;
    parts::Button* rightButton_ = nullptr;
    parts::Button* formButton_ = nullptr;
    parts::Button* pageButton_ = nullptr;
    int savedMusic_ = 0;  // the music that played when the screen opened
};

}  // namespace menu
