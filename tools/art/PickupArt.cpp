#include <array>
#include <string>

#include "ContentSheets.h"
#include "PixelFont.h"
#include "Shapes.h"

namespace orv::art {
namespace {

// Pick-ups are drawn 32 pixels wide but shown at half scale by the game, so they take 64 art pixels per unit
// less: at 26.67 pixels per unit the picture is 1.2 units, a block once halved.
constexpr double kPickupPixelsPerUnit = 53.3333 / 2;

// Power-up kinds by their pick-up tags' order, with the icon each shows.
constexpr std::array<std::pair<const char*, const char*>, 8> kPowerUps = {{{"item_bomb", "icon_bomb"},
                                                                           {"item_clock", "icon_clock"},
                                                                           {"item_gun", "icon_gun"},
                                                                           {"item_shield", "icon_shield"},
                                                                           {"item_shovel", "icon_shovel"},
                                                                           {"item_star", "icon_star"},
                                                                           {"item_tank", "icon_tank"},
                                                                           {"item_ship", "icon_boat"}}};

SpriteOptions Pickup() {
  SpriteOptions options;
  options.pixelsPerUnit = kPickupPixelsPerUnit;
  return options;
}

Canvas PowerUp(const ArtSource& source, const char* icon) {
  Canvas badge = DrawBox(32, 32, BoxStyleOf(source, "plate", 6, 2));
  badge.Draw(Icon(source, icon, "ui", 2), 0, -1);
  return badge;
}

// A coin with its value stamped in the pixel font: rim, face, a lit inner ring, and the digits in the
// metal's dark shade with a light lower edge, as if pressed in.
Canvas Coin(const ArtSource& source, int value, const char* metal) {
  const Rgba light = source.Colour("coins", metal, 0);
  const Rgba face = source.Colour("coins", metal, 1);
  const Rgba dark = source.Colour("coins", metal, 2);
  Canvas coin(32, 32);
  FillDisc(coin, 16, 16, 15, source.Colour("ui", "k"));
  FillDisc(coin, 16, 16, 14, dark);
  FillDisc(coin, 15.5f, 15, 13, face);
  FillRing(coin, 15.5f, 15, 10, 11.5f, light);
  FillRing(coin, 15.5f, 15, 11.5f, 12, dark.WithAlpha(120));
  const std::string digits = std::to_string(value);
  const int x = 16 - PixelFont::TextWidth(digits) / 2;
  PixelFont::Draw(coin, digits, x, 13, light);
  PixelFont::Draw(coin, digits, x, 12, dark.Shade(0.7f));
  return coin;
}

}  // namespace

void AddPickups(SpriteSheet& sheet, const ArtSource& source) {
  for (const auto& [name, icon] : kPowerUps) sheet.Add(name, PowerUp(source, icon), Pickup());
  sheet.Add("gold_50", Coin(source, 50, "bronze"), Pickup());
  sheet.Add("gold_100", Coin(source, 100, "silver"), Pickup());
  sheet.Add("gold_200", Coin(source, 200, "gold"), Pickup());
}

}  // namespace orv::art
