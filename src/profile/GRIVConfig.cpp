/*
 * Holds the table of enemy compositions and hands it out by const reference, so that the rows are
 * built once and no caller gets a copy or can change them.
 */
#include "profile/GRIVConfig.h"

namespace orv {

// Function-local statics are initialised on the first call, and C++ makes that thread-safe.
// Callers may keep the reference while the program runs. The index is not checked here: valid ones
// are 0 to 34, as in the comments at the row ends.
const std::vector<std::vector<GRIVConfig::INFO_TANK>>& GRIVConfig::STAGE_LEVEL_TANK::STAGE_LEVEL() {
  // Declared before the table because its rows copy these strings while it is being built.
  static const std::string BASIC = "BASIC_TANK";
  static const std::string FAST = "FAST_TANK";
  static const std::string POWER = "POWER_TANK";
  static const std::string ARMOR = "ARMOR_TANK";
  // A changed row must still add up to 20: row 3 is 10 + 5 + 2 + 3. Entries of one kind are not
  // merged, since their place matters: row 6 starts with 3 basic tanks and ends with 7 more, so
  // counting a kind means walking the whole row.
  static const std::vector<std::vector<INFO_TANK>> compositions{
      {{BASIC, 18}, {FAST, 2}},                          // 0
      {{ARMOR, 2}, {FAST, 4}, {BASIC, 14}},              // 1
      {{BASIC, 14}, {FAST, 4}, {ARMOR, 2}},              // 2
      {{POWER, 10}, {FAST, 5}, {BASIC, 2}, {ARMOR, 3}},  // 3
      {{POWER, 5}, {ARMOR, 2}, {BASIC, 8}, {FAST, 5}},   // 4
      {{POWER, 7}, {FAST, 2}, {BASIC, 9}, {ARMOR, 2}},   // 5
      {{BASIC, 3}, {FAST, 4}, {POWER, 6}, {BASIC, 7}},   // 6
      {{POWER, 7}, {ARMOR, 2}, {FAST, 4}, {BASIC, 7}},   // 7
      {{BASIC, 6}, {FAST, 4}, {POWER, 7}, {ARMOR, 3}},   // 8
      {{BASIC, 12}, {FAST, 2}, {POWER, 4}, {ARMOR, 2}},  // 9
      {{FAST, 5}, {ARMOR, 6}, {POWER, 4}, {FAST, 5}},    // 10
      {{POWER, 8}, {FAST, 6}, {ARMOR, 6}},               // 11
      {{POWER, 8}, {FAST, 8}, {ARMOR, 4}},               // 12
      {{POWER, 10}, {FAST, 4}, {ARMOR, 6}},              // 13
      {{BASIC, 2}, {FAST, 10}, {ARMOR, 8}},              // 14
      {{BASIC, 16}, {FAST, 2}, {ARMOR, 2}},              // 15
      {{ARMOR, 2}, {FAST, 2}, {ARMOR, 8}, {BASIC, 8}},   // 16
      {{ARMOR, 4}, {BASIC, 2}, {POWER, 6}, {FAST, 8}},   // 17
      {{FAST, 4}, {ARMOR, 8}, {BASIC, 4}, {POWER, 4}},   // 18
      {{FAST, 8}, {BASIC, 2}, {POWER, 2}, {ARMOR, 8}},   // 19
      {{POWER, 8}, {FAST, 2}, {BASIC, 6}, {ARMOR, 4}},   // 20
      {{FAST, 8}, {BASIC, 6}, {POWER, 2}, {ARMOR, 4}},   // 21
      {{ARMOR, 6}, {POWER, 4}, {FAST, 10}},              // 22
      {{POWER, 4}, {ARMOR, 2}, {FAST, 4}, {BASIC, 10}},  // 23
      {{POWER, 2}, {FAST, 8}, {ARMOR, 10}},              // 24
      {{FAST, 6}, {ARMOR, 6}, {BASIC, 4}, {POWER, 4}},   // 25
      {{POWER, 2}, {ARMOR, 8}, {FAST, 8}, {BASIC, 2}},   // 26
      {{FAST, 2}, {ARMOR, 1}, {BASIC, 15}, {POWER, 2}},  // 27
      {{POWER, 10}, {FAST, 4}, {ARMOR, 6}},              // 28
      {{BASIC, 4}, {FAST, 8}, {POWER, 4}, {ARMOR, 4}},   // 29
      {{POWER, 3}, {FAST, 8}, {ARMOR, 6}, {POWER, 3}},   // 30
      {{ARMOR, 8}, {BASIC, 6}, {POWER, 2}, {FAST, 4}},   // 31
      {{FAST, 4}, {ARMOR, 8}, {POWER, 4}, {FAST, 4}},    // 32
      {{POWER, 4}, {FAST, 10}, {ARMOR, 6}},              // 33
      {{POWER, 4}, {FAST, 6}, {ARMOR, 10}},              // 34
  };
  return compositions;
}

}  // namespace orv
