#pragma once

#include <algorithm>

namespace orv {

// The four kinds of enemy tank. An enemy's level is its kind's number, which also scales its points
// (100 per number) and picks its row in the enemy stat tables.
enum class EnemyKind : int { Basic = 1, Fast = 2, Power = 3, Armor = 4 };

// The kind of an enemy of the given level; levels outside 1-4 read as the nearest kind.
constexpr EnemyKind EnemyKindOfLevel(int level) {
  return static_cast<EnemyKind>(std::clamp(level, 1, 4));
}
constexpr int LevelOf(EnemyKind kind) {
  return static_cast<int>(kind);
}

}  // namespace orv
