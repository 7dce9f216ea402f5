#pragma once

#include <array>
#include <string>

namespace orv {

// How one match ended, as the headless autoplay run prints it.
struct MatchReport {
  // How a lost match was lost: a bullet reached the headquarters, the player's last tank was destroyed, or
  // the match went on past the time the scripted player gives it.
  enum class Loss { None, HeadquartersFell, NoTanksLeft, OutOfTime };

  bool won = false;
  Loss loss = Loss::None;
  int score = 0;
  int stars = 0;
  std::array<int, 4> killed{};  // enemies destroyed by kind: BASIC, FAST, POWER, ARMOR
  int powerUps = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;

  // Simulated seconds per wall-clock second.
  double Ratio() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
  // A few lines: "result: won", "score: 4200", ...; after a loss, "lost because: ..." second.
  std::string Text() const;
};

}  // namespace orv
