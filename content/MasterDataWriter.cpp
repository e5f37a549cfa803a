/*
 * Gathers game records in memory and writes them as one boot pack. Numbered records are reached by
 * reference and filled in by the caller, while other tables grow by one row per call or have fixed
 * rows. Build turns each table into a big-endian entry, usually a 16-bit count followed by the
 * records, lets Raw bytes replace entries, and joins them behind little-endian offsets. The Write
 * functions fix the field order and widths, so reordering their calls changes the file format.
 */
#include "content/MasterDataWriter.h"

#include <stdexcept>

namespace content {

namespace {

// Returns record n, first growing the table with copies of blank: asking an empty table for 5
// creates 0 to 5. Growth may move the vector's storage, so a reference obtained earlier must not
// be used after asking for a higher number.
template <typename Record>
Record& Numbered(std::vector<Record>& records, int n, const Record& blank) {
    if (n < 0) throw std::out_of_range("record numbers start at 0");
    if (static_cast<size_t>(n) >= records.size()) records.resize(static_cast<size_t>(n) + 1, blank);
    return records[static_cast<size_t>(n)];
}

// The byte-length name that opens a record; the library skips it.
void SkippedName(ByteWriter& out) {
    // A length of 0 and the terminator, which is still present when the text is empty.
    out.Int8(0).Int8(0);
}

// A word-length string: length, text, terminator.
void WordString(ByteWriter& out, const std::string& text) {
    // The length leaves out the terminator, so an empty string takes three zero bytes.
    out.Int16(static_cast<int64_t>(text.size())).Text(text).Int8(0);
}

// The count is the table's size, so for numbered tables it is the highest number requested plus
// one, blanks included. The callback writes one record and must write the same layout the reader
// expects, as no record length is stored.
template <typename Record, typename WriteRecord>
Bytes Table(const std::vector<Record>& records, WriteRecord write) {
    ByteWriter out(ByteOrder::Big);
    out.Int16(static_cast<int64_t>(records.size()));
    for (const Record& record : records) write(out, record);
    return out.bytes();
}

void WriteItem(ByteWriter& out, const ITEM_DATA& item) {
    SkippedName(out);
    out.Int8(item.kind).Int32(item.price).Int8(item.useValue).Int8(item.passiveAbility);
    out.Int16(item.fieldEvent).Int16(item.useMagic).Int8(item.targetBits).Int8(item.useSound);
    out.Int16(item.useFlags).Int8(item.partMask).Int16(item.flags);
    // These 22 values share one width and are written in list order, 44 bytes in all.
    for (int value : {item.attack,           item.magicPower,    item.hit,
                      item.criticalRate,     item.defense,       item.evade,
                      item.magicDefense,     item.magicEvade,    item.weight,
                      item.statBonus[0],     item.statBonus[1],  item.statBonus[2],
                      item.statBonus[3],     item.damageProgram, item.castMagic,
                      item.secondCastMagic,  item.extraMagic,    item.extraMagicChance,
                      item.mpBonusPower,     item.mpCost,        item.memberValueIndex,
                      item.memberValueAmount}) {
        out.Int16(value);
    }
    out.Int8(item.actionBits);
    // One byte per element mask, in array order.
    for (int mask : item.elements) out.Int8(mask);
    out.Int8(item.raceBits).Int32(item.statusImmune).Int32(item.autoStatus);
    for (int value : {item.pictureImage, item.pictureVariant, item.swingEffect, item.effectVariation, item.hitEffect,
                      item.throwEffect}) {
        out.Int16(value);
    }
    out.Int8(item.equipType);
}

// Every spell takes 62 bytes, since the skipped name is always empty and no field varies in
// length.
void WriteMagic(ByteWriter& out, const MGC_DATA& magic) {
    SkippedName(out);
    out.Int8(magic.type).Int8(magic.level).Int32(magic.price).Int8(magic.mpCost).Int8(magic.startEffect);
    // The roulette bit is added by the reader; the file keeps the byte.
    out.Int16(magic.flags).Int8(magic.useFlags).Int8(magic.targetBits & 0xFF);
    for (int value : {magic.power, magic.secondPower, magic.hit, magic.specialKind, magic.damageProgram, magic.script,
                      magic.fieldEvent}) {
        out.Int16(value);
    }
    out.Int8(magic.element).Int8(magic.raceBits).Int8(magic.actionBits).Int8(magic.fieldEffectKind);
    out.Int32(magic.statusBits).Int16(magic.statusTime).Int16(magic.statusChance).Int16(magic.displayFlags);
    // Three bytes per effect, number then variation; the order of this list decides which effect
    // is which in the file.
    for (const MAGIC_EFFECT& effect :
         {magic.singleEffect, magic.allPartyEffect, magic.allEnemyEffect, magic.extraEffect}) {
        out.Int16(effect.number).Int8(effect.variation);
    }
    out.Int8(magic.paletteColor).Int8(magic.screenColor).Int8(magic.screenMode).Int8(magic.screenFrames);
    out.Int16(magic.battleMessage).Int16(magic.songBits);
}

// The arrays are written without counts, so their declared sizes are part of the file format.
void WriteJob(ByteWriter& out, const JOB_DATA& job) {
    SkippedName(out);
    out.Int8(job.modelImage).Int8(job.modelAnimation).Int32(job.equipTypeMask).Int8(job.unused1).Int8(job.unused2);
    for (int stat : job.baseStats) out.Int8(stat);
    for (int ability : job.fixedAbilities) out.Int8(ability);
    for (int ability : job.innateAbilities) out.Int8(ability);
    out.Int8(job.masteryLevel);
    // Points and ability alternate level by level instead of forming two separate runs.
    for (const JOB_LEVEL_STEP& step : job.levels) out.Int16(step.points).Int16(step.ability);
    out.Int8(job.flags);
}

// A command takes 27 bytes, the two of the empty name included.
void WriteCommand(ByteWriter& out, const COMMANDABILITY_DATA& command) {
    SkippedName(out);
    out.Int16(command.icon).Int16(command.chargeTime).Int8(command.idleAnimation).Int8(command.motion);
    out.Int16(command.forbidStatus).Int8(command.targetBits).Int16(command.listFlags);
    // The cast passes the mask on as a signed 32-bit number with the same bits.
    out.Int32(static_cast<int32_t>(command.typeMask)).Int16(command.flags).Int8(command.action);
    out.Int16(command.fixedId).Int16(command.script).Int8(command.menuSortKey).Int8(command.menuFlags);
    out.Int8(command.selectFlags);
}

// The stat minimums stand between the percentages and the division byte, one byte each and without
// a count.
void WritePassive(ByteWriter& out, const PASSIVEABILITY_DATA& passive) {
    SkippedName(out);
    out.Int8(passive.hpPercent).Int8(passive.mpPercent);
    for (int minimum : passive.statMinimum) out.Int8(minimum);
    out.Int8(passive.division).Int8(passive.grade).Int8(passive.command).Int16(passive.magicLevelMask);
    out.Int32(passive.equipTypeMask).Int16(passive.abilityFlags).Int8(passive.abilityFlags2);
    out.Int8(passive.memberValueIndex).Int8(passive.memberValueAmount).Int8(passive.sortKey).Int8(passive.sortFlags);
}

void WriteMonster(ByteWriter& out, const MONSTER_DATA& monster) {
    SkippedName(out);
    out.Int8(monster.level);
    // These four are 32-bit, while the combat values after them are single bytes.
    for (int value : {monster.maxHp, monster.maxMp, monster.experience, monster.money}) out.Int32(value);
    for (int value : {monster.attack, monster.attackMultiplier, monster.defense, monster.evade, monster.magicDefense,
                      monster.magicEvade, monster.agility, monster.magic, monster.flags, monster.raceBits}) {
        out.Int8(value);
    }
    // Starts at Weak, unlike items, which write their whole array; a mask numbered below Weak does
    // not reach the file.
    for (int mask = static_cast<int>(ElementMask::Weak); mask < kElementMaskCount; ++mask) {
        out.Int8(monster.elements[mask]);
    }
    out.Int8(monster.sureHitBits).Int32(monster.statusImmune).Int32(monster.autoStatus).Int8(monster.attackFlags);
    out.Int16(monster.attackMagic).Int16(monster.summonMagic);
    for (int skill : monster.skills) out.Int16(skill);
    for (int value :
         {monster.dropItem, monster.sureDropItem, monster.stealItem, monster.rareStealItem, monster.image}) {
        out.Int16(value);
    }
    out.Int8(monster.imageVariant).Int8(monster.animationSet).Int16(monster.weapon);
}

// Has no name field, unlike the records above: five words and a long, 14 bytes.
void WriteDamageProgram(ByteWriter& out, const DAMAGE_PROGRAM_DATA& program) {
    for (int value :
         {program.attackKind, program.multiplierKind, program.hitKind, program.defenseKind, program.avoidKind}) {
        out.Int16(value);
    }
    out.Int32(program.flags);
}

void WriteEncounterGroup(ByteWriter& out, const ENCOUNT_GROUP_DATA& group) {
    // Checked before the loop, because count also bounds the reads from pairs.
    if (group.count < 0 || group.count > kEncounterPairs)
        throw std::out_of_range("an encounter group has 0 to 4 pairs");
    out.Int16(group.count);
    // Only the pairs in use are stored, so records vary in length: two pairs make 2 + 8 = 10
    // bytes. Pairs beyond count are silently left out, so callers must set count as well.
    for (int i = 0; i < group.count; ++i) out.Int16(group.pairs[i].monster).Int16(group.pairs[i].weight);
}

// Serves both the mixing and the combination table, whose rows share this 6-byte layout.
void WriteMixing(ByteWriter& out, const MIXING_DATA& mixing) {
    out.Int16(mixing.result).Int16(mixing.first).Int16(mixing.second);
}

// Three pairs take 2 + 3 * 4 = 14 bytes.
Bytes PairTable(const std::vector<std::array<int, 2>>& pairs) {
    return Table(pairs, [](ByteWriter& out, const std::array<int, 2>& pair) { out.Int16(pair[0]).Int16(pair[1]); });
}

// Fills the gaps between item numbers, so that an item nobody set has the kind None.
ITEM_DATA BlankItem() {
    ITEM_DATA item{};
    item.kind = static_cast<int32_t>(ItemKind::None);
    return item;
}

}  // namespace

ITEM_DATA& MasterDataWriter::Item(int n) {
    // Only the upper end is checked here; Numbered rejects negative numbers. The check comes first
    // so that a bad number does not grow the table.
    if (n >= kItemCount) throw std::out_of_range("item numbers end at 299");
    return Numbered(items_, n, BlankItem());
}

// Unlike Item, this and the accessors below set no upper limit, and their gaps hold
// value-initialised records.
MGC_DATA& MasterDataWriter::Magic(int n) {
    return Numbered(magic_, n, MGC_DATA{});
}

JOB_DATA& MasterDataWriter::Job(int n) {
    return Numbered(jobs_, n, JOB_DATA{});
}

COMMANDABILITY_DATA& MasterDataWriter::Command(int n) {
    return Numbered(commands_, n, COMMANDABILITY_DATA{});
}

PASSIVEABILITY_DATA& MasterDataWriter::Passive(int n) {
    return Numbered(passives_, n, PASSIVEABILITY_DATA{});
}

MONSTER_DATA& MasterDataWriter::Monster(int n) {
    return Numbered(monsters_, n, MONSTER_DATA{});
}

DAMAGE_PROGRAM_DATA& MasterDataWriter::DamageProgram(int n) {
    return Numbered(damagePrograms_, n, DAMAGE_PROGRAM_DATA{});
}

ENCOUNT_GROUP_DATA& MasterDataWriter::EncounterGroup(int n) {
    return Numbered(encounterGroups_, n, ENCOUNT_GROUP_DATA{});
}

// A scenario's number is its position in the order of calls. The length of the name is checked
// only in Build.
MasterDataWriter& MasterDataWriter::Scenario(std::string internalName) {
    scenarios_.push_back(std::move(internalName));
    return *this;
}

// Appends without looking for an existing row, so the same recipe given twice is written twice.
MasterDataWriter& MasterDataWriter::Mixing(int result, int first, int second) {
    mixing_.push_back({result, first, second});
    return *this;
}

MasterDataWriter& MasterDataWriter::Combination(int result, int first, int second) {
    combination_.push_back({result, first, second});
    return *this;
}

MasterDataWriter& MasterDataWriter::Achievement(int condition, int value, std::string id) {
    achievements_.push_back({condition, value, std::move(id)});
    return *this;
}

// Replaces a row of a fixed table. An index outside it, negative ones included, makes at() throw.
MasterDataWriter& MasterDataWriter::Level(int index, int experience, int hpBase, int mpBase) {
    levels_.at(static_cast<size_t>(index)) = {experience, hpBase, mpBase};
    return *this;
}

MasterDataWriter& MasterDataWriter::LinkedMagic(int magic, int linkedTo) {
    linkedMagic_.push_back({magic, linkedTo});
    return *this;
}

MasterDataWriter& MasterDataWriter::TreasureBox(int kind, int flag) {
    treasureBoxes_.push_back({kind, flag});
    return *this;
}

// Takes the finished entry, count included. It wins over the table built for the same entry,
// whichever was set first.
MasterDataWriter& MasterDataWriter::Raw(BootEntry entry, Bytes bytes) {
    raw_[static_cast<int>(entry)] = std::move(bytes);
    return *this;
}

Bytes MasterDataWriter::Build() const {
    std::array<Bytes, kBootPackEntries> entries;
    // Two zero bytes are a count of 0, so an entry that gets neither a table nor raw bytes reads
    // as an empty table.
    for (Bytes& entry : entries) entry = {0, 0};
    const auto at = [&entries](BootEntry entry) -> Bytes& { return entries[static_cast<size_t>(entry)]; };
    at(BootEntry::Scenarios) = Table(scenarios_, [](ByteWriter& out, const std::string& name) {
        // The length is stored in one byte, unlike the word-length strings of the achievements.
        if (name.size() > 255) throw std::out_of_range("a scenario name holds at most 255 bytes");
        out.Int8(static_cast<int64_t>(name.size())).Text(name).Int8(0);
    });
    at(BootEntry::Magic) = Table(magic_, WriteMagic);
    at(BootEntry::PassiveAbilities) = Table(passives_, WritePassive);
    at(BootEntry::CommandAbilities) = Table(commands_, WriteCommand);
    at(BootEntry::Items) = Table(items_, WriteItem);
    at(BootEntry::Jobs) = Table(jobs_, WriteJob);
    {
        ByteWriter out(ByteOrder::Big);
        // The row count is a constant, so rows never set by Level are written too, 8 bytes each.
        out.Int16(kLevelRows);
        for (const auto& [experience, hpBase, mpBase] : levels_) out.Int32(experience).Int16(hpBase).Int16(mpBase);
        at(BootEntry::Levels) = out.bytes();
    }
    at(BootEntry::Monsters) = Table(monsters_, WriteMonster);
    at(BootEntry::LinkedMagic) = PairTable(linkedMagic_);
    at(BootEntry::DamagePrograms) = Table(damagePrograms_, WriteDamageProgram);
    at(BootEntry::Mixing) = Table(mixing_, WriteMixing);
    at(BootEntry::Combination) = Table(combination_, WriteMixing);
    at(BootEntry::Achievements) = Table(achievements_, [](ByteWriter& out, const AchievementEntry& achievement) {
        out.Int16(achievement.condition).Int32(achievement.value);
        WordString(out, achievement.id);
        // The record has three strings, and the last two are left empty. An id of 4 bytes gives 2
        // + 4 + 7 + 3 + 3 = 19 bytes.
        WordString(out, "");
        WordString(out, "");
    });
    at(BootEntry::EncounterGroups) = Table(encounterGroups_, WriteEncounterGroup);
    at(BootEntry::TreasureBoxes) = PairTable(treasureBoxes_);
    // Must follow the assignments above, which would otherwise overwrite the raw bytes. An entry
    // number outside the pack throws here, not in Raw.
    for (const auto& [entry, bytes] : raw_) entries.at(static_cast<size_t>(entry)) = bytes;

    ByteWriter pack(ByteOrder::Little);
    pack.Int32(kBootPackEntries);
    // One offset more than there are entries: the extra one marks the end, so an entry's size is
    // the next offset minus its own.
    size_t offset = 4 + 4 * (kBootPackEntries + 1);
    for (const Bytes& entry : entries) {
        pack.Int32(static_cast<int64_t>(offset));
        offset += entry.size();
    }
    // By now offset has passed the last entry and equals the size of the whole file.
    pack.Int32(static_cast<int64_t>(offset));
    for (const Bytes& entry : entries) pack.Append(entry);
    return pack.bytes();
}

}  // namespace content
