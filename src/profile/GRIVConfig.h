#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace orv {

// The game's fixed tables, class-level and never changed.
class GRIVConfig {
 public:
  GRIVConfig() = delete;

  // World positions of the battlefield grid.
  struct MAP {
    static constexpr int kColumns = 26;
    // The centres of the 26 × 26 cells, row by row from the top left: x = -3.45 + 0.3·column,
    // y = 4.65 - 0.3·row.
    static constexpr std::array<Vec2, kColumns* kColumns> TANK_POSITION_CELL = [] {
      std::array<Vec2, kColumns * kColumns> cells{};
      for (int i = 0; i < kColumns * kColumns; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        // From hundredths, so that each coordinate is the float nearest to its decimal value.
        cells[static_cast<std::size_t>(i)] = {static_cast<float>((-345 + 30 * column) / 100.0),
                                              static_cast<float>((465 - 30 * row) / 100.0)};
      }
      return cells;
    }();
    // The cells of the brick wall around the headquarters.
    static constexpr std::array<Vec2, 8> WALL_EAGLE_POSITION_CELL{{{-0.15f, -2.25f},
                                                                   {0.15f, -2.25f},
                                                                   {0.45f, -2.25f},
                                                                   {0.75f, -2.25f},
                                                                   {-0.15f, -2.55f},
                                                                   {0.75f, -2.55f},
                                                                   {-0.15f, -2.85f},
                                                                   {0.75f, -2.85f}}};
  };

  // One entry of an enemy composition: this many tanks of one kind.
  struct INFO_TANK {
    std::string Category;  // "BASIC_TANK", "FAST_TANK", "POWER_TANK" or "ARMOR_TANK"
    int NumberTank = 0;
    bool operator==(const INFO_TANK&) const = default;
  };

  struct STAGE_LEVEL_TANK {
    // The 35 enemy compositions of the campaign, each 20 tanks, entries in spawning order (a kind may appear
    // twice). Built at first use.
    static const std::vector<std::vector<INFO_TANK>>& STAGE_LEVEL();
  };

  // The shop's products: name, description and price in gold, by product index.
  struct TANK_PRODUCT_SHOP {
    static constexpr std::array<std::string_view, 6> KEY_NAME_PRODUCTS{
        "Item Shovel", "Item Shield", "Item Star", "Remove Ads", "Item Helper", "Life"};
    static constexpr std::array<std::string_view, 6> KEY_DESCRIPTION_PRODUCTS{
        "Turns the brick walls around the fortress to stone.\n\nRepairs all the damage previously done to "
        "the wall.",
        "Gives a temporary force field that shields from enemy shots, like the one at the beginning of every "
        "stage.",
        "Increases your offensive power by one tier (tiers are: default, second, third, and "
        "fourth).\n\nPower "
        "level only resets to default when you die.",
        "No more ads",
        "The alliance tank will protect headquarters.\n\nYour alliance will die if he got hit.",
        "Plus a life!\nYou can't start a level if you don't have any life."};
    static constexpr std::array<int, 6> KEY_PRICE_PRODUCTS{250, 200, 350, 2, 500, 500};
  };

  // Shared colours of the buy and use buttons.
  struct COLOR {
    static constexpr Color YELLOW{0.5f, 0.5f, 0, 1};
    static constexpr Color DEFAULT_BLACK{0.105f, 0.105f, 0.105f, 1};
    static constexpr Color DEFAULT_WHITE{1, 1, 1, 1};
    static constexpr Color HIDDEN{1, 1, 1, 0.4f};
  };

  struct SAVE_MAP_NICE {
    // Picture map n is entry n - 1.
    static constexpr std::array<std::string_view, 17> NAME_AWESOME_MAP{
        "Ninja Turtles", "Bear",          "Fire Dinosaur", "Eagle 2021", "Heart Eyes", "Mushrooms",
        "Duck",          "Donald Duck",   "Dinosaur",      "Turtle",     "Monkey",     "Alien",
        "Snake",         "Yin Yang Pole", "Dog",           "Deer",       "Rabbit"};
  };

  // Our other games for the more-games panel: titles and store links, in the same order.
  struct TANK_MORE_GAME {
    static constexpr std::array<std::string_view, 9> KEY_NAME_MORE_GAME{
        "Kestrin Sky Raiders", "Brick Breaker Bay", "Harbor Defense", "Marble Orbit", "Pixel Pilot",
        "Lantern Maze",        "Frontier Rails",    "Reef Runner",    "Comet Courier"};
  };
  struct TANK_LINK {
    static constexpr std::array<std::string_view, 9> KEY_LINK_DOWN_MORE_GAME{
        "https://play.google.com/store/apps/details?id=com.kestrin.skyraiders",
        "https://play.google.com/store/apps/details?id=com.kestrin.brickbreakerbay",
        "https://play.google.com/store/apps/details?id=com.kestrin.harbordefense",
        "https://play.google.com/store/apps/details?id=com.kestrin.marbleorbit",
        "https://play.google.com/store/apps/details?id=com.kestrin.pixelpilot",
        "https://play.google.com/store/apps/details?id=com.kestrin.lanternmaze",
        "https://play.google.com/store/apps/details?id=com.kestrin.frontierrails",
        "https://play.google.com/store/apps/details?id=com.kestrin.reefrunner",
        "https://play.google.com/store/apps/details?id=com.kestrin.cometcourier"};
  };
};

}  // namespace orv
