/*
 * Gives the menus plain-number entry points for items, jobs, magic and abilities. The calls mostly
 * come in pairs: a question such as isBuy, isSell or isUseMagic, then the action. The shop actions
 * and the casts leave out some of those tests, so the question has to be asked first. Using an
 * item crosses classes: ItemManager::useItem hands the item's magic to MagicManager::useMagic and
 * removes a piece only if that succeeds.
 */
#pragma once

#include "game/data/MasterRecords.h"
#include "game/services/Utilities.h"
#include "game/state/MemberStatus.h"

// Facades of static operations through which the menus query and change the game state; members are given by party
// position 0 .. 3. They hold nothing; everything goes to the game object's rules.

// Items (ItemManager.cpp).
class ItemManager {
public:
    static bool isReleaseItem(int item);
    static bool isTentItem(int item);
    // The overloads differ in the number of arguments: one asks whether the item is equipment at
    // all, two whether a job admits it, three whether the member at a position can wear it on a
    // part.
    static bool isEquipItem(int item);
    static bool isSelectItem(int item);
    static bool isEquipType(int type, int job);
    static bool isEquipItem(int item, int job);
    static bool isConsumptionItem(int item);
    static bool isHandItem(int item);
    static bool isHeadItem(int item);
    static bool isBodyItem(int item);
    static bool isAccessoryItem(int item);
    static bool isEquipItemType(int part, int item);
    static bool isEquipItem(int item, int part, int position);
    static int getPossessionItemID(int place);
    static int getItemNum(int item);
    static int getItemTypeNum();
    static int getShopItemID(int n);
    static int getItemIcon(int item);
    static bool isUseItem(int item, int position);
    static bool useItem(int item, int caster, int target);
    static void addItem(int item, int n);
    static int getEquipNum(int item, int position);
    static int getEquipNumAll(int item);
    // Mind the argument order: part comes before position here, but after it in getEquipItemID.
    // Both are ints, so a swap compiles.
    static int getEquipItemNum(int part, int position);
    static int getEquipItemID(int position, int part);
    static void sortItem(int mode);
    // Two arguments swap two bag places, whereas the single-argument overload sorts the bag by a
    // mode.
    static void sortItem(int placeA, int placeB);
    static int calcMoney(int item);
    static bool isBuy(int item, int n);
    static bool isBuy(int item, int n, int rate);
    static void buyItem(int item, int n);
    static int calcSellMoney(int item, int n);
    static bool isSell(int item, int n);
    static void sellItem(int item, int n);
    static bool isEquip(int item, int position);
    static void callEvent(int item);
};

// Jobs (JobManager.cpp).
class JobManager {
public:
    static int getLearningJobNum();
    static intarray getLearningJobs();
    static void jobChange(int position, int job);
    static bool isMemberJobMaster(int job, const MEMBER_STATUS& member);
    // Takes a member id, while isJobMaster takes a party position; the compiler cannot tell the
    // two apart.
    static bool isMemberJobMaster(int job, int id);
    static bool isJobMaster(int job, int position);
};

// Magic (MagicManager.cpp).
class MagicManager {
public:
    static bool isMagicType(int magic, int type);
    static bool statusCheck(int position, int magic);
    static bool isUseMagic(int position, int magic);
    static bool isUseMagic(int position, int magic, int target);
    static bool isUseMagicAll(int position, int magic);
    // Gives -1 for a type outside the icon table.
    static int getMagicIcon(eMagicType type);
    static int calcMoney(int magic, int n);
    static bool isBuy(int magic, int n);
    static bool isSell(int magic, int n);
    static void buyMagic(int magic, int n);
    // Takes the member itself instead of a position; null gives 0.
    static int calcHealValue(MEMBER_STATUS* caster, int magic, bool item);
    static bool useMagic(int caster, int magic, int target, bool item);
    static bool useMagicOne(int caster, int magic, int target, bool item);
    // Halved when more than one member benefits and `halved` is set.
    static int useMagicAll(int caster, int magic, bool halved);
};
// The order must follow the enum, because getMagicIcon uses the type's value as the index and
// takes its upper bound from the array size.
inline constexpr int kMagicTypeIcons[] = {1, 125, 116, 118, 123, 122, 127, 129, 1, 131};  // by eMagicType 0 .. 9

// Abilities (AbilityManager.cpp).
enum class eAbilitySlot : int { First = 0, Second = 1, Third = 2, Fourth = 3 };
class AbilityManager {
public:
    static bool isSetSlotAbility(int position, int slot, int ability);
    static bool isRemoveAbilityEquipChange(int position, int slot, int ability);
    static bool setSlotAbility(int position, int slot, int ability);
    static int getSlotAbility(int position, int slot);
    static bool releaseAbility(int position, int slot);
    static int getPassiveAbilityNum(int position);
    static int getPassiveAbilityID(int position, int n);
    static int getCommandAbilityNum(int position);
    static int getCommandAbilityID(int position, int n);
    static int createAbilityList(int position);
    static void sortAbility(int position, int mode);
    static bool isLearningAbility(int position, int ability);
    static int getLearningAbilityNum(int position);
    static bool isEquipAbilityForMagicType(int position, int type);
    static PASSIVEABILITY_DATA* getPassiveAbility(int n);
    static COMMANDABILITY_DATA* getCommandAbility(int n);
    // Hands back a second result through `level`, so the caller must pass a variable.
    static int getLearnJobID(int ability, int& level);
};
