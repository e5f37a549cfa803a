// Emberford's part of the story: the innkeeper before the blue house, who lets the party sleep for a fee and whose
// nephew Brann joins in the morning; the waystone by the plaza, where the journey is written down; the elder, who
// grants the party its jobs once Brann walks with it, and who relights the lanterns when the Heart Ember comes home,
// which ends the game.

#include <cstdio>
#include <vector>

#include "content/EventScript.h"
#include "content/ImageWriter.h"
#include "field/character/FieldCharaData.h"
#include "field/event/FlagsVariables.h"
#include "game/data/BootPack.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::Byte, content::SignedByte, content::Word, content::Long;

// Story rows of sample/text/story.txt; rows 17 .. 19 of system.txt are the ending's pages.
constexpr int kInnOfferLine = 150, kInnShortLine = 151, kInnSleepLine = 152, kInnMorningLine = 153,
              kBrannJoinLine = 154, kBrannJoinedLine = 155, kInnRefusedLine = 156, kBrannWaitingLine = 157,
              kWaystoneLine = 158, kElderGrantLine = 160, kElderJobsLine = 161, kJobsGrantedLine = 162,
              kElderEmberLine = 170, kElderStandBackLine = 171, kElderLitLine = 172, kClearSaveLine = 173;
constexpr int kFirstEndingLine = 17, kLastEndingLine = 19, kEndingFrames = 600;

// MESSAGE's options for a story row the event waits for, and the face selector that shows no face.
constexpr int kStoryWaitOptions = 0x10 | 0x40;
constexpr int kNoFace = 1;

constexpr int kInnkeeperEvent = 70, kBrannEvent = 71, kWaystoneEvent = 72;
constexpr int kInnkeeperX = 13, kInnkeeperY = 5;  // before the blue house, west of the baker
constexpr int kBrannX = 12, kBrannY = 5;
constexpr int kWaystoneX = 11, kWaystoneY = 4;  // north of the plaza, beside the path
constexpr int kInnPrice = 30;
constexpr int kBrannMember = 2;
constexpr int kGameClearedFlag = 2;           // of the game's own flag word: FieldFlagWord::GameCleared
constexpr int kGrantedJobs[] = {1, 2, 4, 5};  // Squire, Knight, Sage, Cleric (sample/Tables.cpp)
constexpr int kLearnJob = 1;                  // JOB_CONTROL's option: learn the job, not forget it
// MAP_WRITE's rectangle of one cell, given directly, in grid 1: the chips of layer 1.
constexpr int kOneCell = 1, kDirect = 0, kUpperLayerChips = 1;
constexpr int kRestSound = 47;  // the rising flute (Sounds.cpp)
constexpr int kPlazaX = 10, kPlazaY = 7, kFacingDown = 1;

content::Reference FlagOf(int number) {
    return {ReferenceType::Flag, 0, kFlagGlobal, number};
}
content::Reference Constant(int value) {
    return {ReferenceType::Constant, 0, 0, value};
}
content::MessageLine Said(int line, int face = 0) {
    return {.number = line, .options = kStoryWaitOptions, .faceSelector = face};
}

content::Event StandingFigure(int id, int image, int x, int y, int facing) {
    content::Event figure;
    content::EventHeader& h = figure.header;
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
    return figure;
}

// A colour fade of the whole screen to black (out) or back (in), waited for.
void Fade(content::EventScript& s, bool out, int frames) {
    s.Command(ScriptCode::Fade,
              {Byte(out ? 0 : 1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(255), Word(frames), SignedByte(1)});
}

content::Event Innkeeper() {
    content::Event inn = StandingFigure(kInnkeeperEvent, kInnkeeperImage, kInnkeeperX, kInnkeeperY, kFacingDown);
    content::EventScript& s = inn.script;
    s.YesNo(kInnOfferLine, 0, "refused")
        .If({ReferenceType::Party, 0, 3, 0}, CompareOperator::GreaterEqual, Constant(kInnPrice), "short")
        .Command(ScriptCode::MoneyAdd, {Byte(0), Long(-kInnPrice)})
        .Message(Said(kInnSleepLine, kNoFace));
    Fade(s, true, 30);
    s.Command(ScriptCode::SePlay, {Byte(0), Word(kRestSound)}).Command(ScriptCode::Recover, {SignedByte(-1)}).Wait(60);
    Fade(s, false, 30);
    s.Message(Said(kInnMorningLine, kNoFace))
        .If(FlagOf(kBrannJoinedFlag), CompareOperator::Equal, Constant(0), "done")
        .Message(Said(kBrannJoinLine, kNoFace))
        .Command(ScriptCode::MemberEntry, {Byte(0), Byte(0), Byte(kBrannMember), Byte(1), Byte(0), Byte(0)})
        .Flag(kFlagGlobal, kBrannJoinedFlag, 1)
        .Message(Said(kBrannJoinedLine, kNoFace))
        .Exit()
        .Label("short")
        .Message(Said(kInnShortLine, kNoFace))
        .Exit()
        .Label("refused")
        .Message(Said(kInnRefusedLine, kNoFace))
        .Label("done")
        .Exit();
    return inn;
}

// Brann waits by the inn until he joins; then he walks with the party and is gone from here.
content::Event Brann() {
    content::Event brann = StandingFigure(kBrannEvent, kBrannImage, kBrannX, kBrannY, kFacingDown);
    brann.header.flags[0] = {.enabled = true, .kind = kFlagGlobal, .number = kBrannJoinedFlag, .set = false};
    brann.script.Message(Said(kBrannWaitingLine, kNoFace)).Exit();
    return brann;
}

content::Event Waystone() {
    content::Event stone = StandingFigure(kWaystoneEvent, kWaystoneImage, kWaystoneX, kWaystoneY, kFacingDown);
    stone.header.charaFlags = chara_flag::kShadow;  // stands still
    stone.script.YesNo(kWaystoneLine, 0, "leave").Command(ScriptCode::Save).Label("leave").Exit();
    return stone;
}

// What the elder says after her greeting: the ending once the ember is back, else the jobs once Brann has joined.
content::Event ElderStory() {
    content::Event story;
    story.header.id = kElderStoryEvent;
    story.header.kind = 1;
    story.header.boot = 0;  // runs only when the elder calls it
    story.header.cellX = 0;
    story.header.cellY = 15;
    content::EventScript& s = story.script;
    s.If(FlagOf(kEmberBackFlag), CompareOperator::Equal, Constant(1), "no ember")
        .Goto("ending")
        .Label("no ember")
        .If(FlagOf(kBrannJoinedFlag), CompareOperator::Equal, Constant(1), "done")
        .If(FlagOf(kJobsGrantedFlag), CompareOperator::Equal, Constant(0), "done")
        .Message(Said(kElderGrantLine))
        .Message(Said(kElderJobsLine));
    for (const int job : kGrantedJobs) s.Command(ScriptCode::JobControl, {Byte(0), Byte(job), Byte(kLearnJob)});
    s.Command(ScriptCode::SePlay, {Byte(0), Word(kRestSound)})
        .Flag(kFlagGlobal, kJobsGrantedFlag, 1)
        .Message(Said(kJobsGrantedLine, kNoFace))
        .Label("done")
        .Exit();

    // The ending: the ember handed over, the lamps lit, the pages of the ending, the game counted as cleared and
    // offered for saving, then back to the title.
    s.Label("ending")
        .Message(Said(kElderEmberLine))
        .Command(ScriptCode::ItemAdd, {Byte(0), Word(kHeartEmber), Word(-1)})
        .Message(Said(kElderStandBackLine))
        .Command(ScriptCode::Flash, {Byte(255), Byte(220), Byte(120), Byte(2)});
    for (const auto& lamp : kTownLamps) {
        s.Command(ScriptCode::MapWrite, {Byte(kOneCell), Byte(kOneCell), Byte(kDirect), Byte(kDirect),
                                         Word(kUpperLayerChips), Word(lamp[0]), Word(lamp[1]), Word(kLitLampChip)});
    }
    s.Flag(kFlagGlobal, kLanternsLitFlag, 1).Wait(60).Message(Said(kElderLitLine)).Command(ScriptCode::WindowClose);
    Fade(s, true, 60);
    s.Command(ScriptCode::EndingMessage,
              {Word(kFirstEndingLine), Word(kLastEndingLine), Word(kEndingFrames), SignedByte(0)})
        .Wait(kEndingFrames)
        .Flag(kFlagGame, kGameClearedFlag, 1)
        .Command(ScriptCode::GameClear, {Byte(0), Word(kTownMapId), Word(0), Word(kPlazaX), Word(kPlazaY),
                                         Word(kFacingDown), Word(0), Word(0)})
        .YesNo(kClearSaveLine, 0, "to title")
        .Command(ScriptCode::Save)
        .Label("to title")
        .Command(ScriptCode::QuitTitle)
        .Exit();
    return story;
}

// A waystone as a walker's sheet: the same grey stone with a faintly glowing rune in every frame and facing.
Canvas WaystoneSheet() {
    const Canvas stone = Canvas::FromGrid(R"(
     gggggg
    gwwggggG
   gwggggggGG
   gwgggyggGG
   ggggyoyGGG
   gggggyggGG
   ggggggggGG
   gggyggggGG
   ggyoyggGGG
   gggyggggGG
   ggggggggGG
  GggggggggGGG
  GGGGGGGGGGGG
 hHHHHHHHHHHHHh
)");
    const Canvas outlined = stone.Outlined(Ink('k'));
    Canvas sheet(3 * 16, 4 * 24);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) sheet.Blit(outlined, column * 16, row * 24 + 24 - outlined.height);
    }
    return sheet;
}

}  // namespace

void AddTownStory(std::vector<content::Event>& events) {
    events.push_back(Innkeeper());
    events.push_back(Brann());
    events.push_back(Waystone());
    events.push_back(ElderStory());
}

void AddStoryImages(content::PackWriter& pack) {
    const auto add = [&pack](int image, const Canvas& sheet) {
        char name[32];
        std::snprintf(name, sizeof name, kCharaImagePattern, image, 0);
        pack.Add(name, content::WriteIcp(ToPaletted(sheet)));
    };
    add(kInnkeeperImage, WalkerSheet('r', 'c', 'b', 'w', 's', 'S'));  // red hair, a blue apron
    add(kBrannImage, WalkerSheet('H', 'h', 'H', 'y', 'S', 'h'));      // dark hair and a leather jerkin
    add(kWaystoneImage, WaystoneSheet());
}

}  // namespace sample
