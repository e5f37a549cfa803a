/*
 * Sets up and steers a complete game for the scene tests, and builds the small files that go into
 * its pack. The constructor prepares a private storage directory and the fixture; the run
 * functions then advance the game by frames or updates until a test can look at it.
 */
#include "tests/game/scenes/SceneRun.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/AnimationWriter.h"
#include "content/ImageWriter.h"
#include "content/MessageWriter.h"
#include "content/PackWriter.h"

namespace vyn::test {

SceneRun::SceneRun(const Files& files, bool tv) {
    GameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.language = 1;
    // Counts the runs within this process; together with the process id it gives each run its own
    // directory, so no save file or pack carries over from another run.
    static int runs = 0;
    storage_ = (std::filesystem::temp_directory_path() /
                ("vyn-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(++runs)))
                   .string();
    std::filesystem::create_directories(storage_);
    // The pack has to be on disk before the fixture exists, since that is given the directory as
    // its storage.
    if (!files.empty()) {
        content::PackWriter pack(0x5A);
        for (const auto& [name, bytes] : files) pack.Add(name, bytes);
        pack.Write(std::filesystem::path(storage_) / "data0.pak");
    }
    options.storageDirectory = storage_;
    fixture_ = std::make_unique<GameFixture>(options);
    fixture_->Host().Config().tvDevice = tv;
}

bool SceneRun::RunToMode(int mode, int maxTicks) {
    // The bound is passed in frames, two to a tick: the default of 400 ticks allows 800 frames.
    return fixture_->RunUntil(
        [mode] {
            // There may be no game yet in the first frames, hence the null check before its mode
            // is read.
            const GameClass* game = GameFixture::Game();
            return game != nullptr && game->started && game->modes.current == mode;
        },
        2 * maxTicks);
}

void SceneRun::Ticks(int n) {
    fixture_->RunUpdates(n);
}

void SceneRun::EnterTitle() {
    RunToMode(static_cast<int>(MainMode::Boot));
    game().SetWipe(static_cast<int>(MainMode::Title), static_cast<int>(WipeKind::None),
                   static_cast<int>(WipeKind::None));
    RunToMode(static_cast<int>(MainMode::Title));
}

SceneRun::Bytes SystemAnimationFile(const std::vector<SceneRun::Bytes>& blobs) {
    // The header is sized first, so each offset can be filled in as its blob is appended. With two
    // blobs it takes 4 + 4 * 2 = 12 bytes and the first blob starts at 12; if that is 10 bytes
    // long, it ends at 22 and the second starts at 24.
    SceneRun::Bytes file(4 + 4 * blobs.size(), 0);
    const auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(0, static_cast<uint32_t>(blobs.size()));
    for (size_t i = 0; i < blobs.size(); ++i) {
        while (file.size() % 4 != 0) file.push_back(0);
        put(4 + 4 * i, static_cast<uint32_t>(file.size()));
        file.insert(file.end(), blobs[i].begin(), blobs[i].end());
    }
    return file;
}

SceneRun::Bytes AtlasBlob(int slot) {
    content::AnimationWriter atlas;
    atlas.Image(slot, slot);
    const int cell = atlas.Cell(0, 0, 0, 8, 8);
    atlas.Animation().Frame(1).Part(cell, 0, 0);
    return atlas.Build();
}

SceneRun::Bytes SolidPng(int width, int height, uint32_t rgba) {
    return content::WritePng(content::RgbaImage::Filled(width, height, rgba));
}

SceneRun::Bytes SystemMessages(int rows) {
    content::MessageFileWriter file;
    content::MessageTable& system = file.Section(MessageSection::System);
    for (int n = 0; n < rows; ++n) system.Add(content::AllLanguages("S" + std::to_string(n)));
    content::MessageTable& names = file.Section(MessageSection::MemberNames);
    names.Add(content::AllLanguages("Ael")).Add(content::AllLanguages("Bryn"));
    return file.Build();
}

}  // namespace vyn::test
