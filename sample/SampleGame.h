#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "content/ByteWriter.h"
#include "content/FieldMapWriter.h"
#include "content/FormationWriter.h"
#include "content/PackWriter.h"
#include "sample/PixelArt.h"

namespace content {
class MasterDataWriter;
struct Event;
}  // namespace content

// The builders of the sample pack, one per topic; each adds its files to the pack.
namespace sample {

void AddLogos(content::PackWriter& pack);
void AddSystemArt(content::PackWriter& pack);
void AddTexts(content::PackWriter& pack, const std::filesystem::path& textFolder);
void AddTables(content::PackWriter& pack);
// The job slots the party screens show (MenuParty.cpp).
void AddPartyScreens(content::MasterDataWriter& boot);
// The bag and magic screens' command labels and the whole-party heal (MenuBagMagic.cpp).
void AddBagAndMagicTables(content::MasterDataWriter& boot);
void AddSounds(content::PackWriter& pack);
// The battle's commands and scripts, and its formations beyond the world's (Battle.cpp).
void AddBattleTables(content::MasterDataWriter& boot);
// Command 3 as the battle's Guard, and the White Magic school moved to a number of its own (BattleGuard.cpp).
void AddGuardCommand(content::MasterDataWriter& boot);
void AddBattleFormations(std::map<int, content::Formation>& formations);
void AddBattle(content::PackWriter& pack);
// The spark rod, the guardian's ability, the bramble imp and their battles (BattleActions.cpp).
void AddBattleActionTables(content::MasterDataWriter& boot);
void AddBattleActionFormations(std::map<int, content::Formation>& formations);
void AddBattleActionScripts(std::map<int, content::Bytes>& monsters);
// The Pilfer command and the imps that trade places (BattleJobs.cpp).
void AddJobTables(content::MasterDataWriter& boot);
void AddJobFormations(std::map<int, content::Formation>& formations);
void AddJobScripts(std::map<int, content::Bytes>& monsters);
inline constexpr int kPilferCommand = 58, kTradePlacesCommand = 59, kPilferAbility = 58;
inline constexpr int kGleamImp = 60, kHollowImp = 61, kImpFormation = 60, kImpGroup = 30;
// The battle screen's digits (system image 1), its effect set 0 (the number popup) and its tunes (BattleScreen.cpp).
content::Bytes BattleDigitsImage();
std::vector<content::Bytes> BattleSystemEffects();
void AddBattleSounds(content::PackWriter& pack);
// Battles of conditions and odd cases (BattleStatus.cpp) and the closing chain of four battles (BattleEnding.cpp).
void AddStatusTables(content::MasterDataWriter& boot);
void AddStatusFormations(std::map<int, content::Formation>& formations);
void AddStatusScripts(std::map<int, content::Bytes>& monsters);
void AddEndingFormations(std::map<int, content::Formation>& formations);
void AddClosingEffects(std::vector<content::Bytes>& set);  // into effect set 6
inline constexpr int kDoomBand = 70, kDazeCirclet = 71;    // accessories whose wearer is doomed, or dazed
inline constexpr int kTurnBackMagic = 40;
inline constexpr int kSentinelMonster = 84, kWispMonster = 85, kUnseenMonster = 86, kFarStrayMonster = 300;
inline constexpr int kMissingMonsterImage = 99;  // the pack has no picture of this number
inline constexpr int kSentinelFormation = 84, kWispFormation = 85, kUnseenFormation = 86, kFarStrayFormation = 87;
inline constexpr int kMissingFormation = 99;  // the battle file has no record of this number
inline constexpr int kLastEndingFormation = 437;
inline constexpr int kSentinelGroup = 84, kWispGroup = 85, kFarStrayGroup = 86, kMissingFormationGroup = 87,
                     kUnseenGroup = 88, kEndingGroup = 89;
inline constexpr int kWispVariable = 60;  // global: the wisp has turned time back on this journey
// The battle menu's commands, spells, yard battle and spell effects (BattleMenu.cpp).
void AddBattleMenuTables(content::MasterDataWriter& boot);
void AddBattleMenuFormations(std::map<int, content::Formation>& formations);
void AddBattleMenuScripts(std::map<int, content::Bytes>& actorScripts);
void AddBattleMenuEffects(std::vector<std::vector<content::Bytes>>& effects,
                          std::vector<std::vector<content::Bytes>>& animations, content::PackWriter& pack);
void AddEffects(content::PackWriter& pack);
// The monsters' battle pictures and the battle backgrounds' pictures (MenuMonsters.cpp).
void AddMonsterPictures(content::PackWriter& pack);
// Effect set 8: the battle backgrounds, one entry each (MenuMonsters.cpp).
std::vector<content::Bytes> BattleBackgroundEffects();
// Effect set 6: the sound test's light at entry 8 (MenuLights.cpp).
std::vector<content::Bytes> SoundTestLights();
void AddWorld(content::PackWriter& pack);
// The field's people: walking sheets and animations, faces, shadows, and the far sea with its foam.
void AddCharacters(content::PackWriter& pack);
// The anime-type table of the boot data (entry 11): which animation numbers stand, walk and pose by facing.
content::Bytes AnimeTypeTable();
// A walker's sheet: rows by facing (down, up, left, right), 16 x 24 frames standing, stepping, stepping again.
Canvas WalkerSheet(char hair, char outfit, char shade, char trim, char skin, char skinShade);

// The townsfolk's character images ("fldchr%d_0.dat") and the field resources (entries of the field's animation
// table and numbers of their images).
inline constexpr int kElderImage = 20, kChildImage = 21, kBakerImage = 22, kGuardImage = 23;
inline constexpr int kSeaResource = 0, kFoamResource = 1, kShadowResource = 2;
// Rows of the speakers' name list; a message by one of them shows the face of the same number.
inline constexpr int kSpeakerTeo = 0, kSpeakerMaelis = 1, kSpeakerElder = 2, kSpeakerChild = 3, kSpeakerBaker = 4,
                     kSpeakerGuard = 5;

// The wide world: its chip set's attributes, the map, its encounters and events, and its images (chip set, world-map
// image, the vehicles' pictures).
content::ChipSetAttributes WorldChipAttributes();
content::MapInfo WorldMap();
content::MapEncounters WorldEncounters();
content::Bytes WorldEvents();
void AddWorldImages(content::PackWriter& pack);

inline constexpr int kTownMapId = 0, kWorldMapId = 2;
inline constexpr int kWorldChipImage = 2;
inline constexpr int kRaftImage = 24, kShipImage = 25, kAirshipImage = 26;
// Event IDs of the maps, clear of the common events' (the base 0 plus 9, 10, 15, 19 and 21): the townsfolk, and the
// vehicles on the world, the raft (kind 4), the ship (5), the airship (6).
inline constexpr int kFirstTownsfolkEvent = 30, kFirstVehicleEvent = 40;
// The world's watch for wild battles, and the common event (the base 0 plus 22) that starts one.
inline constexpr int kWildBattleWatchEvent = 50, kWildBattleEvent = 22;
// Entries of "field_anm.dat": the party, the townsfolk, the vehicles.
inline constexpr int kPartyAnimation = 0, kTownsfolkAnimation = 1, kVehicleAnimation = 2;
// The town's eastern gate, the cell that leads out into the world.
inline constexpr int kTownGateX = 25, kTownGateY = 6;
// The town's mark on the world.
inline constexpr int kWorldTownX = 21, kWorldTownY = 16;
// The key item that shows the mini map, and the global flag that marks it given.
inline constexpr int kWayfarersMap = 259, kMapGivenFlag = 10;
// The temporary variable that an arrival event sets, so that it runs once per arrival.
inline constexpr int kArrivalVariable = 5;

// The town's pedlar, whose event opens the shop, and its scribe, who asks for the leader's name (TownShop.cpp).
void AddTownShop(std::vector<content::Event>& events);
// The town's story (Story.cpp): the inn and its keeper, Brann, the waystone, the elder's jobs and the ending.
// Global flags: 120 Brann joined, 121 the jobs granted, 122 the lanterns lit again. The elder's event calls
// kElderStoryEvent after her greeting. The town's two lamps stand on the upper layer; the ending writes the lit
// lamp (chip 13 of the building set) over them.
void AddTownStory(std::vector<content::Event>& events);
void AddStoryImages(content::PackWriter& pack);
inline constexpr int kBrannJoinedFlag = 120, kJobsGrantedFlag = 121, kLanternsLitFlag = 122;
inline constexpr int kElderStoryEvent = 74;
inline constexpr int kInnkeeperImage = 30, kBrannImage = 31, kWaystoneImage = 32;
inline constexpr int kTownLamps[2][2] = {{8, 5}, {8, 8}};
inline constexpr int kLitLampChip = 256 + 13;
// The field's maps, chip sets, constants and common events.
void AddField(content::PackWriter& pack);
// The menus' wallpapers and the help pages' picture, which the help text names.
void AddMenuPictures(content::PackWriter& pack);
inline constexpr const char* kHelpPadPicture = "help_pad.png";

// The Ashen Mine (Cave.cpp, CaveArt.cpp): map 4 with its chip set (image 3), entered from its mark on the world.
// Global flags: 100 the Heart Ember won back, 101 Wynn joined, 102 the party walks in the mine (its ember floor
// hurts), 103 the warden's battle begun; treasure flags (kind 3) 100-102 its chests.
inline constexpr int kCaveMapId = 4, kCaveChipImage = 3;
inline constexpr int kEmberBackFlag = 100, kWynnJoinedFlag = 101, kInMineFlag = 102, kWardenFoughtFlag = 103;
inline constexpr int kCaveChestFlags[] = {100, 101, 102};
inline constexpr int kHeartEmber = 120;  // the key item that the warden leaves
inline constexpr int kWynnMember = 3;
// The mine's mark on the world and its gate event there.
inline constexpr int kWorldMineX = 28, kWorldMineY = 12, kMineGateEvent = 62;
// Chips of the mine's set; the ember floor has two frames.
inline constexpr int kCaveRock = 1, kCaveFloor = 2, kCaveRails = 3, kCaveEmber = 4, kCaveMouth = 6, kCaveChips = 7;
// Monsters, their pictures, battles and group; the warden's tune.
inline constexpr int kWardenMonster = 120, kSootBatMonster = 121, kSlagCrawlerMonster = 122;
inline constexpr int kWardenHoodedPicture = 120, kWardenAblazePicture = 121, kSootBatPicture = 122,
                     kSlagCrawlerPicture = 123;
inline constexpr int kWardenFormation = 120, kBatsFormation = 121, kCrawlerFormation = 122, kMineGroup = 120;
inline constexpr int kWardenMusic = 30;
// Field figures of the mine ("fldchr%d_0.dat").
inline constexpr int kClosedChestImage = 120, kOpenChestImage = 121, kMineWaystoneImage = 122, kWardenImage = 123,
                     kWynnImage = 124;
content::ChipSetAttributes CaveChipAttributes();
content::Bytes CaveMapEntry();
void AddMineGate(std::vector<content::Event>& events);
// The common event that answers whether walking hurts: only in the mine.
content::Event CaveStepDamageEvent(int id);
void DrawMineMark(Canvas& canvas, int x, int y);
void AddCaveArt(content::PackWriter& pack);
void AddCaveTables(content::MasterDataWriter& boot);
void AddCaveFormations(std::map<int, content::Formation>& formations);
void AddCaveScripts(std::map<int, content::Bytes>& monsters);

}  // namespace sample
