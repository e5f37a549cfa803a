#pragma once

#include <cstdint>

#include "menu/MemberSwipe.h"
#include "menu/MenuBase.h"

class JobsMenuListControl;
enum class eMagicType : int32_t;

namespace menu {

namespace parts {
class Button;
class PartySelectButton;
class PlayerInformationWindow;
class TitleName;
namespace magic {
class MagicCategorySelectWindow;
class MagicSelectWindow;
class MagicViewWindow;
}  // namespace magic
namespace magicuse {
class InformationWindow;
}
namespace itemuse {
class PlayerInformationWindow;
}
}  // namespace parts

// One magic category: its row label (a command ability's name), its kind of magic and its comment.
struct MagicCategory {
    int commandAbility;
    int magicType;  // eMagicType
    int comment;    // system message
};
inline constexpr int kMagicCategoryCount = 8;
inline constexpr MagicCategory kMagicCategories[kMagicCategoryCount] = {
    {44, 2, 632}, {45, 3, 633}, {46, 5, 634}, {47, 6, 635}, {43, 1, 636}, {50, 4, 637}, {39, 7, 638}, {53, 9, 639},
};
// The last category is listed only while this job is learned.
inline constexpr int kLastMagicCategoryJob = 22;

// Base of the category and spell screens: title, party buttons, member header, back button and party switching.
// (MenuMagic.cpp)
class MenuMagicSelectBase : public MenuBase {
public:
    enum eMode : int32_t {
        kModeNormal = 0,
        kModeSliding = 1,
    };
    enum eItemID : int32_t {
        kSpellListID = 68,
        kCategoryListID = 69,
    };
    static constexpr int kMessageTitle = 26;

    static int selectMagicType_;  // eMagicType of the chosen category; survives switches and a quit

    MenuMagicSelectBase();

    // The common set-up.
    void doInitialize() override;
    void doTerminate() override;
    void onExecute() override;

    virtual void normalState() = 0;
    virtual int selectPartyButton(int position);
    virtual int changePartyButton(bool next);
    virtual void selectBackButton() = 0;

protected:
    // Back, party buttons and arrows; true when the id was one of them.
    bool selectButton(int id);
    void slide();
    void slideState();

    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::PartySelectButton* partyButtons_ = nullptr;
    parts::PlayerInformationWindow* header_ = nullptr;
    int position_ = 0;  // party position: the menu system's chosen one at construction
    eMode mode_ = kModeNormal;
    MemberSwipe swipe_;
};

// The magic categories beside an overview of the member's spells (screen 21). (MenuMagic.cpp)
class MenuMagicCategorySelect : public MenuMagicSelectBase {
public:
    static int selectID_;  // category row last chosen

    MenuMagicCategorySelect() = default;

    void doInitialize() override;
    void doTerminate() override;
    // The comment bar of the selected category.
    void onDraw(QelGraphics3D* g) override;
    void normalState() override;
    int selectPartyButton(int position) override;
    // The main menu.
    void selectBackButton() override;

private:
    parts::magic::MagicViewWindow* viewWindow_ = nullptr;
    parts::magic::MagicCategorySelectWindow* categoryList_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // inside categoryList_
};

// Every spell of the chosen category, the member's learned ones named (screen 20). (MenuMagic.cpp)
class MenuMagicSkillSelect : public MenuMagicSelectBase {
public:
    enum eMessage : int32_t {
        kMessageCost = 139,
    };

    static int selectMagicID_;  // the spell chosen for casting

    MenuMagicSkillSelect() = default;

    void doInitialize() override;
    void doTerminate() override;
    // The selected spell's description and cost.
    void onDraw(QelGraphics3D* g) override;
    void normalState() override;
    int selectPartyButton(int position) override;
    int changePartyButton(bool next) override;
    // The category screen.
    void selectBackButton() override;

    static int getSelectMagicID() { return selectMagicID_; }
    // The spell list's value of the row, 0 without a list.
    int getButtonMagicID(int row) const;

private:
    // A spell confirmed: its field event at once, or the casting screen.
    void confirmSpell(int row);
    void recreateSpellList();

    parts::magic::MagicSelectWindow* spellList_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // inside spellList_
};

// Casting a field spell on one member or on the whole party (screen 22). (MenuMagicUse.cpp)
class MenuMagicUse : public MenuBase {
public:
    enum eItemID : int32_t {
        kSpellWindowID = 65,
        kTargetListID = 66,
        kAllButtonID = 67,
    };
    enum eMessage : int32_t {
        kMessageAllButton = 454,
    };
    static constexpr uint32_t kTargetAllFlag = 0x2;  // the spell record's target flag for the whole party

    MenuMagicUse();

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    // The back key does what the back button does.
    void onExecute() override;

    // The whole party: a second call in that mode casts on everyone.
    void setTargetAll(bool all);

private:
    void castOne(int target);
    // After a cast: the figures and party button animations again.
    void refreshTargets();

    parts::TitleName* title_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::PartySelectButton* partyButtons_ = nullptr;
    parts::magicuse::InformationWindow* spellWindow_ = nullptr;
    parts::Button* allButton_ = nullptr;
    parts::itemuse::PlayerInformationWindow* targetList_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // inside targetList_
    int position_ = 0;                            // the caster: the menu system's chosen position at construction
    bool targetAll_ = false;
};

}  // namespace menu
