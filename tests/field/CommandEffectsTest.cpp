// Commands that other tables do not reach, each run from its line bytes and checked by what it changed: an unknown
// code is silent, so a command forgotten in the dispatcher would only show here.

#include <functional>
#include <string>

#include "content/EventScript.h"
#include "content/FieldMapWriter.h"
#include "field/scene/FieldModes.h"
#include "tests/field/CommandFixture.h"

namespace {

constexpr int kWalker = 40;  // the event ID of the character in slot 3
constexpr int kWalkerSlot = 3;
constexpr int kWalkerImage = 2;  // the walker's image entry, so its texture slot is kCharaTextureFirst + 2

// Adds to the command fixture what the rows below refer to: three story texts, limits for tilt and
// zoom, and one character, the walker, that can be put back to a known state at any time.
class CommandEffectsTest : public CommandFixture {
protected:
    CommandEffectsTest() {
        // The field is given pointers to arrays that are members of the fixture, so they stay
        // valid through the whole test body. The count of 3 leaves out the closing nullptr.
        field.messages.story = story_;
        field.messages.speakers = speakers_;
        field.messages.storyCount = 3;
        // Tilt 0-60 from 40, zoom 2048-8192 from 4096.
        constants_ = content::FieldConstantWriter()
                         .Byte(field_constant::kObliqueLowest, 0)
                         .Byte(field_constant::kObliqueHighest, 60)
                         .Byte(field_constant::kObliqueStart, 40)
                         .Word(field_constant::kZoomLowest, 2048)
                         .Word(field_constant::kZoomHighest, 8192)
                         .Word(field_constant::kZoomStart, 4096)
                         .Build();
        // The view refers to bytes held by the member constants_, not by a temporary, so it does
        // not dangle once the constructor returns.
        field.constants.Set(ByteView(constants_), ByteView());
        ResetWalker();
    }

    // The walker as the rows find it: present, bound to its image entry, standing.
    void ResetWalker() {
        // The whole record is overwritten first, so a speed, action, animation or event set by an
        // earlier row cannot reach the next one.
        field.charas[kWalkerSlot] = FieldCharaData{};
        FieldCharaData& walker = Chara(kWalkerSlot, kWalker);
        walker.slot = kWalkerSlot;
        // Ties the walker to a texture slot: palette commands name the character by event ID, but
        // their work is found under kCharaTextureFirst plus this entry.
        walker.imageEntry = kWalkerImage;
        walker.flags = chara_flag::kPresent;
        // With -1 neither field matches kRunningEvent, so a row that finds the running event's ID
        // here knows that its own line or preparation put it there.
        walker.commandEvent = walker.moveEvent = -1;
    }

    const char* story_[4] = {"Tamsin", "The tide turns.(P)", "Far shores.", nullptr};
    const char* speakers_[4] = {"", "", "", nullptr};
    std::vector<uint8_t> constants_;
};

// Asks by texture slot whether a change is in progress. That differs from
// IsPaletteChangeTargetEnabled, which takes the bare image entry and tells whether the palette is
// held.
bool PaletteRuns(GameClass& g) {
    return g.palette.IsPaletteChange(kCharaTextureFirst + kWalkerImage);
}

// Runs a preparing line with a registry of its own, so that its waits and jumps do not show up in
// the registry the row is judged by.
void RunLine(GameClass& g, const std::vector<uint8_t>& bytes) {
    Registry r{};
    g.field.MoveScript(ScriptLine(bytes.data(), static_cast<int>(bytes.size())), r);
}

// PALETTE on the walker: red over 30 frames, two legs, not waited for.
const std::vector<uint8_t> kWalkerPalette = {39, 1, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x1E, 2, 1, kWalker, 0};

// A row holds a name, the line's bytes with the command code first, a check of the outcome and,
// where needed, a preparation. Operands of two bytes have the high byte first, so 0x00, 0x1E is
// 30. The loop at the end resets members, levels, temporary 5 and the walker before each row; it
// does not itself reset other things, such as names, camera, sounds or fades, so a new row should
// not count on their being untouched.
TEST_F(CommandEffectsTest, EachCommandChangesWhatItsLineSays) {
    // The mode the registry must ask for when a line makes the event wait in the field; the
    // lambdas that need it capture it by value.
    const int fieldWait = ToCode(FieldMode::MainWait);
    const struct {
        const char* name;
        std::vector<uint8_t> line;
        std::function<bool(GameClass&, const Registry&)> changed;
        std::function<void(GameClass&)> before = {};  // what the row needs in place before its line runs
    } cases[] = {
        {"recover member 1: HP and MP full, conditions gone",
         {19, 1},
         [](GameClass& g, const Registry&) {
             // Member 1 starts at HP 10, MP 3 and status 0x04. Member 2 still having 10 shows that
             // only the named member was recovered.
             const MEMBER_STATUS& m = g.state.members[1];
             return m.hp == 200 && m.mp == 40 && m.status == 0 && g.state.members[2].hp == 10;
         }},
        {"recover the whole party",
         {19, 0xFF},
         [](GameClass& g, const Registry&) { return g.state.members[0].hp == 200 && g.state.members[3].mp == 40; }},
        {"HP of member 2 plus 50",
         {16, 0, 2, 0x00, 0x32},
         [](GameClass& g, const Registry&) { return g.state.members[2].hp == 60 && g.state.members[1].hp == 10; }},
        {"HP of every member set to 7",
         {16, 0x3, 0, 0x00, 0x07},
         [](GameClass& g, const Registry&) { return g.state.members[0].hp == 7 && g.state.members[3].hp == 7; }},
        {"MP of member 1 minus 2",
         {17, 0, 1, 0xFF, 0xFE},
         [](GameClass& g, const Registry&) { return g.state.members[1].mp == 1; }},
        {"poison on member 3",
         {18, 0x4, 3, 0x00, 0x04},
         [](GameClass& g, const Registry&) { return (g.state.members[3].status & 0x04) != 0; }},
        {"level of member 0 set to 12 (kept as 11)",
         {124, 0x2, 0, 0x00, 0x0C},
         [](GameClass& g, const Registry&) { return g.state.members[0].level == 11; }},
        {"level of member 1 raised by 3",
         {124, 0, 1, 0x00, 0x03},
         [](GameClass& g, const Registry&) { return g.state.members[1].level == 11; }},
        {"member 2 renamed from story line 0",
         {121, 2, 0x00, 0x00},
         [](GameClass& g, const Registry&) { return std::string(g.state.members[2].name) == "Tamsin"; }},
        {"member 1 inherits member 0's level",
         {189, 1, 0},
         [](GameClass& g, const Registry&) {
             // Levels are kept one below the number given to SetLV: member 0 was set to 5 and
             // holds 4, member 1 was set to 9 and held 8 until this line.
             const MEMBER_STATUS* m = g.state.members;
             return m[1].level == 4 && m[1].experience == m[0].experience;
         }},
        {"the camera follows the walker",
         {27, 0, kWalker},
         [](GameClass& g, const Registry&) { return g.field.player.lookSlot == kWalkerSlot; }},
        {"the walker's speed back to the default",
         {31, kWalker, 255},
         [](GameClass& g, const Registry&) { return g.field.charas[kWalkerSlot].speed == -1; }},
        {"the walker's fixed speed 0x85",
         {31, kWalker, 0x85},
         [](GameClass& g, const Registry&) { return g.field.charas[kWalkerSlot].speed == 0x85; }},
        {"the walker glides 64 pixels right in 8 frames, and the event waits for it",
         {181, 0x9, 0, 0x00, kWalker, 0x00, 0x40, 0, 0, 0, 0, 0x00, 0x08},
         [fieldWait](GameClass& g, const Registry& r) {
             // No frame has run yet, so only the start of the glide is checked: the walker is tied
             // to the running event, and that event waits for it.
             const FieldCharaData& c = g.field.charas[kWalkerSlot];
             return c.moveEvent == kRunningEvent && r.waitType == kWaitCharaMove && r.modeChange == fieldWait;
         }},
        {"the camera offset set at once",
         {188, 0, 0, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x00, 0x00, 0x1E},
         [](GameClass& g, const Registry&) {
             // The words after the two zero bytes are x, y, z, the frames and the roll. With 0
             // frames the values go straight into offset and roll, and the move is not left
             // active.
             const AdjustCamera& a = g.field.view.adjust;
             return a.offset.x == 5.0f && a.offset.y == 6.0f && a.offset.z == 7.0f && a.roll == 30.0f && !a.active;
         }},
        {"the camera offset moved over 20 frames",
         {188, 0, 0, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x14, 0x00, 0x00},
         [](GameClass& g, const Registry&) {
             // With 0x14 = 20 frames the same values go into target instead, and the move is
             // marked active.
             const AdjustCamera& a = g.field.view.adjust;
             return a.active == 1 && a.frames == 20 && a.target.z == 7.0f;
         }},
        {"chips wave from 2 to 9 over 30 frames",
         {252, 0x00, 0x01, 0x00, 0x02, 0x00, 0x09, 0x00, 0x1E},
         [](GameClass& g, const Registry&) {
             // The four words are kind, start, end and frames. No frame has passed, so current
             // still equals the start.
             const ChipWave& w = g.field.effects.chipWave;
             return w.kind == 1 && w.start == 2 && w.end == 9 && w.frames == 30 && w.current == 2.0f;
         }},
        {"sound effect 12",
         {54, 0, 0x00, 0x0C},
         [](GameClass& g, const Registry&) {
             // The sound rows look at the ID reserved on a track, so nothing has to be played for
             // them.
             return g.sound.GetReserveSoundID(static_cast<int>(SoundTrack::Effect)) == 12;
         }},
        {"sound effect from temporary 5",
         {54, 1, 0x00, 0x05},
         [](GameClass& g, const Registry&) {
             // The 1 after the command code makes the operand the number of a temporary, so the ID
             // is its content, 70, and not 5.
             return g.sound.GetReserveSoundID(static_cast<int>(SoundTrack::Effect)) == 70;
         }},
        {"jingle 7 on the music track",
         {117, 0, 0x00, 0x07},
         [](GameClass& g, const Registry&) {
             return g.sound.GetReserveSoundID(static_cast<int>(SoundTrack::Music)) == 7;
         }},
        {"effects stopped",
         {56},
         [](GameClass& g, const Registry&) {
             return g.sound.GetReserveSoundID(static_cast<int>(SoundTrack::Effect)) == 0;
         }},
        {"entry effect 2",
         {116, 2, 0x00, 0x00},
         [](GameClass& g, const Registry&) { return g.field.encountEffect.effect == 2; }},
        {"fade out of 24 frames, waited for",
         {42, 1, 0, 0xFF, 0x10, 0x20, 0x30, 0x00, 0x18, 1},
         [fieldWait](GameClass& g, const Registry& r) {
             // The four colour bytes are packed in the order they stand, FF 10 20 30 to
             // 0xFF102030; the cast is there because colour is compared as a signed int. The last
             // byte of the line asks for the wait.
             const FadeInfo& f = g.field.screen.fade;
             return f.frames == 24 && f.kind == 1 && f.colour == static_cast<int>(0xFF102030u) &&
                    r.waitType == kWaitFade && r.modeChange == fieldWait;
         }},
        {"the view turns to 3D",
         {66},
         [](GameClass& g, const Registry&) { return g.field.view.view3D.nextMode == kView3D; }},
        {"the world map screen, waited for",
         {170},
         [](GameClass&, const Registry& r) {
             // This wait goes to a menu pause mode of its own and not to fieldWait, so both the
             // wait type and the mode are compared.
             return r.waitType == kWaitMenuPause && r.modeChange == ToCode(FieldMode::MenuPauseWorldMap) &&
                    r.compulsory == 1;
         }},
        {"ending message over story lines 1-2",
         {253, 0x00, 0x01, 0x00, 0x02, 0x00, 0x78, 0},
         [](GameClass& g, const Registry&) {
             const EndingMessage& e = g.field.messages.ending;
             return e.first == 1 && e.last == 2 && e.totalFrames == 120 && e.pageCount == 1;
         }},
        {"the walker's animation data changed alone, and it stands",
         {90, 0, 0x1, 0, kWalker, 7, 9, 9, 9},
         [](GameClass& g, const Registry&) {
             // The mask 0x1 selects the animation data alone. The operands of 9 must be ignored,
             // so animeType keeps the 0 from the reset. The row's preparation sets the walker
             // walking, so that standing is a result of the line.
             const FieldCharaData& c = g.field.charas[kWalkerSlot];
             return c.animeData == 7 && c.animeType == 0 && c.action == kActionWait;
         },
         [](GameClass& g) { g.field.charas[kWalkerSlot].action = kActionWalk; }},
        {"the walker's animation data taken from temporary 5",
         {90, 0, 0x1, 0x2, kWalker, 5, 0, 0, 0},
         [](GameClass& g, const Registry&) { return g.field.charas[kWalkerSlot].animeData == 70; }},
        {"waits while the walker runs this event's command list",
         {105},
         [fieldWait](GameClass&, const Registry& r) {
             // The wait carries the event's ID as its parameter, so it concerns characters running
             // this event's list and not those of other events.
             return r.waitType == kWaitCharaActionAll && r.waitParam == kRunningEvent && r.modeChange == fieldWait;
         },
         [](GameClass& g) {
             g.field.charas[kWalkerSlot].commandEvent = kRunningEvent;
             g.field.charas[kWalkerSlot].state = kCharaStateEvent;
         }},
        {"goes on when the walker runs another event's list",
         {105},
         [](GameClass&, const Registry& r) { return r.waitRequested == 0; },
         [](GameClass& g) {
             // The same state as in the row before, with only the event ID one higher: the ID
             // alone decides that there is no wait.
             g.field.charas[kWalkerSlot].commandEvent = kRunningEvent + 1;
             g.field.charas[kWalkerSlot].state = kCharaStateEvent;
         }},
        {"the walker's palette changes over 30 frames, waited for",
         {39, 1, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x1E, 2, 1, kWalker, 1},
         [fieldWait](GameClass& g, const Registry& r) {
             // The work entry is found by texture slot, not by character slot or event ID, and
             // waitParam must name that same slot. 0x1E gives the 30 frames and the byte after it
             // the 2 legs.
             const PaletteCtrlClass::PalChgWork& w = g.palette.work[kCharaTextureFirst + kWalkerImage];
             return PaletteRuns(g) && w.time == 30 && w.legs == 2 && r.waitType == kWaitPalette &&
                    r.waitParam == kCharaTextureFirst + kWalkerImage && r.modeChange == fieldWait;
         }},
        {"the palette change held",
         {40, 1, kWalker},
         [](GameClass& g, const Registry&) {
             // Command 40 works as a switch. On a running change it stops the change and marks the
             // walker's image entry as held; the next row shows the second use.
             return !PaletteRuns(g) && g.field.IsPaletteChangeTargetEnabled(kWalkerImage);
         },
         [](GameClass& g) { RunLine(g, kWalkerPalette); }},
        {"the held palette change goes on",
         {40, 1, kWalker},
         [](GameClass& g, const Registry&) { return PaletteRuns(g); },
         [](GameClass& g) {
             // The order matters: the first line starts the change and the second holds it, so the
             // row's own line is the second use of command 40 and sets it going again.
             RunLine(g, kWalkerPalette);
             RunLine(g, {40, 1, kWalker});
         }},
        {"the palette kept on every character: the walker alone, its change untouched",
         {41, 0, 0x2},
         [](GameClass& g, const Registry&) {
             // Entry 2 is the walker's, and entry 3 must stay unmarked. The change still running
             // sets command 41 apart from command 40, which would have stopped it.
             return g.field.IsPaletteChangeTargetEnabled(kWalkerImage) &&
                    !g.field.IsPaletteChangeTargetEnabled(kWalkerImage + 1) && PaletteRuns(g);
         },
         [](GameClass& g) { RunLine(g, kWalkerPalette); }},
        {"a rising shake on the walker, waited for",
         {44, 0, 0, 0x00, 0x1E, 8, 0x00, 0x08, 0, 0x00, 0x00, 1, 0, 1, 0x00, kWalker},
         [fieldWait](GameClass& g, const Registry& r) {
             // The line names the walker by its event ID in the last byte, while the check takes
             // the character's record, so the ID must have been resolved to slot 3.
             const FieldClass2& f = g.field;
             return f.screen.shake.envelope == 0 && f.IsShakeTargetOfChara(&f.charas[kWalkerSlot]) &&
                    r.waitType == kWaitShake && r.modeChange == fieldWait;
         }},
        {"tilt to 50 over 3 frames, waited for",
         {67, 50, 0x00, 0x03, 1},
         [fieldWait](GameClass& g, const Registry& r) {
             // 50 lies within the tilt limits of 0 to 60 and is kept as it is; with 3 frames to go
             // there is something to wait for.
             const ViewTransition& t = g.field.view.view3D.oblique;
             return t.target == 50 && t.frames == 3 && r.waitType == kWaitOblique && r.modeChange == fieldWait;
         }},
        {"tilt to 99 taken at once as 60, nothing to wait for",
         {67, 99, 0x00, 0x00, 1},
         [](GameClass& g, const Registry& r) {
             // 99 is cut to the highest tilt, 60. With 0 frames it becomes the current value at
             // once, so the wait asked for by the last byte is not requested.
             return g.field.view.view3D.oblique.current == 60 && r.waitRequested == 0;
         }},
        {"zoom (16 + 128) x 16 over 4 frames, waited for",
         {114, 16, 0x00, 0x04, 1},
         [fieldWait](GameClass& g, const Registry& r) {
             // (16 + 128) x 16 = 2304, inside the limits of 2048 to 8192, so the target is not
             // cut.
             const ViewTransition& t = g.field.view.view3D.zoom;
             return t.target == 2304 && t.frames == 4 && r.waitType == kWaitMapZoom && r.modeChange == fieldWait;
         }},
        {"zoom -128 taken at once as the lowest, nothing to wait for",
         {114, 0x80, 0x00, 0x00, 1},
         [](GameClass& g, const Registry& r) {
             // The byte 0x80 is read as signed, -128, which gives (-128 + 128) x 16 = 0; that is
             // raised to the lowest zoom, 2048.
             return g.field.view.view3D.zoom.current == 2048 && r.waitRequested == 0;
         }},
        {"the vehicle map 7 named in system variables 98 and 99",
         {185, 0, 0x00, 0x07},
         [](GameClass& g, const Registry&) {
             // One line writes both variables, so both are compared.
             return g.field.GetVariable(kVariableSystem, 98) == 7 && g.field.GetVariable(kVariableSystem, 99) == 7;
         }},
        {"the vehicle map from temporary 5",
         {185, 0x1, 0x00, 0x05},
         [](GameClass& g, const Registry&) { return g.field.GetVariable(kVariableSystem, 98) == 70; }},
        {"message wait with no message open goes on",
         {120, 0},
         [](GameClass&, const Registry& r) { return r.waitRequested == 0 && r.modeChange == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row because several rows change levels. They are kept as 4 and 8, so
        // raising member 1 by 3 gives the 11 that its row expects.
        game.SetLV(0, 5);
        game.SetLV(1, 9);
        // The rows' sums start from these values: HP 10 + 50 = 60, and MP 3 with 0xFFFE, which is
        // -2, gives 1. The maxima of 200 and 40 are what a recovery must reach.
        for (int id = 0; id < 4; ++id) {
            Member(id).hp = 10;
            Member(id).Total(MemberTotal::MaxHp) = 200;
            Member(id).mp = 3;
            Member(id).Total(MemberTotal::MaxMp) = 40;
            Member(id).status = 0;
        }
        // After the loop has cleared all four, only member 1 has a condition, which the recovery
        // row must see removed; member 3 starts without the one its own row adds.
        Member(1).status = 0x04;
        // 70 differs from the variable's number 5, so a row can tell whether a line used the
        // content or the bare operand.
        field.SetVariable(kVariableTemporary, 5, 70);
        // Must come before the row's preparation, which may set the walker's action, state or
        // event; a later reset would wipe that out.
        ResetWalker();
        // Most rows have no preparation, and calling an empty std::function throws.
        if (c.before) c.before(game);
        Run(c.line);
        EXPECT_TRUE(c.changed(game, registry));
        // Holds for waiting rows too: a wait is requested through its own fields and leaves the
        // jump at the next line.
        EXPECT_EQ(registry.jumpKind, static_cast<int32_t>(JumpKind::Next));
    }
}

// MESSAGE_WAIT holds the event while a message is open, in the field's wait or under the scene pause.
TEST_F(CommandEffectsTest, MessageWaitHoldsTheEventWhileAMessageIsOpen) {
    // The state is set directly, so no text has to be typed to have a message open.
    field.messages.window.state = static_cast<int>(MessageState::Typing);
    Run({120, 0});
    EXPECT_EQ(registry.waitType, kWaitMessage);
    EXPECT_EQ(registry.modeChange, ToCode(FieldMode::MainWait));
    Run({120, 1});
    EXPECT_EQ(registry.waitType, kWaitScenePause);
    EXPECT_EQ(registry.modeChange, ToCode(FieldMode::ScenePauseMessage));
    // FinishedKept no longer counts as something to wait for, although the message is kept open,
    // so the same line now lets the event go on.
    field.messages.window.state = static_cast<int>(MessageState::FinishedKept);
    Run({120, 0});
    EXPECT_EQ(registry.waitRequested, 0);
}

}  // namespace

// A VARIABLE line reading the map-position reference: the chip at a packed position, and the event there (none).
TEST_F(CommandEffectsTest, AVariableLineReadsTheMapAtAPackedPosition) {
    std::vector<int16_t> chips(4 * 3, 0);
    // Chips are stored row by row: column 2 of row 1 in a map 4 wide is index 1 x 4 + 2 = 6.
    chips[1 * 4 + 2] = 37;
    FieldLayer layer{};
    // The layer points into the local vector, and the map below points to the local layer; neither
    // owns what it points to.
    layer.chips = chips.data();
    layer.hasChips = 1;
    FieldMapInfo& map = field.mapState.info;
    map.width = 4;
    map.height = 3;
    map.layerCount = 1;
    map.layers = &layer;
    // The arguments are layer 0, x 2 and y 1, the cell that holds 37.
    const int at = static_cast<int>(FieldClass2::CompressPosition(0, 2, 1));
    content::EventScript script;
    // The third value of the reference chooses what is read: 0 the chip, 1 the event, where -1
    // stands for none. The last line reads the chip one cell to the left, which is 0, so a reading
    // that ignored the position would show.
    script.Variable(kVariableTemporary, 1, CalcOperator::Assign, {ReferenceType::MapPosition, 0, 0, at})
        .Variable(kVariableTemporary, 2, CalcOperator::Assign, {ReferenceType::MapPosition, 0, 1, at})
        .Variable(kVariableTemporary, 3, CalcOperator::Assign,
                  {ReferenceType::MapPosition, 0, 0, static_cast<int>(FieldClass2::CompressPosition(0, 1, 1))});
    // Each line writes a temporary of its own, so all three results can be compared after the
    // loop.
    for (const content::Bytes& line : script.BuildLines()) Run(line);
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 1), 37);
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 2), -1);
    EXPECT_EQ(field.GetVariable(kVariableTemporary, 3), 0);
    // The field belongs to the fixture and outlives layer and chips, so it must not keep pointers
    // to them when the test body ends.
    map.layers = nullptr;
    map.layerCount = 0;
}

// The label and if-end marks, the comment and the commands kept only for their operands change nothing: the field,
// the game's records and the registry stand as they were, and the next line follows.
TEST_F(CommandEffectsTest, MarksAndCommandsWithoutEffectChangeNothing) {
    // Takes a copy of the object's raw bytes, so that a change to any field shows without naming
    // it. Memory behind a pointer is not followed; only the pointer's own value is compared.
    const auto bytesOf = [](const auto& object) {
        const auto* p = reinterpret_cast<const uint8_t*>(&object);
        return std::vector<uint8_t>(p, p + sizeof object);
    };
    // Some of these lines carry operands, such as 110 with four bytes and 171 with a mask and two
    // words, which must be passed over without effect.
    const std::vector<uint8_t> lines[] = {
        {101}, {106}, {86},  {110, 0x12, 0x34, 0x56, 0x78},      {112, 0x01, 0x02, 0x03, 0x04},
        {113}, {115}, {123}, {171, 0x3, 0x00, 0x05, 0x00, 0x06}, {246},
    };
    field.SetVariable(kVariableTemporary, 5, 70);
    field.SetVariable(kVariableTemporary, 6, 2);
    for (const auto& line : lines) {
        SCOPED_TRACE(static_cast<int>(line[0]));
        // Copied anew for each line, so that a difference belongs to the command named in the
        // trace and not to an earlier one.
        const std::vector<uint8_t> fieldBefore = bytesOf(field);
        const std::vector<uint8_t> stateBefore = bytesOf(game.state);
        Run(line);
        EXPECT_EQ(bytesOf(field), fieldBefore);
        EXPECT_EQ(bytesOf(game.state), stateBefore);
        EXPECT_EQ(registry.jumpKind, static_cast<int32_t>(JumpKind::Next));
        // The sum checks three requests at once: no wait, no call and no change of mode.
        EXPECT_EQ(registry.waitRequested + registry.callRequested + registry.modeChangeRequested, 0);
    }
}
