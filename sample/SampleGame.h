#pragma once

#include <filesystem>

#include "content/PackWriter.h"

// The builders of the sample pack, one per topic; each adds its files to the pack.
namespace sample {

void AddLogos(content::PackWriter& pack);
void AddSystemArt(content::PackWriter& pack);
void AddTexts(content::PackWriter& pack, const std::filesystem::path& textFolder);
void AddTables(content::PackWriter& pack);
void AddSounds(content::PackWriter& pack);
void AddEffects(content::PackWriter& pack);
void AddWorld(content::PackWriter& pack);
// The field's maps, chip sets, constants and common events.
void AddField(content::PackWriter& pack);
// The menus' wallpapers and the help pages' picture, which the help text names.
void AddMenuPictures(content::PackWriter& pack);
inline constexpr const char* kHelpPadPicture = "help_pad.png";

}  // namespace sample
