#pragma once

#include <array>
#include <string>

namespace orv {

// How one match ended, as the headless autoplay run prints it.
struct MatchReport {
  bool won = false;
  int score = 0;
  int stars = 0;
  std::array<int, 4> killed{};  // enemies destroyed by kind: BASIC, FAST, POWER, ARMOR
  int powerUps = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;

  // Simulated seconds per wall-clock second.
  double Ratio() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
  // A few lines: "result: won", "score: 4200", ...
  std::string Text() const;
};

}  // namespace orv
