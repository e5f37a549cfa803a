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

}  // namespace sample
