// The sample game played at random, by seed: keys and key chords, touches of one and two fingers anywhere on the
// surface and beyond it, resizes (to nothing too), pauses with the GL context lost, the back key, and quit with a
// restart on the same save folder, starting in the town, in the world, in the main menu or in a battle. The game
// must neither crash, nor report a GL error or JNI misuse, nor fail to return from a frame. The same seed plays the
// same game, so a failure is replayed by its seed.
//
// CI plays four fixed seeds, one from each start. VYN_RANDOM_SEEDS=N plays N fresh seeds instead, from
// VYN_RANDOM_FIRST_SEED on, each for VYN_RANDOM_UPDATES updates: 500 seeds of 2000 updates are a million.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

namespace fs = std::filesystem;

enum class Start { Town, World, Menu, Battle };
constexpr const char* kStartNames[] = {"town", "world", "menu", "battle"};

constexpr int kSurfaceWidth = 640, kSurfaceHeight = 384;  // MenuRun's
constexpr int kPadBits[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800};
constexpr int kTouchDown = 0, kTouchMove = 1, kTouchUp = 2;
// Wall-clock seconds one frame may take, sanitizers included, before the run counts it as hung.
constexpr unsigned kFrameBoundSeconds = 60;

// The seed and place of the running play, for the message of a hung frame.
volatile sig_atomic_t g_seed = 0;
volatile sig_atomic_t g_update = 0;

void OnHungFrame(int) {
    char line[96];
    const int n = std::snprintf(line, sizeof line, "random play: a frame did not return (seed %d, update %d)\n",
                                static_cast<int>(g_seed), static_cast<int>(g_update));
    if (n > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(n));
    _exit(3);
}

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InTown(MenuRun& m) {
    if (!m.AtTitle()) return false;
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    return m.Until([&] { return Walking(m); }, 900);
}

bool InWorld(MenuRun& m) {
    if (!InTown(m)) return false;
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    return m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900);
}

bool InMainMenu(MenuRun& m) {
    if (!InTown(m)) return false;
    m.run().Host().PressBack();
    return m.Until([&] { return m.screen() == menu::kMenuMain; }, 60);
}

// Back and forth on the meadows until the meter calls a battle.
bool InBattle(MenuRun& m) {
    if (!InWorld(m)) return false;
    FieldClass2& field = m.game().field;
    bool started = false;
    for (int leg = 0; leg < 40 && !started; ++leg) {
        const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
        m.run().Hold(key);
        for (int i = 0; i < 60 && !started; ++i) {
            m.Updates(1);
            started = m.mode() == static_cast<int>(MainMode::Battle) || field.mode != ToCode(FieldMode::Main);
        }
        m.run().Release(key);
    }
    return started && m.Until([&] { return m.mode() == static_cast<int>(MainMode::Battle); }, 900);
}

bool ReachStart(MenuRun& m, Start start) {
    switch (start) {
        case Start::Town: return InTown(m);
        case Start::World: return InWorld(m);
        case Start::Menu: return InMainMenu(m);
        case Start::Battle: return InBattle(m);
    }
    return false;
}

// One seed's play. The game lives in `run_`; a quit replaces it with a new one on the same save folder.
class RandomPlayer {
public:
    RandomPlayer(int seed, const std::string& saveFolder) : random_(static_cast<unsigned>(seed)), folder_(saveFolder) {
        g_seed = seed;
        run_ = std::make_unique<MenuRun>(folder_);
    }

    MenuRun& run() { return *run_; }
    long updates() const { return updatesBefore_ + UpdatesOfThisRun(); }

    // One random act and the frames after it. False, with the problems reported, when the game did wrong.
    bool Act() {
        const int pick = Below(1000);
        if (pick < 330) {
            PressChord();
        } else if (pick < 560) {
            OneFinger();
        } else if (pick < 680) {
            TwoFingers();
        } else if (pick < 930) {
            Frames(1 + Below(40));
        } else if (pick < 955) {
            ResizeAndBack();
        } else if (pick < 985) {
            PauseAndResume();
        } else if (pick < 997) {
            run_->run().Host().PressBack();
            Frames(1 + Below(8));
        } else {
            QuitAndRestart();
        }
        return Clean();
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float Coordinate(int extent) {
        // Mostly on the surface, sometimes a little off it.
        return std::uniform_real_distribution<float>(-24.0f, static_cast<float>(extent) + 24.0f)(random_);
    }
    int Chord() {
        int bits = kPadBits[Below(std::size(kPadBits))];
        while (Below(4) == 0) bits |= kPadBits[Below(std::size(kPadBits))];
        return bits;
    }

    long UpdatesOfThisRun() const { return static_cast<long>(run_->run().Host().Record().backButtonValues.size()); }

    void Frame() {
        g_update = static_cast<sig_atomic_t>(updates());
        alarm(kFrameBoundSeconds);
        run_->run().Render();
        alarm(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    void PressChord() {
        const int bits = Chord();
        run_->run().Hold(bits);
        Frames(1 + Below(Below(3) == 0 ? 90 : 8));
        run_->run().Release(bits);
        Frames(Below(6));
    }

    void OneFinger() {
        float x = Coordinate(width_), y = Coordinate(height_);
        run_->run().Touch(kTouchDown, 0, x, y);
        Frames(1 + Below(4));
        const int moves = Below(3) == 0 ? Below(20) : 0;
        for (int i = 0; i < moves; ++i) {
            x += static_cast<float>(Below(41) - 20);
            y += static_cast<float>(Below(41) - 20);
            run_->run().Touch(kTouchMove, 0, x, y);
            Frame();
        }
        // Now and then the finger stays down for the next act.
        if (Below(8) != 0) run_->run().Touch(kTouchUp, 0, x, y);
        Frames(Below(6));
    }

    // Two fingers down one after the other, moved together, lifted in either order; or a stray event of either.
    void TwoFingers() {
        if (Below(4) == 0) {
            run_->run().Touch(Below(3), Below(2), Coordinate(width_), Coordinate(height_));
            Frames(Below(3));
            return;
        }
        float x[2] = {Coordinate(width_), Coordinate(width_)}, y[2] = {Coordinate(height_), Coordinate(height_)};
        run_->run().Touch(kTouchDown, 0, x[0], y[0]);
        if (Below(2) == 0) Frame();
        run_->run().Touch(kTouchDown, 1, x[1], y[1]);
        Frame();
        const int moves = Below(10);
        for (int i = 0; i < moves; ++i) {
            for (int p = 0; p < 2; ++p) {
                x[p] += static_cast<float>(Below(31) - 15);
                y[p] += static_cast<float>(Below(31) - 15);
                run_->run().Touch(kTouchMove, p, x[p], y[p]);
            }
            Frame();
        }
        const int first = Below(2);
        run_->run().Touch(kTouchUp, first, x[first], y[first]);
        if (Below(2) == 0) Frame();
        run_->run().Touch(kTouchUp, 1 - first, x[1 - first], y[1 - first]);
        Frames(1 + Below(4));
    }

    // Another size for a while, nothing at all one time in four; then mostly back to the surface's own.
    void ResizeAndBack() {
        if (Below(4) == 0) {
            width_ = height_ = 0;
        } else {
            width_ = 1 + Below(2 * kSurfaceWidth);
            height_ = 1 + Below(2 * kSurfaceHeight);
        }
        run_->run().Resize(width_, height_);
        Frames(1 + Below(20));
        if (Below(4) != 0) {
            width_ = kSurfaceWidth;
            height_ = kSurfaceHeight;
            run_->run().Resize(width_, height_);
            Frames(1 + Below(4));
        }
    }

    void PauseAndResume() {
        run_->run().Pause();
        if (Below(3) != 0) run_->run().Gl().Recreate();
        // A paused device may still be asked for frames before the host stops them.
        if (Below(4) == 0) Frames(1 + Below(3));
        run_->run().AdvanceMilliseconds(Below(10000));
        run_->run().Resume();
        if (Below(3) == 0) run_->run().Resize(width_, height_);
        Frames(1 + Below(10));
    }

    void QuitAndRestart() {
        updatesBefore_ = updates();
        if (!Clean()) return;
        run_.reset();
        run_ = std::make_unique<MenuRun>(folder_);
        width_ = kSurfaceWidth;
        height_ = kSurfaceHeight;
        Frames(1 + Below(30));
    }

    bool Clean() {
        bool clean = true;
        for (const std::string& problem : run_->run().Problems()) {
            ADD_FAILURE() << problem << " (seed " << static_cast<int>(g_seed) << ", update " << updates() << ")";
            clean = false;
        }
        return clean;
    }

    std::mt19937 random_;
    std::string folder_;
    std::unique_ptr<MenuRun> run_;
    long updatesBefore_ = 0;
    int width_ = kSurfaceWidth, height_ = kSurfaceHeight;
};

class RandomPlay : public ::testing::Test {
protected:
    RandomPlay() { previous_ = signal(SIGALRM, OnHungFrame); }
    ~RandomPlay() override {
        alarm(0);
        signal(SIGALRM, previous_);
    }

    // Plays one seed from its start for about `updates` game updates, adding those played to `played`; false at
    // the first fault.
    static bool Play(int seed, long updates, long& played) {
        const bool failedBefore = ::testing::Test::HasFailure();
        char pattern[] = "/tmp/vyn-random-play-XXXXXX";
        const std::string folder = mkdtemp(pattern);
        const Start start = static_cast<Start>(seed % 4);
        bool clean = true;
        {
            RandomPlayer player(seed, folder);
            if (!ReachStart(player.run(), start)) {
                ADD_FAILURE() << "seed " << seed << ": the " << kStartNames[seed % 4] << " was not reached";
                clean = false;
            }
            const long first = player.updates();
            while (clean && player.updates() - first < updates) clean = player.Act();
            played += player.updates();
        }
        fs::remove_all(folder);
        // Once one seed failed, a later one counts by its own checks only.
        return clean && (failedBefore || !::testing::Test::HasFailure());
    }

    sighandler_t previous_ = SIG_DFL;
};

long LongFromEnvironment(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : otherwise;
}

// The seeds to play: one of each start (the seed modulo four picks it) for CI, or VYN_RANDOM_SEEDS fresh ones from
// VYN_RANDOM_FIRST_SEED (default 1000) for a long run.
std::vector<int> SeedsToPlay() {
    const long count = LongFromEnvironment("VYN_RANDOM_SEEDS", 0);
    if (count <= 0) return {4, 1, 2, 3};
    const int first = static_cast<int>(LongFromEnvironment("VYN_RANDOM_FIRST_SEED", 1000));
    std::vector<int> seeds;
    for (long n = 0; n < count; ++n) seeds.push_back(first + static_cast<int>(n));
    return seeds;
}

class RandomPlaySeed : public RandomPlay, public ::testing::WithParamInterface<int> {};

// Each seed plays VYN_RANDOM_UPDATES updates after reaching its start (200 unless set).
TEST_P(RandomPlaySeed, NeitherCrashesNorHangs) {
    long played = 0;
    EXPECT_TRUE(Play(GetParam(), LongFromEnvironment("VYN_RANDOM_UPDATES", 200), played));
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomPlaySeed, ::testing::ValuesIn(SeedsToPlay()),
                         [](const ::testing::TestParamInfo<int>& seed) {
                             return std::string(kStartNames[seed.param % 4]) + "_" + std::to_string(seed.param);
                         });

}  // namespace
