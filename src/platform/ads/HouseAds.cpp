/*
 * Holds the catalogue of house ads as a compile-time table and hands it out as a read-only view.
 * LocalAds::Open takes the entries in table order, one for each ad it puts up, and starts again
 * after the last. An open overlay keeps a reference to its entry, which stays valid because the
 * table lives for the whole run.
 */
#include "platform/ads/HouseAds.h"

namespace orv {

namespace {

// The array type fixes the number of picture rows but not their length, so each row must be kept
// at 16 characters by hand: "..bbbb....bbbb.." is 2 + 4 + 4 + 4 + 2. "Themes & skins" uses all 14
// characters a title may have. Split texts are joined without a gap, hence the space before a
// closing quote.
constexpr HouseAd kAds[] = {
    {"Picture maps",
     "Seventeen battlefields whose bricks draw pictures. Shoot them apart brick by brick and win up to three "
     "stars on each.",
     "Main menu: picture maps",
     {"................", "..bbbb....bbbb..", ".bbbbbb..bbbbbb.", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb",
      "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", ".bbbbbbbbbbbbbb.", "..bbbbbbbbbbbb..", "...bbbbbbbbbb...",
      "....bbbbbbbb....", ".....bbbbbb.....", "......bbbb......", ".......bb.......", "................",
      "nnnnnnnnnnnnnnnn"}},
    {"Map editor",
     "Draw a battlefield of brick, steel, water, forest and snow in the level editor, save it in a slot and "
     "play it whenever you like.",
     "Main menu: editor",
     {"ssssssssssssssss", "s..............s", "s.bb..ffff..bb.s", "s.bb..ffff..bb.s", "s......ww......s",
      "s..ss..ww..ss..s", "s..ss..ww..ss..s", "s......ww......s", "s.ffff....ffff.s", "s.ffff....ffff.s",
      "s......nn......s", "s.bb...nn...bb.s", "s.bb........bb.s", "s.....bbbb.....s", "s.....b..b.....s",
      "ssssssssssssssss"}},
    {"The campaign",
     "Twelve stages of thirty-five maps each. Defend the headquarters against twenty tanks a map, open the "
     "next "
     "map with every win and come back for all three stars.",
     "Main menu: play",
     {".......ss.......", "......ssss......", "......ssss......", ".....ssssss.....", "ssssssssssssssss",
      ".ssssssssssssss.", "..ssssssssssss..", "...ssssssssss...", "....ssssssss....", "...ssssssssss...",
      "...ssss..ssss...", "...sss....sss...", "..ss........ss..", "................", "wwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwww"}},
    {"Themes & skins",
     "Spend the gold you win in the shop: battle items, extra lives, three background themes and a tank skin "
     "of its own.",
     "Main menu: shop",
     {"ffffffffffffffff", "ff............ff", "f..............f", "f......ss......f", "f......ss......f",
      "f....ssssss....f", "f....ssssss....f", "f....ssssss....f", "f....ssssss....f", "f....ss..ss....f",
      "f..............f", "f..bbbbbbbbbb..f", "f..b........b..f", "f..bbbbbbbbbb..f", "ff............ff",
      "ffffffffffffffff"}},
};

}  // namespace

// The table must keep at least one entry, because LocalAds::Open takes a remainder by its size.
std::span<const HouseAd> HouseAds() {
  return kAds;
}

}  // namespace orv
