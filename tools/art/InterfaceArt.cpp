/*
 * Builds the shared interface sprites: icons, panels, buttons, tabs and bars. Icon and BoxStyleOf
 * are the two helpers the other art code also calls, one turning a character grid into an outlined
 * picture and the other turning a colour role into a box style. AddInterface combines them with
 * DrawBox and adds each result with the nine-slice border that lets it stretch.
 */
#include <array>
#include <string>

#include "ContentSheets.h"
#include "Shapes.h"

namespace orv::art {
namespace {

// Each name is both the grid to read and the sprite to add. Keep the array size equal to the list:
// a missing entry would be a null pointer, which Icon cannot turn into a string.
constexpr std::array<const char*, 30> kIcons = {
    "icon_star",     "icon_lock",      "icon_lock_open", "icon_gold",      "icon_life",    "icon_pause",
    "icon_sound_on", "icon_sound_off", "icon_music_on",  "icon_music_off", "icon_back",    "icon_play",
    "icon_replay",   "icon_close",     "icon_menu",      "icon_settings",  "icon_shovel",  "icon_shield",
    "icon_tank",     "icon_bomb",      "icon_clock",     "icon_gun",       "icon_boat",    "icon_fire",
    "icon_flag",     "icon_trophy",    "icon_video",     "icon_no_ads",    "icon_bell_on", "icon_bell_off"};

constexpr std::array<const char*, 5> kButtonColours = {"green", "blue", "red", "yellow", "grey"};

// The order is left, bottom, right, top, the same order in which the preview unpacks it.
SpriteOptions NineSlice(int left, int bottom, int right, int top) {
  SpriteOptions options;
  options.border = std::array<int, 4>{left, bottom, right, top};
  return options;
}

// A button drawn lower, with a thinner lip, for its pressed look; same size as the raised one.
Canvas Pressed(int width, int height, BoxStyle style) {
  // The style is a copy, so the caller's raised style keeps its lip. A 48 x 48 button becomes a 48
  // x 46 box under two empty rows, and its bottom edge stays in place.
  style.lipHeight = 1;
  Canvas canvas(width, height);
  canvas.Draw(DrawBox(width, height - 2, style), 0, 2);
  return canvas;
}

}  // namespace

Canvas Icon(const ArtSource& source, const std::string& grid, const std::string& palette, int scale) {
  // Outlining comes before scaling, so the outline grows with the art: at scale 2 it is 2 pixels
  // thick.
  return source.Grid(grid, palette).Outlined(source.Colour("ui", "k")).Scaled(scale);
}

BoxStyle BoxStyleOf(const ArtSource& source, const std::string& role, int radius, int lip) {
  return {source.Colour("interface", "edge"),
          source.Colour("interface", role, 0),
          source.Colour("interface", role, 1),
          source.Colour("interface", role, 2),
          radius,
          lip};
}

void AddInterface(SpriteSheet& sheet, const ArtSource& source) {
  for (const char* icon : kIcons) sheet.Add(icon, Icon(source, icon, "ui", 2));
  sheet.Add("icon_star_empty", Icon(source, "icon_star", "ui_empty", 2));
  // The other three directions are made from the back arrow, so a change to that one grid changes
  // them too.
  sheet.Add("icon_next", Icon(source, "icon_back", "ui", 2).MirroredX());
  sheet.Add("icon_up", Icon(source, "icon_back", "ui", 2).Rotated(1));
  sheet.Add("icon_down", Icon(source, "icon_back", "ui", 2).Rotated(3));
  sheet.Add("icon_helper", Icon(source, "icon_tank", "ui_green", 2));
  sheet.Add("icon_enemy", Icon(source, "icon_tank", "ui_grey", 2));
  sheet.Add("star_large", Icon(source, "icon_star", "ui", 4));
  sheet.Add("star_large_empty", Icon(source, "icon_star", "ui_empty", 4));

  sheet.Add("panel", DrawBox(48, 48, BoxStyleOf(source, "panel", 6, 3)), NineSlice(14, 14, 14, 14));
  sheet.Add("panel_inner", DrawBox(32, 32, BoxStyleOf(source, "panel_inner", 4, 1)), NineSlice(8, 8, 8, 8));
  for (const char* colour : kButtonColours) {
    const BoxStyle style = BoxStyleOf(source, colour, 4, 4);
    // The bottom border is 14 to keep the 4-pixel lip out of the stretched middle. The pressed
    // sprite has its extra 2 at the top instead, for the empty rows above its box.
    sheet.Add(std::string("button_") + colour, DrawBox(48, 48, style), NineSlice(12, 14, 12, 12));
    sheet.Add(std::string("button_") + colour + "_pressed", Pressed(48, 48, style),
              NineSlice(12, 12, 12, 14));
  }
  sheet.Add("tab_on", DrawBox(48, 32, BoxStyleOf(source, "tab_on", 4, 2)), NineSlice(10, 8, 10, 8));
  sheet.Add("tab_off", DrawBox(48, 32, BoxStyleOf(source, "tab_off", 4, 2)), NineSlice(10, 8, 10, 8));
  sheet.Add("bar_back", DrawBox(24, 16, BoxStyleOf(source, "panel_inner", 3, 1)), NineSlice(6, 6, 6, 6));
  // Same size and border as bar_back, so the two line up when stretched alike.
  sheet.Add("bar_fill", DrawBox(24, 16, BoxStyleOf(source, "yellow", 3, 2)), NineSlice(6, 6, 6, 6));
  Canvas white(4, 4);
  white.FillRect(0, 0, 4, 4, {255, 255, 255, 255});
  sheet.Add("white", white, NineSlice(1, 1, 1, 1));
}

}  // namespace orv::art
