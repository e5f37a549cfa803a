// The game on damaged files: by seed, one file inside the sample pack, the pack's table or "save.bin" is cut short
// or has bytes changed (a save record also with its checksum made good again), then the game boots and plays
// through title, field, menus and battle for a bounded number of updates. The error scene, a missing picture or
// sound, a refused slot and odd play are all fine; a crash, a sanitizer report, a hang, a huge allocation or a good
// slot lost are not.
//
// CI plays the seeds in kSeeds. VYN_SWEEP_SEEDS=N plays seeds VYN_SWEEP_FIRST (default 1) .. +N-1 instead, on a
// 160 x 96 surface: the software rasteriser's fill is most of a run's time, and the damage is in the data, which
// every draw call still reads, not in the size of the picture.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "field/FieldClass2.h"
#include "game/save/GameRecord.h"
#include "game/save/SaveFile.h"
#include "game/save/SystemRecord.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/scenarios/MenuRun.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Seeds kept for CI: the table cut short, a damaged suspend record, a file of the pack cut short, and a slot
// damaged behind a good checksum while play saves over the other.
constexpr unsigned kSeeds[] = {3, 5, 7, 5015};
// Far above what the sample game ever holds at once.
constexpr int kHugeAccountedBytes = 256 << 20;
constexpr int kSavedSlots = 2;

struct Region {
    int64_t start = 0;
    int64_t size = 0;
};

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void WriteAll(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FreshFolder(const char* what) {
    const std::string folder = ::testing::TempDir() + "vyn-sweep-" + what + "-" + std::to_string(getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The clean pack with where its table and its files lie, learned from the game's own reading of it.
struct PackLayout {
    Bytes bytes;
    Region table;
    std::vector<Region> files;
};

const PackLayout& Layout() {
    static const PackLayout layout = [] {
        PackLayout l;
        l.bytes = ReadAll(VYN_SAMPLE_PACK);
        MenuRun probe;
        EXPECT_TRUE(probe.AtTitle());
        const QelFileManager& files = probe.game().fileManager;
        l.table = {0, files.partOffsets[1]};
        for (int k = 0; k < files.entryCount; ++k) {
            const uint8_t* e = files.tableBlob.data + files.entriesOffset + k * static_cast<int>(sizeof(QelFileEntry));
            QelFileEntry entry;
            std::memcpy(&entry, e, sizeof entry);
            if (entry.size > 0) l.files.push_back({int64_t{files.partOffsets[entry.part]} + entry.offset, entry.size});
        }
        return l;
    }();
    return layout;
}

// The slot list's geometry on the 640 x 384 surface, as the save scenarios use it.
constexpr float kEntryX = 300, kEntryTop = 74, kEntryHeight = 87;
constexpr float kAnywhereX = 320, kAnywhereY = 192;

bool TapAway(MenuRun& m) {
    for (int i = 0; i < 8 && m.DialogOpen(); ++i) m.TapAt(kAnywhereX, kAnywhereY);
    return !m.DialogOpen();
}

// A save file with game slots 0 and 1 and the town's suspend record, written by the game itself.
const Bytes& GoodSave() {
    static const Bytes save = [] {
        const std::string folder = FreshFolder("good-save");
        {
            MenuRun m(folder);
            m.NewGameByTouch(menu::kMenuMain);
            menu::MenuSystem::shutdown(true);
            for (int slot = 0; slot < kSavedSlots; ++slot) {
                menu::MenuSystem::instance_.saveFromMain_ = 0;
                menu::MenuSystem::startup(menu::kMenuSave);
                m.Updates(10);
                const MenuItem* list = m.Find(kItemSaveList);
                const float y = kEntryTop + kEntryHeight * static_cast<float>(slot) +
                                (list != nullptr ? list->scroll.y : 0.0f) + 43;
                m.TapAt(kEntryX, y);
                if (!m.DialogOpen()) m.TapAt(kEntryX, y);
                EXPECT_TRUE(m.Until([&] { return m.DialogOpen(); }));
                TapAway(m);
                if (m.screen() == menu::kMenuCloud) m.TapAt(563, 364);
                TapAway(m);
                EXPECT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }));
            }
        }
        Bytes bytes = ReadAll(fs::path(folder) / kSaveFileName);
        fs::remove_all(folder);
        return bytes;
    }();
    return save;
}

int32_t SignedSum(const char* bytes, int count) {
    int32_t sum = 0;
    for (int i = 0; i < count; ++i) sum += static_cast<signed char>(bytes[i]);
    return sum;
}
void PutLe32(char* p, int32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

// One seed's damage, and what must come through it.
struct Damage {
    Bytes pack;
    Bytes save;
    std::string what;
    // Game slots whose bytes must be as they were after play.
    std::vector<int> keptSlots;
};

// Changes bytes inside the region: a few single bytes, or a run of random ones.
void Corrupt(Bytes& bytes, Region r, std::mt19937& random, std::string& what) {
    if (r.size <= 0) return;
    if (random() % 2 == 0) {
        const int n = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < n; ++i) {
            const int64_t at = r.start + static_cast<int64_t>(random() % static_cast<uint64_t>(r.size));
            bytes[static_cast<size_t>(at)] = static_cast<char>(random());
        }
        what += " " + std::to_string(n) + " bytes changed";
    } else {
        const int64_t at = r.start + static_cast<int64_t>(random() % static_cast<uint64_t>(r.size));
        const int64_t n = std::min<int64_t>(r.start + r.size - at, 1 + random() % 256);
        for (int64_t i = 0; i < n; ++i) bytes[static_cast<size_t>(at + i)] = static_cast<char>(random());
        what += " " + std::to_string(n) + " random bytes at " + std::to_string(at);
    }
}

Damage MakeDamage(unsigned seed) {
    std::mt19937 random(seed);
    const PackLayout& layout = Layout();
    Damage d{layout.bytes, GoodSave(), "", {}};
    for (int slot = 0; slot < kSavedSlots; ++slot) d.keptSlots.push_back(slot);
    const int target = static_cast<int>(random() % 3);
    const bool truncate = random() % 4 == 0;
    if (target == 0 || target == 1) {
        Region r = layout.table;
        if (target == 0) r = layout.files[random() % layout.files.size()];
        d.what = target == 0 ? "file at " + std::to_string(r.start) : std::string("table");
        if (truncate) {
            const int64_t at = r.start + static_cast<int64_t>(random() % static_cast<uint64_t>(r.size));
            d.pack.resize(static_cast<size_t>(at));
            d.what += " cut at " + std::to_string(at);
        } else {
            Corrupt(d.pack, r, random, d.what);
        }
        return d;
    }
    // The save file: its system record, a game slot or the suspend record.
    const int record = static_cast<int>(random() % (kSavedSlots + 2)) - 1;  // -1 system, kSavedSlots suspend
    const bool suspend = record == kSavedSlots;
    const Region r = record < 0 ? Region{0, kSystemRecordSize}
                     : suspend  ? Region{kSuspendRecordOffset, kSuspendRecordSize}
                                : Region{SlotOffset(record), kGameRecordSize};
    d.what = "save " + std::string(record < 0 ? "system record"
                                   : suspend  ? "suspend record"
                                              : "slot " + std::to_string(record));
    if (truncate) {
        const int64_t at = static_cast<int64_t>(random() % static_cast<uint64_t>(d.save.size()));
        d.save.resize(static_cast<size_t>(at));
        d.what += " file cut at " + std::to_string(at);
        std::erase_if(d.keptSlots, [&](int slot) { return SlotOffset(slot) + kGameRecordSize > at; });
        return d;
    }
    Corrupt(d.save, r, random, d.what);
    std::erase(d.keptSlots, record);
    if (random() % 2 == 0) {
        char* base = d.save.data() + r.start;
        if (record < 0)
            PutLe32(base + system_record::kChecksum, SignedSum(base, system_record::kChecksum));
        else if (suspend)
            base[kSuspendSumOffset] = static_cast<char>(SignedSum(base + kSuspendSumFirst, kSuspendSumLast));
        else
            PutLe32(base + game_record::kChecksum, SignedSum(base, game_record::kChecksum));
        d.what += ", checksum made good";
    }
    return d;
}

// The damaged game's run: boot, the title's new game, the field, its menu and save list, then a battle.
class DamagedRun {
public:
    explicit DamagedRun(MenuRun& m) : m_(m) {}

    int peakAccounted = 0;

    void Updates(int n) {
        for (int i = 0; i < n; ++i) {
            m_.Updates(1);
            peakAccounted = std::max(peakAccounted, getCtrlMemorySize());
        }
    }
    bool Until(const std::function<bool()>& done, int updates) {
        for (int i = 0; i < updates; ++i) {
            if (done()) return true;
            Updates(1);
        }
        return done();
    }
    // The game object is there only between the first frame and a quit.
    bool Running() { return vyn::test::GameFixture::Game() != nullptr; }
    bool In(MainMode mode) { return Running() && m_.mode() == static_cast<int>(mode); }
    bool Walking() {
        if (!Running()) return false;
        FieldClass2& field = m_.game().field;
        return m_.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m_.game().IsWipeActive() &&
               field.mode == ToCode(FieldMode::Main);
    }
    void Keys(std::mt19937& random, int count) {
        constexpr int kKeys[] = {MenuRun::kConfirm, MenuRun::kCancel, MenuRun::kUp,
                                 MenuRun::kDown,    MenuRun::kLeft,   MenuRun::kRight};
        for (int i = 0; i < count; ++i) {
            m_.run().Press(kKeys[random() % std::size(kKeys)], 2 + static_cast<int>(random() % 20));
            Updates(2);
        }
    }

    void Play(unsigned seed) {
        std::mt19937 random(seed ^ 0x5eedu);
        if (!Until([&] { return In(MainMode::Title) && !m_.game().IsWipeActive(); }, 450)) {
            Keys(random, 20);  // the error scene, or a boot that went no further
            return;
        }
        m_.TapAt(320, 192);
        for (int i = 0; i < 4 && In(MainMode::Title); ++i) m_.TapAt(320, 288);
        if (!Until([&] { return Walking(); }, 900)) {
            Keys(random, 20);
            return;
        }
        Keys(random, 10);
        // The field's menu, as its key opens it, and the save list as a save point opens it.
        if (Walking()) m_.game().field.SetNextMode(ToCode(FieldMode::MenuPauseSelect));
        Updates(30);
        Keys(random, 8);
        for (int i = 0; i < 10 && Running() && m_.menus().IsOpen(); ++i) m_.Key(MenuRun::kCancel);
        Until([&] { return Walking(); }, 300);
        if (Walking()) {
            menu::MenuSystem::instance_.saveFromMain_ = 0;
            m_.game().field.SetNextMode(ToCode(FieldMode::MenuPauseSave));
            Updates(30);
            Keys(random, 4);
            for (int i = 0; i < 10 && Running() && m_.menus().IsOpen(); ++i) m_.Key(MenuRun::kCancel);
        }
        // Out to the meadows and into a battle, fought with the confirm key.
        if (!Until([&] { return Walking(); }, 300)) return;
        m_.game().field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
        if (!Until([&] { return Walking() && m_.game().field.currentMapId == 2; }, 900)) return;
        bool battle = false;
        for (int leg = 0; leg < 6 && !battle; ++leg) {
            const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
            m_.run().Hold(key);
            for (int i = 0; i < 60 && !battle; ++i) {
                Updates(1);
                battle = In(MainMode::Battle);
            }
            m_.run().Release(key);
        }
        for (int i = 0; i < 300 && In(MainMode::Battle); ++i) {
            m_.run().Press(i % 5 == 4 ? MenuRun::kDown : MenuRun::kConfirm, 2);
            Updates(2);
        }
        Updates(60);
    }

private:
    MenuRun& m_;
};

std::vector<unsigned> Seeds() {
    const char* count = std::getenv("VYN_SWEEP_SEEDS");
    if (count == nullptr || std::atoi(count) <= 0) return {std::begin(kSeeds), std::end(kSeeds)};
    const char* first = std::getenv("VYN_SWEEP_FIRST");
    const unsigned from = first != nullptr ? static_cast<unsigned>(std::strtoul(first, nullptr, 10)) : 1u;
    std::vector<unsigned> seeds;
    for (int i = 0; i < std::atoi(count); ++i) seeds.push_back(from + static_cast<unsigned>(i));
    return seeds;
}

TEST(DamageSweep, DamagedFilesNeitherStopNorHangTheGameNorLoseAGoodSlot) {
    ASSERT_GT(Layout().files.size(), 0u);
    ASSERT_GE(GoodSave().size(), static_cast<size_t>(SlotOffset(kSavedSlots)));
    const fs::path pack = fs::path(VYN_SAMPLE_PACK);
    const bool quiet = std::getenv("VYN_SWEEP_SEEDS") == nullptr;
    const int width = quiet ? 640 : 160, height = quiet ? 384 : 96;
    for (const unsigned seed : Seeds()) {
        const Damage d = MakeDamage(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + d.what);
        if (!quiet) std::printf("seed %u: %s\n", seed, d.what.c_str());
        std::fflush(stdout);
        const std::string packFolder = FreshFolder("pack");
        const std::string saveFolder = FreshFolder("save");
        WriteAll(fs::path(packFolder) / pack.filename(), d.pack);
        WriteAll(fs::path(saveFolder) / kSaveFileName, d.save);
        int peak = 0;
        {
            vyn::test::GameOptions options;
            options.storageDirectory = packFolder;
            options.saveDirectory = saveFolder;
            options.width = width;
            options.height = height;
            MenuRun m(options);
            DamagedRun run(m);
            run.Play(seed);
            peak = run.peakAccounted;
        }
        EXPECT_LT(peak, kHugeAccountedBytes);
        const Bytes after = ReadAll(fs::path(saveFolder) / kSaveFileName);
        // Play may save over a slot (random keys reach the save list); what it leaves there must still be a
        // sound record, or the bytes that were there.
        for (const int slot : d.keptSlots) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const auto at = static_cast<size_t>(SlotOffset(slot));
            ASSERT_GE(after.size(), at + kGameRecordSize);
            const char* now = after.data() + at;
            const bool same = std::equal(now, now + kGameRecordSize, d.save.data() + at);
            int32_t stored = 0;
            for (int i = 0; i < 4; ++i)
                stored |= static_cast<int32_t>(static_cast<uint8_t>(now[game_record::kChecksum + i]) << (8 * i));
            const bool sound = std::any_of(now, now + game_record::kChecksum, [](char c) { return c != 0; }) &&
                               stored == SignedSum(now, game_record::kChecksum);
            EXPECT_TRUE(same || sound) << "a good slot was lost";
        }
        fs::remove_all(packFolder);
        fs::remove_all(saveFolder);
    }
}

}  // namespace
