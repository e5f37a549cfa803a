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
int MenuMonsterBookBase::selectID_ = 0;
int MenuMonsterBookBase::selectDataID_ = 0;
int MenuMonsterBookBase::selectMonsterID_ = 0;
int MenuShop::type_ = MenuShop::kModeBuy;
int MenuShop::itemID_ = 0;
int MenuShop::infoItemID_ = 0;
int MenuShop::touchID_ = 0;
QelTextInputControl* g_textInput = nullptr;
}  // namespace menu

// ---- MemberSwipe.h, MenuBase.h (shared) ----
bool menu::party::isSelectable(int /*current*/, int /*position*/) {
    return false;
}
int menu::party::stepPosition(int current, bool /*next*/) {
    return current;
}
void menu::MenuBase::drawCommentBar(QelGraphics3D* /*g*/, float /*y*/, float /*height*/, const char* /*text*/,
                                    float /*textY*/) const {}

// ---- MenuHelp.h ----
void menu::MenuHelpBase::doInitialize() {}
void menu::MenuHelpBase::doTerminate() {}
void menu::MenuHelpBase::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuHelpBase::onExecute() {}
void menu::MenuHelpBase::callBackButton() {}
void menu::MenuHelpBase::setInfoWindowMessage(const char* /*text*/) {}
void menu::MenuHelp::doInitialize() {}
void menu::MenuHelp::doTerminate() {}
void menu::MenuHelp::onExecute() {}
void menu::MenuHelp::callBackButton() {}
void menu::MenuHelpPage::doInitialize() {}
void menu::MenuHelpPage::doTerminate() {}
void menu::MenuHelpPage::callBackButton() {}

// ---- parts/HelpListWindow.h ----
void menu::parts::help::ListWindow::create(int /*id*/) {}
int menu::parts::help::ListWindow::execute(bool& /*confirmed*/) {
    return 0;
}

// ---- MenuMonsterBook.h ----
void menu::MenuMonsterBookBase::doTerminate() {}
const char* menu::MenuMonsterBookBase::enemyName(int /*enemy*/) {
    return "";
}
void menu::MenuMonsterBookBase::createBackButton() {}
void menu::MenuMonsterBookBase::createTitle() {}
void menu::MenuMonsterBookBase::createInfoWindow() {}
void menu::MenuMonsterBookBase::setInformationWindowMessage(const char* /*text*/) {}
void menu::MenuMonsterBookBase::createListWindow() {}
void menu::MenuMonsterBook::doInitialize() {}
void menu::MenuMonsterBook::onExecute() {}
void menu::MenuMonsterPicture::doInitialize() {}
void menu::MenuMonsterPicture::doTerminate() {}
void menu::MenuMonsterPicture::onExecute() {}
void menu::MenuMonsterPicture::normalState() {}
void menu::MenuMonsterPicture::slideState() {}
void menu::MenuMonsterPicture::changeMonster(bool /*next*/) {}
void menu::MenuMonsterPicture::remakeMonsterParts() {}
void menu::MenuMonsterPicture::updateFormButton() {}

// ---- parts/MonsterBookParts.h ----
void menu::parts::monbook::MonsterList::create(int /*id*/) {}
void menu::parts::monbook::MonsterList::rebuildShownEntries() {}
menu::parts::monbook::MonsterParameterWindow::MonsterParameterWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::monbook::MonsterParameterWindow::create(int /*windowID*/, int /*dataID*/, int /*monsterID*/) {}
int menu::parts::monbook::MonsterParameterWindow::nextPage() {
    return 0;
}
void menu::parts::monbook::MonsterParameterWindow::setMonster(int /*dataID*/, int /*monsterID*/) {}
void menu::parts::monbook::MonsterParameterWindow::release() {}
void menu::parts::monbook::MonsterParameterWindow::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::monbook::MonsterParameterWindow::drawPage0(QelGraphics3D* /*g*/) {}
void menu::parts::monbook::MonsterParameterWindow::drawPage1(QelGraphics3D* /*g*/) {}
void menu::parts::monbook::MonsterParameterWindow::drawPage2(QelGraphics3D* /*g*/) {}
float menu::parts::monbook::MonsterParameterWindow::drawBitList(QelGraphics3D* /*g*/, float /*y*/, uint32_t /*mask*/,
                                                                const BitName* /*names*/, int /*count*/) {
    return 0;
}
void menu::parts::monbook::MonsterImage::create(int /*texSlot*/, int /*dataID*/, int /*monsterID*/, int /*id*/) {}
void menu::parts::monbook::MonsterImage::drawImage(QelGraphics3D* /*g*/, int /*texSlot*/, const fVector2& /*offset*/) {}
void menu::parts::monbook::MonsterImage::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::monbook::BGImage::create(int /*dataID*/) {}
void menu::parts::monbook::BGImage::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::monbook::InfoWindow::InfoWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::monbook::InfoWindow::create(int /*windowID*/) {}
void menu::parts::monbook::InfoWindow::setMessage(const char* /*text*/) {}
void menu::parts::monbook::InfoWindow::release() {}
void menu::parts::monbook::InfoWindow::drawBack(QelGraphics3D* /*g*/) {}

// ---- MenuSoundPlayer.h ----
void menu::LightEffect::create() {}
void menu::LightEffect::create(int /*effect*/) {}
void menu::LightEffect::execute() {}
void menu::LightEffect::draw(QelGraphics3D* /*g*/) {}
bool menu::LightEffect::isEnd() const {
    return false;
}
void menu::LightEffect::release() {}
void menu::MenuSoundPlayer::doInitialize() {}
void menu::MenuSoundPlayer::doTerminate() {}
void menu::MenuSoundPlayer::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuSoundPlayer::onExecute() {}
void menu::MenuSoundPlayer::drawBG(QelGraphics3D* /*g*/) {}
void menu::MenuSoundPlayer::pushButton() {}
void menu::MenuSoundPlayer::updateLights() {}

// ---- parts/SoundTitleList.h ----
void menu::parts::sound::SoundTitleList::create(int /*id*/) {}
const char* menu::parts::sound::SoundTitleList::getItemMessage(int /*index*/) const {
    return "";
}
void menu::parts::sound::SoundTitleList::drawFront(QelGraphics3D* /*g*/) {}

// ---- MenuNameEntry.h ----
void menu::MenuNameEntry::doInitialize() {}
void menu::MenuNameEntry::doTerminate() {}
void menu::MenuNameEntry::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuNameEntry::onExecute() {}
void menu::MenuNameEntry::touch() {}
bool menu::MenuNameEntry::checkMessage() const {
    return false;
}
void menu::MenuNameEntry::EndInput() {}
void menu::MenuNameEntry::setDefault() {}
void menu::MenuNameEntry::setMessage() {}
void menu::MenuNameEntry::releaseTextField() {}
bool menu::MenuNameEntry::updateTextInput() {
    return false;
}

// ---- parts/EntryWindow.h ----
void menu::parts::entry::Window::create(int /*windowID*/) {}
void menu::parts::entry::Window::release() {}
void menu::parts::entry::Window::drawFront(QelGraphics3D* /*g*/) {}

// ---- MenuFormation.h ----
void menu::MenuFormation::doInitialize() {}
void menu::MenuFormation::doTerminate() {}
void menu::MenuFormation::onExecute() {}
void menu::MenuFormation::createSelectList() {}
void menu::MenuFormation::pickRow(int /*row*/) {}

// ---- MenuMemberSelect.h ----
void menu::MenuMemberSelect::doInitialize() {}
void menu::MenuMemberSelect::doTerminate() {}
void menu::MenuMemberSelect::onExecute() {}
void menu::MenuMemberSelect::touchMemberSelect(int /*position*/) {}
void menu::MenuMemberSelect::pickMember(int /*position*/, int /*next*/) {}
void menu::MenuJob::touchMemberSelect(int /*position*/) {}
void menu::MenuAbility::touchMemberSelect(int /*position*/) {}
void menu::MenuMagicSkill::touchMemberSelect(int /*position*/) {}
void menu::MenuEquip::touchMemberSelect(int /*position*/) {}
void menu::MenuStatus::touchMemberSelect(int /*position*/) {}

// ---- MenuStatus.h ----
menu::MenuStatusBase::MenuStatusBase() {}
void menu::MenuStatusBase::doInitialize() {}
void menu::MenuStatusBase::doTerminate() {}
void menu::MenuStatusBase::onExecute() {}
void menu::MenuStatusBase::selectBackButton() {}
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
void menu::MenuStatusParameter::createWindow() {}
void menu::MenuStatusParameter::createPageButton() {}
void menu::MenuStatusParameter::selectPageButton() {}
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
void menu::parts::status::Window::createWindow(int /*windowID*/) {}
void menu::parts::status::Window::createCommandList(const WindowCreateParam& /*param*/) {}
void menu::parts::status::Window::update(int /*position*/) {}
void menu::parts::status::Window::release() {}
void menu::parts::status::Window::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::status::Window::setParam() {}
void menu::parts::status::Window::setEquipList() {}
void menu::parts::status::Window::drawParameters(QelGraphics3D* /*g*/) {}
void menu::parts::status::Window::drawEquipment(QelGraphics3D* /*g*/) {}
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
void menu::MenuJobSelect::selectButton(int /*id*/) {}
void menu::MenuJobSelect::normalState() {}
void menu::MenuJobSelect::dialogState() {}
void menu::MenuJobSelect::slide() {}
void menu::MenuJobSelect::slideState() {}
void menu::MenuJobSelect::changeState(eState /*state*/) {}
void menu::MenuJobSelect::changeDialogState(eDialogState /*state*/) {}
void menu::MenuJobSelect::updateRows() {}
void menu::MenuJobSelect::confirmJob() {}

// ---- parts/JobParts.h ----
JobsMenuJobListControl* menu::parts::job::JobSelectList::create(int /*listID*/) {
    return nullptr;
}
void menu::parts::job::JobSelectList::loadImage(int /*position*/) {}
void menu::parts::job::JobSelectList::release() {}
void menu::parts::job::JobSelectList::createList(int /*listID*/) {}
void menu::parts::job::JobSelectList::createScrollBar() {}
menu::parts::job::JobInformationWindow::JobInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::job::JobInformationWindow::create(int /*windowID*/) {}
void menu::parts::job::JobInformationWindow::release() {}
void menu::parts::job::JobInformationWindow::drawFront(QelGraphics3D* /*g*/) {}

// ---- MenuAbilitySelect.h ----
menu::MenuAbilitySelect::MenuAbilitySelect() {}
void menu::MenuAbilitySelect::doInitialize() {}
void menu::MenuAbilitySelect::doTerminate() {}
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
    return nullptr;
}
void menu::parts::ability::CommandListWindow::setEnable(bool /*enable*/) {}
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
int menu::parts::ability::EquipCommandWindow::select(int /*buttonID*/, bool& /*second*/) {
    return 0;
}
void menu::parts::ability::EquipCommandWindow::setAbility(eButton /*button*/, int /*abilityID*/) {}
void menu::parts::ability::EquipCommandWindow::showDummyCursor(bool /*show*/) {}
int menu::parts::ability::EquipCommandWindow::getSelectButtonForAbility() const {
    return 0;
}
void menu::parts::ability::EquipCommandWindow::updateCursor(QelGraphics3D* /*g*/) {}
void menu::parts::ability::EquipCommandWindow::release() {}
void menu::parts::ability::EquipCommandWindow::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::ability::PlayerInformationWindow::drawBack(QelGraphics3D* /*g*/) {}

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
int menu::MenuEquipSelect::setEquipItem(int /*slot*/, int /*item*/) {
    return 0;
}
void menu::MenuEquipSelect::setEnableItemList(bool /*enable*/) {}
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
menu::parts::equip::EquipParams menu::parts::equip::PlayerInformationWindow::paramsOf(const MEMBER_STATUS& /*member*/) {
    return {};
}
menu::parts::equip::EquipParams menu::parts::equip::PlayerInformationWindow::tryParams(const MEMBER_STATUS& /*member*/,
                                                                                       int /*slot*/, int /*item*/) {
    return {};
}
uint32_t menu::parts::equip::PlayerInformationWindow::setEquipParamColor(int /*before*/, int /*after*/,
                                                                         bool /*lowerIsBetter*/) {
    return 0;
}
void menu::parts::equip::PlayerInformationWindow::drawEquipIcon(QelGraphics3D* /*g*/, float /*x*/, float /*y*/,
                                                                int /*before*/, int /*after*/, bool /*lowerIsBetter*/) {
}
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
int menu::parts::equip::ItemListWindow::sort(int /*slot*/, bool /*withEmpty*/) {
    return 0;
}
int menu::parts::equip::ItemListWindow::getItemID(int /*row*/) const {
    return 0;
}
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
bool menu::MenuShop::isMagicShop() {
    return false;
}
void menu::MenuShopNumSelect::doInitialize() {}
void menu::MenuShopNumSelect::doTerminate() {}
void menu::MenuShopNumSelect::onDraw(QelGraphics3D* /*g*/) {}
void menu::MenuShopNumSelect::onExecute() {}
void menu::MenuShopNumSelect::drawItem(QelGraphics3D* /*g*/) {}
void menu::MenuShopNumSelect::drawMagic(QelGraphics3D* /*g*/) {}
void menu::MenuShopNumSelect::createDicideButton() {}
void menu::MenuShopNumSelect::createUpButton() {}
void menu::MenuShopNumSelect::createDownButton() {}
void menu::MenuShopNumSelect::releaseDicideButton() {}
void menu::MenuShopNumSelect::releaseUpButton() {}
void menu::MenuShopNumSelect::releaseDownButton() {}
void menu::MenuShopNumSelect::decide() {}

// ---- parts/ShopParts.h ----
menu::parts::shop::MoneyWindow::MoneyWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::shop::MoneyWindow::create(int /*windowID*/) {}
void menu::parts::shop::MoneyWindow::release() {}
void menu::parts::shop::MoneyWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::shop::CharacterWindow::CharacterWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::shop::CharacterWindow::create(int /*windowID*/, eType /*type*/) {}
void menu::parts::shop::CharacterWindow::setSelectItem(int /*item*/) {}
void menu::parts::shop::CharacterWindow::updateSelectItem(int /*item*/) {}
void menu::parts::shop::CharacterWindow::updateSelectMagic(int /*magic*/) {}
void menu::parts::shop::CharacterWindow::setIcon(int /*index*/, int /*icon*/) {}
void menu::parts::shop::CharacterWindow::release() {}
void menu::parts::shop::CharacterWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::shop::EquipInformationWindow::EquipInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
void menu::parts::shop::EquipInformationWindow::create(int /*windowID*/, eType /*type*/) {}
void menu::parts::shop::EquipInformationWindow::release() {}
void menu::parts::shop::EquipInformationWindow::drawFront(QelGraphics3D* /*g*/) {}
menu::parts::shop::ItemListWindow::ItemListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}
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
void menu::parts::shop::SellItemList::updateItemInfo() {}
void menu::parts::shop::BuySellButton::create(int /*buyID*/, int /*sellID*/) {}
void menu::parts::shop::BuySellButton::check(eButton /*button*/, bool /*on*/) {}
void menu::parts::shop::BuySellButton::release() {}

// ---- MenuMap.h ----
menu::MenuMap::~MenuMap() {}
void menu::MenuMap::doInitialize() {}
void menu::MenuMap::doTerminate() {}
void menu::MenuMap::onExecute() {}
void menu::MenuMap::createBackButton() {}
void menu::MenuMap::createTitle() {}
void menu::MenuMap::createInfoWindow() {}
void menu::MenuMap::createSelectButton() {}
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
void menu::parts::map::WorldMapImage::range(fVector2& /*position*/) const {}
bool menu::parts::map::WorldMapImage::isRange(const fVector2& /*point*/) const {
    return false;
}
void menu::parts::map::WorldMapImage::slidePad() {}
void menu::parts::map::WorldMapImage::screenCenter(const MapChipData& /*place*/) {}
void menu::parts::map::WorldMapImage::zoomInOut(const fVector2& /*point*/, float /*delta*/) {}
int menu::parts::map::WorldMapImage::slide() {
    return 0;
}
void menu::parts::map::WorldMapImage::drawFront(QelGraphics3D* /*g*/) {}
void menu::parts::map::WorldMapImage::release() {}
void menu::parts::map::WorldMapImage::drawPlaces(QelGraphics3D* /*g*/, bool /*blinkOn*/) {}
void menu::parts::map::WorldMapImage::drawRoute(QelGraphics3D* /*g*/) {}
void menu::parts::map::WorldMapImage::drawVehicles(QelGraphics3D* /*g*/) {}
fVector2 menu::parts::map::WorldMapImage::cellPosition(int /*cellX*/, int /*cellY*/) const {
    return {};
}
JobsMenuListControl* menu::parts::map::AreaNameListWindow::create(MapChipData* /*places*/, int /*count*/, int /*id*/,
                                                                  int /*type*/) {
    return nullptr;
}
void menu::parts::map::AreaNameListWindow::updateItemInfo(MapChipData* /*places*/, int /*count*/, int /*type*/) {}
void menu::parts::map::AreaNameListWindow::release() {}
void menu::parts::map::SelectButtons::create(int /*id1*/, int /*id2*/) {}
void menu::parts::map::SelectButtons::check(eButton /*button*/, bool /*on*/) {}
void menu::parts::map::SelectButtons::release() {}
