// Emberford's pedlar and its scribe: the pedlar's stall on the western road sells the party tonics and gear and buys
// what it carries, then sees it off; the scribe beside him writes the leader's name into the town's ledger.

#include <vector>

#include "content/EventScript.h"
#include "field/character/FieldCharaData.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

// Story rows of sample/text/town-shop.txt.
constexpr int kPedlarWelcomeLine = 20, kPedlarFarewellLine = 21, kScribeAskLine = 22, kScribeDefaultName = 23,
              kScribeDoneLine = 24;
constexpr int kStoryWaitOptions = 0x10 | 0x40;

// Event IDs clear of the town's others, and the pedlar's cell: west of the plaza, on the road's upper row.
constexpr int kPedlarEvent = 60, kScribeEvent = 61;
constexpr int kPedlarX = 5, kPedlarY = 6;
constexpr int kShopItems = 0, kFullPrice = 100;
constexpr int kLeaderMember = 0;

content::Event Townsperson(int id, int image, int x, int y, int facing) {
    content::Event person;
    content::EventHeader& h = person.header;
    h.id = id;
    h.kind = 0;
    h.boot = 1;  // select
    h.cellX = x;
    h.cellY = y;
    h.options = 1;  // solid
    h.image = image;
    h.animeData = 1;
    h.standType = 1;
    h.vanishAnime = 18;
    h.moveDir = facing;
    h.charaFlags = chara_flag::kAnimated | chara_flag::kShadow;
    h.speed = 3;
    h.frequency = 3;
    h.animeSpeed = 2;
    h.rideStateMask = 1;
    return person;
}

}  // namespace

void AddTownShop(std::vector<content::Event>& events) {
    // The pedlar stands on the western road, facing east towards the plaza.
    content::Event pedlar = Townsperson(kPedlarEvent, kGuardImage, kPedlarX, kPedlarY, 3);
    content::EventScript& shop = pedlar.script;
    shop.Message({.number = kPedlarWelcomeLine, .options = kStoryWaitOptions});
    // SHOP: kind, title (0: by the stock), a dropped word, the spare value, the price rate, the flags, the count,
    // then the stock: items of Tables.cpp at the records' prices.
    using content::Byte, content::Word;
    shop.Command(ScriptCode::Shop, {Byte(kShopItems), Word(0), Word(0), Word(0), Word(kFullPrice), Byte(0), Byte(6),
                                    Word(1), Word(3), Word(4), Word(10), Word(31), Word(30)})
        .Message({.number = kPedlarFarewellLine, .options = kStoryWaitOptions})
        .Exit();
    events.push_back(std::move(pedlar));

    // The scribe stands north of the pedlar's stall, facing south.
    content::Event scribe = Townsperson(kScribeEvent, kElderImage, kPedlarX + 1, kPedlarY - 1, 1);
    scribe.script.Message({.number = kScribeAskLine, .options = kStoryWaitOptions})
        .Command(ScriptCode::NameInput, {content::Word(0), content::Word(kScribeAskLine),
                                         content::Byte(kScribeDefaultName), content::Byte(kLeaderMember)})
        .Message({.number = kScribeDoneLine, .options = kStoryWaitOptions})
        .Exit();
    events.push_back(std::move(scribe));
}

}  // namespace sample
