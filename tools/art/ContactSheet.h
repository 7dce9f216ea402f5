#pragma once

#include <filesystem>

#include "Canvas.h"
#include "SpriteSheet.h"

namespace orv::art {

// A labelled overview of every sprite of a sheet (animation frames included), enlarged for small sprites, on
// a checkerboard that shows transparency.
Canvas DrawContactSheet(const SpriteSheet& sheet);
// Writes <folder>/<sheet name>.png.
void WriteContactSheet(const SpriteSheet& sheet, const std::filesystem::path& folder);

}  // namespace orv::art
