/*
 * Loads the requested sprite sheets and the font in one step, throwing at the first that fails so
 * that a returned set is complete, and then finds sprites by name across those sheets.
 */
#include "StagedSprites.h"

#include <stdexcept>

#include "platform/files/Files.h"

namespace orv::maptools {

StagedSprites StagedSprites::Load(const std::filesystem::path& stage,
                                  const std::vector<std::string>& sheets) {
  StagedSprites loaded;
  for (const std::string& sheet : sheets) {
    // "duplicate/tiles" splits into pack and sheet, giving <stage>/duplicate/sprites/tiles before
    // the suffixes.
    const auto slash = sheet.find('/');
    const std::string base = (stage / sheet.substr(0, slash) / "sprites" / sheet.substr(slash + 1)).string();
    const auto image = Files::ReadAllBytes(base + ".png");
    const auto atlas = Files::ReadAllText(base + ".atlas.json");
    auto loadedSheet = image && atlas ? SpriteSheet::Load(sheet, *atlas, *image) : nullptr;
    if (!loadedSheet) throw std::runtime_error("cannot read the sheet " + base + " (.png, .atlas.json)");
    loaded.sheets_.push_back(std::move(loadedSheet));
  }
  const std::filesystem::path font = stage / "duplicate" / "fonts" / "DejaVuSans.ttf";
  loaded.font_ = Font::FromFile(font);
  if (!loaded.font_) throw std::runtime_error("cannot read the font " + font.string());
  return loaded;
}

const Sprite& StagedSprites::Get(std::string_view name) const {
  for (const auto& sheet : sheets_) {
    // Sheets are searched in the order they were requested, so the first one holding the name
    // wins.
    if (const Sprite* sprite = sheet->FindSprite(name)) return *sprite;
  }
  throw std::runtime_error("no sprite " + std::string(name) + " in the staged sheets");
}

}  // namespace orv::maptools
