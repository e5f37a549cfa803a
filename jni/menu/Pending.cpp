// Empty bodies of the later screens and their parts, until their own files define them. Until then such a screen
// opens with nothing in it and takes no input; only the game core ending the menu (a main-mode change) leaves it.
// Whoever writes a body deletes it here (README.md, Sources, says which file takes it).

#include "menu/MemberSwipe.h"
#include "menu/MenuAbilitySelect.h"
#include "menu/MenuBase.h"
#include "menu/MenuEquipSelect.h"
#include "menu/MenuFormation.h"
#include "menu/MenuHelp.h"
#include "menu/MenuItem.h"
#include "menu/MenuJobSelect.h"
#include "menu/MenuMagic.h"
#include "menu/MenuMap.h"
#include "menu/MenuMemberSelect.h"
#include "menu/MenuMonsterBook.h"
#include "menu/MenuNameEntry.h"
#include "menu/MenuShop.h"
#include "menu/MenuSoundPlayer.h"
#include "menu/MenuStatus.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/EntryWindow.h"
#include "menu/parts/EquipParts.h"
#include "menu/parts/HelpListWindow.h"
#include "menu/parts/ItemParts.h"
#include "menu/parts/JobParts.h"
#include "menu/parts/MagicParts.h"
#include "menu/parts/MapParts.h"
#include "menu/parts/MonsterBookParts.h"
#include "menu/parts/ShopParts.h"
#include "menu/parts/SoundTitleList.h"
#include "menu/parts/StatusParts.h"

// ---- Statics ----
namespace menu {
// Static because a screen object does not live long enough: callMenu deletes the old screen before
// it constructs the next one. A choice that must reach the following screen has to sit in a static
// like these or in a field of MenuSystem.
int MenuMonsterBookBase::selectID_ = 0;
int MenuMonsterBookBase::selectDataID_ = 0;
int MenuMonsterBookBase::selectMonsterID_ = 0;
// Starts at 2, not at 0 like the selection values around it. Being a static of the base class, it
// exists once, however many screens derive from that class.
int MenuMagicSelectBase::selectMagicType_ = 2;
int MenuMagicCategorySelect::selectID_ = 0;
int MenuMagicSkillSelect::selectMagicID_ = 0;
int MenuItem::selectItemID_ = 0;
// A variable of the namespace, not of a class, with external linkage: a second definition of this
// name in namespace menu in another source file fails at link time.
int g_touchID = 0;
// MenuSystem::startup calls MenuShop::reset at every opening of the menu, whichever screen it
// opens on and before that screen is created. The reset body further down changes none of these
// four values, so the initialisers here are what a reader finds first.
int MenuShop::type_ = MenuShop::kModeBuy;
int MenuShop::itemID_ = 0;
int MenuShop::infoItemID_ = 0;
int MenuShop::touchID_ = 0;
// Null until something stores a control here, so a reader has to test it first. As a plain pointer
// it deletes nothing when it is overwritten or when the program ends.
QelTextInputControl* g_textInput = nullptr;
}  // namespace menu

// ---- MemberSwipe.h, MenuBase.h (shared) ----
bool menu::party::isSelectable(int /*current*/, int /*position*/) {
    // False for every pair, even when position equals current. A caller that searches for a
    // selectable member must stop after the last position instead of looping until it gets true.
    return false;
}
int menu::party::stepPosition(int current, bool /*next*/) {
    // The position comes back unchanged in both directions: from 2, next and previous both give 2.
    // A caller can compare the result with what it passed in to see that there was no step.
    return current;
}
// Paints nothing and never reads the text pointer. As a const method it cannot change ordinary
// members of the screen, so calling it from a draw has no effect on the next update.
void menu::MenuBase::drawCommentBar(QelGraphics3D* /*g*/, float /*y*/, float /*height*/, const char* /*text*/,
                                    float /*textY*/) const {}

// ---- MenuMemberSelect.h ----
void menu::MenuMemberSelect::doInitialize() {}
void menu::MenuMemberSelect::doTerminate() {}
// A screen's onExecute runs inside MenuSystem::execute, which carries out a pending switch only
// after the screen has returned. The screen is therefore still alive after it has called
// MenuSystem::call; only a shutdown from within onExecute deletes it on the spot, and then no
// member may be touched any more.
void menu::MenuMemberSelect::onExecute() {}
void menu::MenuMemberSelect::touchMemberSelect(int /*position*/) {}
// Leaves MenuSystem's selectMember_ and requestType_ alone, so a pick neither records a party
// position nor leads to another screen.
void menu::MenuMemberSelect::pickMember(int /*position*/, int /*next*/) {}
// The job, ability, magic, equipment and status screens each have their own touchMemberSelect. A
// change to the body in MenuMemberSelect reaches none of the five unless they call it by its
// qualified name.
void menu::MenuJob::touchMemberSelect(int /*position*/) {}
void menu::MenuAbility::touchMemberSelect(int /*position*/) {}
void menu::MenuMagicSkill::touchMemberSelect(int /*position*/) {}
void menu::MenuEquip::touchMemberSelect(int /*position*/) {}
void menu::MenuStatus::touchMemberSelect(int /*position*/) {}

// ---- MenuStatus.h ----
menu::MenuStatusBase::MenuStatusBase() {}
// callMenu sets currentType_ and previousType_ before it constructs a screen, but stores
// currentScreen_ only afterwards. A constructor can thus read the types, while work that needs the
// running screen has to wait for the initialize step.
void menu::MenuStatusBase::doInitialize() {}
// shutdown calls a screen's terminate before deletePartsAll, so the parts still exist at that
// moment. A part that the screen deletes there through deleteParts has its slot cleared and is not
// deleted again by the sweep that follows.
void menu::MenuStatusBase::doTerminate() {}
void menu::MenuStatusBase::onExecute() {}
void menu::MenuStatusBase::selectBackButton() {}
// Answers 0 for every position without checking it, so a negative or too large position gets the
// same result as a real one.
int menu::MenuStatusBase::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuStatusBase::changePartyButton(bool /*next*/) {
    return 0;
}
void menu::MenuStatusBase::normalState() {}
void menu::MenuStatusBase::slide() {}
void menu::MenuStatusBase::slideState() {}
void menu::MenuStatusBase::selectButton(int /*id*/) {}
void menu::MenuStatusBase::releaseWindow() {}
void menu::MenuStatusBase::makePageButton() {}
// The factory in MenuSystemSwitch.cpp creates MenuStatusParameter (17) and MenuStatusAbility (18),
// never MenuStatusBase itself. createWindow, createPageButton and selectPageButton have a body for
// each of these two pages and none for the base in this file.
void menu::MenuStatusParameter::createWindow() {}
void menu::MenuStatusParameter::createPageButton() {}
void menu::MenuStatusParameter::selectPageButton() {}
// Both pages answer the party buttons with bodies of their own, so an edit to the MenuStatusBase
// versions alone does not change what a page returns.
int menu::MenuStatusParameter::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuStatusParameter::changePartyButton(bool /*next*/) {
    return 0;
}
void menu::MenuStatusAbility::createWindow() {}
void menu::MenuStatusAbility::createPageButton() {}
void menu::MenuStatusAbility::selectPageButton() {}
int menu::MenuStatusAbility::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuStatusAbility::changePartyButton(bool /*next*/) {
    return 0;
}

// ---- parts/StatusParts.h ----
void menu::parts::status::Window::create(eType /*type*/, const WindowCreateParam& /*param*/) {}
// Construction and creation are separate steps for a part: createParts passes only the widget to
// the constructor, and ids, positions and other parameters arrive later through the part's create.
void menu::parts::status::Window::createWindow(int /*windowID*/) {}
void menu::parts::status::Window::createCommandList(const WindowCreateParam& /*param*/) {}
void menu::parts::status::Window::update(int /*position*/) {}
void menu::parts::status::Window::release() {}
// MenuSystem::draw goes over the parts twice, with kDrawBack before the screen's own draw and with
// kDrawFront after it. What is painted in the back pass can be covered by the screen; the front
// pass lies on top of it.
void menu::parts::status::Window::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::status::Window::setParam() {}
void menu::parts::status::Window::setEquipList() {}
void menu::parts::status::Window::drawParameters(QelGraphics3D* /*g*/) {}
void menu::parts::status::Window::drawEquipment(QelGraphics3D* /*g*/) {}
// Returns a plain int, 0 for any parameters, while the itemuse class of the same name returns a
// list control from its create. Code written for one of them does not carry over to the other.
int menu::parts::status::PlayerInformationWindow::create(const PlayerInformationWindowCreateParam& /*param*/) {
    return 0;
}
void menu::parts::status::PlayerInformationWindow::setup() {}
void menu::parts::status::PlayerInformationWindow::drawBack(QelGraphics3D* /*g*/) {}

// ---- MenuJobSelect.h ----
menu::MenuJobSelect::MenuJobSelect() {}
void menu::MenuJobSelect::doInitialize() {}
void menu::MenuJobSelect::doTerminate() {}
void menu::MenuJobSelect::onExecute() {}
int menu::MenuJobSelect::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuJobSelect::changePartyButton(bool /*next*/) {
    return 0;
}
// The id is that of a pressed item. The number 1 is taken on every screen by the back button
// (kBackButtonId), so ids given to other controls have to differ from it.
void menu::MenuJobSelect::selectButton(int /*id*/) {}
void menu::MenuJobSelect::normalState() {}
void menu::MenuJobSelect::dialogState() {}
void menu::MenuJobSelect::slide() {}
void menu::MenuJobSelect::slideState() {}
// The screen's state and the dialog's state are set by two separate calls with separate types, so
// changing one leaves the other where it was.
void menu::MenuJobSelect::changeState(eState /*state*/) {}
void menu::MenuJobSelect::changeDialogState(eDialogState /*state*/) {}
void menu::MenuJobSelect::updateRows() {}
// No job is changed and kJobChange is not raised, so MenuSystem::isJobChange answers the same
// before and after the call.
void menu::MenuJobSelect::confirmJob() {}

// ---- parts/JobParts.h ----
JobsMenuJobListControl* menu::parts::job::JobSelectList::create(int /*listID*/) {
    // Null for any list id, so the result has to be tested before use. The type is
    // JobsMenuJobListControl, not the JobsMenuListControl that the other lists in this file
    // return.
    return nullptr;
}
void menu::parts::job::JobSelectList::loadImage(int /*position*/) {}
// When MenuSystem calls release on a part, the part's slot is already null. A deleteParts call for
// the part itself would find nothing and answer 0, while sub-parts that hold slots of their own
// can still be deleted from here.
void menu::parts::job::JobSelectList::release() {}
void menu::parts::job::JobSelectList::createList(int /*listID*/) {}
void menu::parts::job::JobSelectList::createScrollBar() {}
// Make in MenuSystemParts.cpp calls this with the widget given to createParts. The pointer goes
// straight to MenuPartsBase, which is therefore set up before any member of this class.
menu::parts::job::JobInformationWindow::JobInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::job::JobInformationWindow::create(int /*windowID*/) {}
void menu::parts::job::JobInformationWindow::release() {}
void menu::parts::job::JobInformationWindow::drawFront(QelGraphics3D* /*g*/) {}

// ---- MenuAbilitySelect.h ----
menu::MenuAbilitySelect::MenuAbilitySelect() {}
void menu::MenuAbilitySelect::doInitialize() {}
void menu::MenuAbilitySelect::doTerminate() {}
// An empty onDraw does not blank the whole menu: MenuSystem::draw goes through the part slots
// itself, so parts are still painted before and after the screen.
void menu::MenuAbilitySelect::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuAbilitySelect::onExecute() {}
int menu::MenuAbilitySelect::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuAbilitySelect::changePartyButton(bool /*next*/) {
    return 0;
}
void menu::MenuAbilitySelect::createBackButton() {}
void menu::MenuAbilitySelect::createSortButton() {}
void menu::MenuAbilitySelect::createTitle() {}
void menu::MenuAbilitySelect::createPartySelectButton() {}
void menu::MenuAbilitySelect::createPlayerInfoWindow() {}
void menu::MenuAbilitySelect::createCommandListWindow() {}
void menu::MenuAbilitySelect::createEquipCommandListWindow() {}
void menu::MenuAbilitySelect::selectEquipCommand(bool /*enable*/) {}
void menu::MenuAbilitySelect::updateComment(int /*comment*/) {}
void menu::MenuAbilitySelect::selectCancel() {}
void menu::MenuAbilitySelect::memberChange() {}
// Answers false on every call, so a caller that branches on the result takes the same path in each
// update.
bool menu::MenuAbilitySelect::control() {
    return false;
}
void menu::MenuAbilitySelect::equipAbilitySelectControl() {}
void menu::MenuAbilitySelect::abilitySelectControl() {}
void menu::MenuAbilitySelect::assignAbility(int /*row*/) {}
void menu::MenuAbilitySelect::dialogState() {}
void menu::MenuAbilitySelect::slide() {}
void menu::MenuAbilitySelect::slideState() {}
void menu::MenuAbilitySelect::changeState(eState /*state*/) {}
void menu::MenuAbilitySelect::changeDialogState(eDialogState /*state*/) {}

// ---- parts/AbilityParts.h ----
menu::parts::ability::CommandListWindow::CommandListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
JobsMenuListControl* menu::parts::ability::CommandListWindow::create(int /*listID*/, int /*position*/) {
    // Null whatever list id and party position are given; a caller that keeps the pointer needs a
    // null test at each later use, not only here.
    return nullptr;
}
void menu::parts::ability::CommandListWindow::setEnable(bool /*enable*/) {}
// The row is not checked or used as an index, so an empty list or a row of -1 also gives 0. The
// answer alone does not tell a caller whether the row exists.
int menu::parts::ability::CommandListWindow::getAbilityID(int /*row*/) const {
    return 0;
}
void menu::parts::ability::CommandListWindow::updateItemInfo() {}
void menu::parts::ability::CommandListWindow::release() {}
void menu::parts::ability::CommandListWindow::createListWindow(int /*listID*/) {}
void menu::parts::ability::CommandListWindow::createScrollBar() {}
void menu::parts::ability::CommandListWindow::createFade() {}
int menu::parts::ability::EquipCommandWindow::create(const EquipCommandWindowCreateParam& /*param*/) {
    return 0;
}
// The reference parameter is not written. The caller's variable keeps the value it had, so it must
// be initialised before the call; reading an uninitialised bool afterwards is undefined behaviour.
int menu::parts::ability::EquipCommandWindow::select(int /*buttonID*/, bool& /*second*/) {
    return 0;
}
void menu::parts::ability::EquipCommandWindow::setAbility(eButton /*button*/, int /*abilityID*/) {}
void menu::parts::ability::EquipCommandWindow::showDummyCursor(bool /*show*/) {}
// Always 0, also after setAbility or select, since neither of them stores anything that could be
// read back here.
int menu::parts::ability::EquipCommandWindow::getSelectButtonForAbility() const {
    return 0;
}
void menu::parts::ability::EquipCommandWindow::updateCursor(QelGraphics3D* /*g*/) {}
void menu::parts::ability::EquipCommandWindow::release() {}
void menu::parts::ability::EquipCommandWindow::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::ability::PlayerInformationWindow::drawBack(QelGraphics3D* /*g*/) {}

// ---- MenuMagic.h ----
menu::MenuMagicSelectBase::MenuMagicSelectBase() {}
void menu::MenuMagicSelectBase::doInitialize() {}
void menu::MenuMagicSelectBase::doTerminate() {}
void menu::MenuMagicSelectBase::onExecute() {}
int menu::MenuMagicSelectBase::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuMagicSelectBase::changePartyButton(bool /*next*/) {
    return 0;
}
// Reports through a bool, unlike the selectButton of the status, job, item and map screens, which
// return nothing. The answer is false for every id, including that of the back button.
bool menu::MenuMagicSelectBase::selectButton(int /*id*/) {
    return false;
}
void menu::MenuMagicSelectBase::slide() {}
void menu::MenuMagicSelectBase::slideState() {}
void menu::MenuMagicCategorySelect::doInitialize() {}
void menu::MenuMagicCategorySelect::doTerminate() {}
void menu::MenuMagicCategorySelect::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuMagicCategorySelect::normalState() {}
// The category screen has its own body for selectPartyButton only; the spell screen below has one
// for changePartyButton as well.
int menu::MenuMagicCategorySelect::selectPartyButton(int /*position*/) {
    return 0;
}
void menu::MenuMagicCategorySelect::selectBackButton() {}
void menu::MenuMagicSkillSelect::doInitialize() {}
void menu::MenuMagicSkillSelect::doTerminate() {}
void menu::MenuMagicSkillSelect::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuMagicSkillSelect::normalState() {}
int menu::MenuMagicSkillSelect::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuMagicSkillSelect::changePartyButton(bool /*next*/) {
    return 0;
}
void menu::MenuMagicSkillSelect::selectBackButton() {}
// Gives 0 for every row without looking at a list, so two different rows cannot be told apart by
// the result.
int menu::MenuMagicSkillSelect::getButtonMagicID(int /*row*/) const {
    return 0;
}
void menu::MenuMagicSkillSelect::confirmSpell(int /*row*/) {}
void menu::MenuMagicSkillSelect::recreateSpellList() {}
menu::MenuMagicUse::MenuMagicUse() {}
void menu::MenuMagicUse::doInitialize() {}
void menu::MenuMagicUse::doTerminate() {}
void menu::MenuMagicUse::onExecute() {}
void menu::MenuMagicUse::setTargetAll(bool /*all*/) {}
// Reads no target and changes neither a member nor the screen; a target number outside the party
// has no effect either.
void menu::MenuMagicUse::castOne(int /*target*/) {}
void menu::MenuMagicUse::refreshTargets() {}

// ---- parts/MagicParts.h ----
JobsMenuListControl* menu::parts::magic::MagicCategorySelectWindow::create(int /*listID*/, int /*position*/) {
    // The null result means there is no control to attach a cursor or a selection to. The setters
    // of this class can still be called afterwards, since none of them follows a pointer.
    return nullptr;
}
void menu::parts::magic::MagicCategorySelectWindow::setListItem(int /*position*/) {}
void menu::parts::magic::MagicCategorySelectWindow::setFirstSelect(int /*row*/) {}
void menu::parts::magic::MagicCategorySelectWindow::setShowCursor(bool /*show*/) {}
// With 0 rows the last row, rowCount() - 1, is -1. util::incLoop(0, 0, -1) still gives 0, but
// util::decLoop(0, 0, -1) gives -1, so an empty list has to be tested before the cursor is
// wrapped.
int menu::parts::magic::MagicCategorySelectWindow::rowCount() {
    return 0;
}
void menu::parts::magic::MagicCategorySelectWindow::release() {}
void menu::parts::magic::MagicCategorySelectWindow::createWindow(int /*listID*/) {}
menu::parts::magic::MagicViewWindow::MagicViewWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::magic::MagicViewWindow::create(int /*listID*/) {}
// Type and position are separate arguments here, so the view can be asked for any pairing; neither
// is stored, and a later call does not depend on an earlier one.
void menu::parts::magic::MagicViewWindow::setMessage(int /*position*/, eMagicType /*type*/) {}
void menu::parts::magic::MagicViewWindow::release() {}
JobsMenuListControl* menu::parts::magic::MagicSelectWindow::create(int /*listID*/, int /*position*/,
                                                                   eMagicType /*type*/) {
    // Null for every magic type. Unlike the category list, this create takes the type as a third
    // argument, so the choice of category has to be made before the list is created.
    return nullptr;
}
int menu::parts::magic::MagicSelectWindow::getTouchMagicID(int /*row*/) const {
    return 0;
}
void menu::parts::magic::MagicSelectWindow::setShowCursor(bool /*show*/) {}
void menu::parts::magic::MagicSelectWindow::release() {}
void menu::parts::magic::MagicSelectWindow::createWindow(int /*listID*/) {}
void menu::parts::magic::MagicSelectWindow::setItemMessage() {}
// One of two InformationWindow classes, told apart only by namespace: this one is part kind 38,
// the itemuse one is kind 27. Both have the same constructor and create signature, so mixing them
// up is not caught by the compiler.
menu::parts::magicuse::InformationWindow::InformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::magicuse::InformationWindow::create(int /*id*/) {}
void menu::parts::magicuse::InformationWindow::release() {}
void menu::parts::magicuse::InformationWindow::drawFront(QelGraphics3D* /*g*/) {}

// ---- MenuItem.h ----
menu::MenuItem::MenuItem() {}
void menu::MenuItem::doInitialize() {}
void menu::MenuItem::doTerminate() {}
void menu::MenuItem::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuItem::onExecute() {}
void menu::MenuItem::createBackButton() {}
void menu::MenuItem::createSortButton() {}
void menu::MenuItem::createSelectButton() {}
void menu::MenuItem::createItemListWindow() {}
void menu::MenuItem::createCollectItemListWindow() {}
void menu::MenuItem::createTitle() {}
void menu::MenuItem::changeState(eState /*state*/) {}
void menu::MenuItem::normalState() {}
void menu::MenuItem::dialogState() {}
void menu::MenuItem::equipDialogState() {}
void menu::MenuItem::sortState() {}
void menu::MenuItem::touchKeep() {}
// A kept touch is never reported, and isItemRelease below likewise answers false, so code that
// waits for either of them goes on waiting.
bool menu::MenuItem::isItemTouchKeep() {
    return false;
}
void menu::MenuItem::pushSelectButton(eType /*tab*/) {}
void menu::MenuItem::selectSortButton() {}
void menu::MenuItem::selectButton(int /*id*/) {}
void menu::MenuItem::selectItem() {}
bool menu::MenuItem::isItemRelease() {
    return false;
}
void menu::MenuItem::updateInfoWindow(int /*row*/) {}
// Takes an item number, not a row of the list. Nothing is used up: the item count and the party
// stay as they were.
void menu::MenuItem::useItem(int /*item*/) {}
void menu::MenuItemUse::doInitialize() {}
void menu::MenuItemUse::doTerminate() {}
void menu::MenuItemUse::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuItemUse::onExecute() {}

// ---- parts/ItemParts.h ----
menu::parts::item::ListWindow::ListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
JobsMenuListControl* menu::parts::item::ListWindow::create(int /*listID*/) {
    return nullptr;
}
// getItemID and getItemIndex answer two different questions about a row, but both take and return
// a plain int, so swapping them compiles without a warning. Each gives 0 for every row.
int menu::parts::item::ListWindow::getItemID(int /*row*/) const {
    return 0;
}
int menu::parts::item::ListWindow::getItemIndex(int /*row*/) const {
    return 0;
}
void menu::parts::item::ListWindow::setFirstSelect(int /*row*/) {}
void menu::parts::item::ListWindow::showDummyCursor(bool /*show*/) {}
void menu::parts::item::ListWindow::setDummyCursorShowID(int /*row*/) {}
// The braces value-initialise the vector, so the caller gets a defined value and not leftover
// stack content. getDrawPosition works the same way.
fVector2 menu::parts::item::ListWindow::getListSize() const {
    return {};
}
fVector2 menu::parts::item::ListWindow::getDrawPosition() const {
    return {};
}
void menu::parts::item::ListWindow::createList(int /*listID*/) {}
void menu::parts::item::ListWindow::updateItemInfo() {}
void menu::parts::item::ListWindow::release() {}
// The MenuPartsBase:: prefix is needed: an unqualified setSize(w, h) would pick this same method
// again and recurse until the stack runs out.
void menu::parts::item::ListWindow::setSize(float w, float h) {
    MenuPartsBase::setSize(w, h);
}
// Both overloads are present because a setSize declared in this class hides every base overload of
// that name. With only the float version, a call with a vector on a ListWindow would no longer
// compile.
void menu::parts::item::ListWindow::setSize(const fVector2& size) {
    MenuPartsBase::setSize(size);
}
// Passes the position on unchanged. Anything that has to move together with the list needs
// handling in both setPosition overloads, because neither calls the other.
void menu::parts::item::ListWindow::setPosition(float x, float y) {
    MenuPartsBase::setPosition(x, y);
}
void menu::parts::item::ListWindow::setPosition(const fVector2& position) {
    MenuPartsBase::setPosition(position);
}
// Hides or shows through the base alone; the rows and the dummy cursor are not touched.
void menu::parts::item::ListWindow::setShow(bool show) {
    MenuPartsBase::setShow(show);
}
// The filter is a plain function pointer, so a free function, a static method or a lambda without
// captures fits, but a lambda that captures does not. It is not called here, so a null pointer has
// no effect.
void menu::parts::item::ListWindow::fillRows(bool (* /*enabled*/)(int item)) {}
void menu::parts::item::ListWindow::createScrollBar() {}
void menu::parts::item::CollectListWindow::createList(int /*listID*/) {}
void menu::parts::item::CollectListWindow::updateItemInfo() {}
// The ids of the buttons come in through the parameter object, unlike the shop's BuySellButton and
// the map's SelectButtons, which take two separate ints.
void menu::parts::item::SelectButtons::create(const SelectButtonParam& /*param*/) {}
void menu::parts::item::SelectButtons::check(eButton /*button*/, bool /*on*/) {}
void menu::parts::item::SelectButtons::release() {}
menu::parts::item::EquipDialogWindow::EquipDialogWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::item::EquipDialogWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::itemuse::InformationWindow::InformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::itemuse::InformationWindow::create(int /*id*/) {}
void menu::parts::itemuse::InformationWindow::release() {}
void menu::parts::itemuse::InformationWindow::drawFront(QelGraphics3D* /*g*/) {}
// The control comes back as null, and createPlayerImage is a separate call that does not depend on
// it.
JobsMenuListControl* menu::parts::itemuse::PlayerInformationWindow::create(int /*listID*/) {
    return nullptr;
}
void menu::parts::itemuse::PlayerInformationWindow::createPlayerImage() {}
void menu::parts::itemuse::PlayerInformationWindow::setTargetAll(bool /*all*/) {}
void menu::parts::itemuse::PlayerInformationWindow::release() {}
void menu::parts::itemuse::PlayerInformationWindow::drawFront(QelGraphics3D* /*g*/) {}

// ---- MenuEquipSelect.h ----
menu::MenuEquipSelect::MenuEquipSelect() {}
void menu::MenuEquipSelect::doInitialize() {}
void menu::MenuEquipSelect::doTerminate() {}
void menu::MenuEquipSelect::onExecute() {}
int menu::MenuEquipSelect::selectPartyButton(int /*position*/) {
    return 0;
}
int menu::MenuEquipSelect::changePartyButton(bool /*next*/) {
    return 0;
}
void menu::MenuEquipSelect::recreateItemList() {}
void menu::MenuEquipSelect::updateHelpMessage(int /*item*/) {}
// Answers 0 for any slot and item and changes no equipment, so the old item stays where it was and
// nothing moves between member and inventory. castOff gives the same 0.
int menu::MenuEquipSelect::setEquipItem(int /*slot*/, int /*item*/) {
    return 0;
}
void menu::MenuEquipSelect::setEnableItemList(bool /*enable*/) {}
// Neither this nor castOff calls updateHelpMessage or recreateItemList, so a caller that needs the
// list rebuilt has to do that itself.
void menu::MenuEquipSelect::setStrongEquip() {}
int menu::MenuEquipSelect::castOff() {
    return 0;
}
bool menu::MenuEquipSelect::control() {
    return false;
}
void menu::MenuEquipSelect::selectEquipItemControl() {}
void menu::MenuEquipSelect::selectItemControl() {}
void menu::MenuEquipSelect::dialogState() {}
void menu::MenuEquipSelect::slide() {}
void menu::MenuEquipSelect::slideState() {}
void menu::MenuEquipSelect::changeState(eState /*state*/) {}
void menu::MenuEquipSelect::changeDialogState(eDialogState /*state*/) {}
void menu::MenuEquipSelect::refuse() {}

// ---- parts/EquipParts.h ----
void menu::parts::equip::PlayerInformationWindow::setSelectEquipID(int /*slot*/, int /*item*/) {}
void menu::parts::equip::PlayerInformationWindow::clearSelectEquipID() {}
void menu::parts::equip::PlayerInformationWindow::setup() {}
void menu::parts::equip::PlayerInformationWindow::drawBack(QelGraphics3D* /*g*/) {}
// Takes the member by const reference and returns the values as a copy, so asking for them cannot
// alter the member through this parameter.
menu::parts::equip::EquipParams menu::parts::equip::PlayerInformationWindow::paramsOf(const MEMBER_STATUS& /*member*/) {
    return {};
}
// Also works on a const member: trying an item in a slot must not equip it. The result is built
// exactly like that of paramsOf, so a comparison of the two finds no gain and no loss.
menu::parts::equip::EquipParams menu::parts::equip::PlayerInformationWindow::tryParams(const MEMBER_STATUS& /*member*/,
                                                                                       int /*slot*/, int /*item*/) {
    return {};
}
// The colour is 0 whether the value rises or falls, and lowerIsBetter makes no difference: 10 to
// 15 and 15 to 10 give the same result.
uint32_t menu::parts::equip::PlayerInformationWindow::setEquipParamColor(int /*before*/, int /*after*/,
                                                                         bool /*lowerIsBetter*/) {
    return 0;
}
void menu::parts::equip::PlayerInformationWindow::drawEquipIcon(QelGraphics3D* /*g*/, float /*x*/, float /*y*/,
                                                                int /*before*/, int /*after*/, bool /*lowerIsBetter*/) {
}
// Takes two ids, one for the frame and one for the list. All three arguments are ints, so a wrong
// order is not noticed by the compiler.
JobsMenuListControl* menu::parts::equip::EquipItemListWindow::create(int /*frameID*/, int /*listID*/,
                                                                     int /*position*/) {
    return nullptr;
}
void menu::parts::equip::EquipItemListWindow::update(int /*position*/) {}
void menu::parts::equip::EquipItemListWindow::updateMessage() {}
void menu::parts::equip::EquipItemListWindow::dummyCursorOn(int /*slot*/) {}
void menu::parts::equip::EquipItemListWindow::dummyCursorOff() {}
void menu::parts::equip::EquipItemListWindow::release() {}
void menu::parts::equip::EquipItemListWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::equip::ItemListWindow::ItemListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
JobsMenuListControl* menu::parts::equip::ItemListWindow::create(int /*listID*/, int /*slot*/, int /*position*/) {
    return nullptr;
}
// Returns 0 for any slot, with or without the empty entry, and leaves the order of the rows alone.
int menu::parts::equip::ItemListWindow::sort(int /*slot*/, bool /*withEmpty*/) {
    return 0;
}
int menu::parts::equip::ItemListWindow::getItemID(int /*row*/) const {
    return 0;
}
// Stores nothing: after setItemID(3, 25) a call of getItemID(3) still gives 0.
void menu::parts::equip::ItemListWindow::setItemID(int /*row*/, int /*item*/) {}
void menu::parts::equip::ItemListWindow::setEnable(bool /*enable*/) {}
void menu::parts::equip::ItemListWindow::updateItemInfo(int /*slot*/) {}
void menu::parts::equip::ItemListWindow::release() {}
void menu::parts::equip::ItemListWindow::createListWindow(int /*listID*/, int /*slot*/) {}

// ---- MenuShop.h ----
void menu::MenuShop::reset() {}
void menu::MenuShop::doInitialize() {}
void menu::MenuShop::doTerminate() {}
void menu::MenuShop::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuShop::onExecute() {}
// The nine create methods and the nine release methods below pair up by name, so a new part of
// this screen needs both. A part made through MenuSystem::createParts that is not released here is
// still deleted by deletePartsAll when the screen ends.
void menu::MenuShop::createBackButton() {}
void menu::MenuShop::createSortButton() {}
void menu::MenuShop::createTitle() {}
void menu::MenuShop::createMoneyWindow() {}
void menu::MenuShop::createCharacterWindow() {}
void menu::MenuShop::createEquipInfoWindow() {}
void menu::MenuShop::createBuyItemListWindow() {}
void menu::MenuShop::createSellItemListWindow() {}
void menu::MenuShop::createSelectButton() {}
void menu::MenuShop::releaseBackButton() {}
void menu::MenuShop::releaseSortButton() {}
void menu::MenuShop::releaseTitle() {}
void menu::MenuShop::releaseMoneyWindow() {}
void menu::MenuShop::releaseCharacterWindow() {}
void menu::MenuShop::releaseEquipInfoWindow() {}
void menu::MenuShop::releaseBuyItemListWindow() {}
void menu::MenuShop::releaseSellItemListWindow() {}
void menu::MenuShop::releaseSelectButton() {}
// Gives 0 for every row and does not look at type_, so buying and selling get the same answer.
int menu::MenuShop::getButtonItemID(int /*row*/) const {
    return 0;
}
void menu::MenuShop::updateItemInfoMessage() {}
void menu::MenuShop::updateEquipItemInfoMessage() {}
void menu::MenuShop::updateCharaWindow() {}
void menu::MenuShop::selectRow(int /*row*/) {}
void menu::MenuShop::selectSortButton() {}
int menu::MenuShop::titleMessage() {
    return 0;
}
// False whatever MenuShop::type_ holds. As long as it is, code that chooses between items and
// magic by this answer takes the item side.
bool menu::MenuShop::isMagicShop() {
    return false;
}
void menu::MenuShopNumSelect::doInitialize() {}
void menu::MenuShopNumSelect::doTerminate() {}
void menu::MenuShopNumSelect::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuShopNumSelect::onExecute() {}
void menu::MenuShopNumSelect::drawItem(QelGraphics3D* /*g*/) {}
void menu::MenuShopNumSelect::drawMagic(QelGraphics3D* /*g*/) {}
// The same pairing as in MenuShop: three buttons, each with a create and a release of its own.
void menu::MenuShopNumSelect::createDicideButton() {}
void menu::MenuShopNumSelect::createUpButton() {}
void menu::MenuShopNumSelect::createDownButton() {}
void menu::MenuShopNumSelect::releaseDicideButton() {}
void menu::MenuShopNumSelect::releaseUpButton() {}
void menu::MenuShopNumSelect::releaseDownButton() {}
// Neither money nor items change, and no screen is requested, so the number selection stays open
// after the call.
void menu::MenuShopNumSelect::decide() {}

// ---- parts/ShopParts.h ----
menu::parts::shop::MoneyWindow::MoneyWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::shop::MoneyWindow::create(int /*windowID*/) {}
void menu::parts::shop::MoneyWindow::release() {}
void menu::parts::shop::MoneyWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::shop::CharacterWindow::CharacterWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::shop::CharacterWindow::create(int /*windowID*/, eType /*type*/) {}
void menu::parts::shop::CharacterWindow::setSelectItem(int /*item*/) {}
// Item and magic numbers reach this window through two methods because both are plain ints: a
// magic number passed to updateSelectItem would compile and be taken for an item.
void menu::parts::shop::CharacterWindow::updateSelectItem(int /*item*/) {}
void menu::parts::shop::CharacterWindow::updateSelectMagic(int /*magic*/) {}
// The index is not used to access anything, so a value out of range does no harm here.
void menu::parts::shop::CharacterWindow::setIcon(int /*index*/, int /*icon*/) {}
void menu::parts::shop::CharacterWindow::release() {}
void menu::parts::shop::CharacterWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::shop::EquipInformationWindow::EquipInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::shop::EquipInformationWindow::create(int /*windowID*/, eType /*type*/) {}
void menu::parts::shop::EquipInformationWindow::release() {}
void menu::parts::shop::EquipInformationWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::shop::ItemListWindow::ItemListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
// Returns null for both arguments' every value, and getItemID below then answers 0 for each row
// without needing a control.
JobsMenuListControl* menu::parts::shop::ItemListWindow::create(int /*listID*/, eType /*type*/) {
    return nullptr;
}
void menu::parts::shop::ItemListWindow::createListWindow(int /*listID*/) {}
void menu::parts::shop::ItemListWindow::createScrollBar() {}
int menu::parts::shop::ItemListWindow::getItemID(int /*row*/) const {
    return 0;
}
void menu::parts::shop::ItemListWindow::setFirstSelect(int /*row*/) {}
void menu::parts::shop::ItemListWindow::release() {}
// The one method of SellItemList with a body in this file.
void menu::parts::shop::SellItemList::updateItemInfo() {}
void menu::parts::shop::BuySellButton::create(int /*buyID*/, int /*sellID*/) {}
void menu::parts::shop::BuySellButton::check(eButton /*button*/, bool /*on*/) {}
void menu::parts::shop::BuySellButton::release() {}

// ---- MenuMap.h ----
menu::MenuMap::~MenuMap() {}
void menu::MenuMap::doInitialize() {}
// MenuMap is the only screen in this file with a destructor body. shutdown reaches the destructor
// after terminate and deletePartsAll, so parts created through MenuSystem are already gone there
// and must not be used; cleaning up that needs them belongs to the terminate step.
void menu::MenuMap::doTerminate() {}
void menu::MenuMap::onExecute() {}
void menu::MenuMap::createBackButton() {}
void menu::MenuMap::createTitle() {}
void menu::MenuMap::createInfoWindow() {}
void menu::MenuMap::createSelectButton() {}
// The type is a plain int that also goes to createWorldMapImage and createChipData as a separate
// argument, so the three calls agree only if the caller passes the same value to each.
void menu::MenuMap::createAreaNameListWindow(int /*type*/) {}
void menu::MenuMap::createWorldMapImage(int /*type*/, int /*nameID*/) {}
void menu::MenuMap::createChipData(int /*type*/) {}
void menu::MenuMap::selectSelectButton(int /*type*/) {}
void menu::MenuMap::selectButton(int /*id*/) {}
void menu::MenuMap::worldMapImageMoveScale() {}
void menu::MenuMap::showPlaceName(int /*nameID*/) {}

// ---- parts/MapParts.h ----
void menu::parts::map::WorldMapImage::create(MapChipData* /*places*/, int /*count*/) {}
void menu::parts::map::WorldMapImage::setScreen(const fVector2& /*position*/, const fVector2& /*size*/) {}
// The position is an in-out argument. It returns exactly as it came in, so a point far outside the
// map is not pulled back.
void menu::parts::map::WorldMapImage::range(fVector2& /*position*/) const {}
// False for every point, so a caller that accepts a touch only inside the map accepts none.
bool menu::parts::map::WorldMapImage::isRange(const fVector2& /*point*/) const {
    return false;
}
void menu::parts::map::WorldMapImage::slidePad() {}
void menu::parts::map::WorldMapImage::screenCenter(const MapChipData& /*place*/) {}
void menu::parts::map::WorldMapImage::zoomInOut(const fVector2& /*point*/, float /*delta*/) {}
// Returns an int, unlike the slide methods of the status, job, ability, magic and equipment
// screens. It is always 0, and the image does not move.
int menu::parts::map::WorldMapImage::slide() {
    return 0;
}
void menu::parts::map::WorldMapImage::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::map::WorldMapImage::release() {}
void menu::parts::map::WorldMapImage::drawPlaces(QelGraphics3D* /*g*/, bool /*blinkOn*/) {}
void menu::parts::map::WorldMapImage::drawRoute(QelGraphics3D* /*g*/) {}
void menu::parts::map::WorldMapImage::drawVehicles(QelGraphics3D* /*g*/) {}
// Every cell maps to the same value-initialised point, so distances between two cells computed
// from these results are zero.
fVector2 menu::parts::map::WorldMapImage::cellPosition(int /*cellX*/, int /*cellY*/) const {
    return {};
}
// The places come as a pointer with a separate count, since a pointer does not carry the array's
// length. Neither is read here, so a null pointer or a count of 0 gives the same null result.
JobsMenuListControl* menu::parts::map::AreaNameListWindow::create(MapChipData* /*places*/, int /*count*/, int /*id*/,
                                                                  int /*type*/) {
    return nullptr;
}
void menu::parts::map::AreaNameListWindow::updateItemInfo(MapChipData* /*places*/, int /*count*/, int /*type*/) {}
void menu::parts::map::AreaNameListWindow::release() {}
// Takes one id for each of its two buttons; check refers to a button by eButton instead, so the
// ids are not needed again after creation.
void menu::parts::map::SelectButtons::create(int /*id1*/, int /*id2*/) {}
void menu::parts::map::SelectButtons::check(eButton /*button*/, bool /*on*/) {}
void menu::parts::map::SelectButtons::release() {}
